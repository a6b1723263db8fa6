/*
 * Keeps the registered resets and runs them in the order they were added.
 */
#include "engine/base/per_run.h"

#include <vector>

namespace chirpo {
namespace {

std::vector<std::function<void()>>& Resets() {
    // Made on first use, because static `PerRun` objects elsewhere may register before this file's
    // statics exist.
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void OnEachRun(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetPerRunState() {
    for (const auto& reset : Resets()) reset();
}

} // namespace chirpo
