/*
 * Sends each line to standard error through one logger, made at the first write, and also counts
 * errors and keeps their text until `TakeErrors` empties the store.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace chirpo::Log {
namespace {

constexpr size_t kKeptErrors = 64;

std::atomic<int> errorCount = 0;
std::mutex errorsLock;
std::vector<std::string> errors;

spdlog::logger MakeLogger() {
    spdlog::logger logger("chirpo", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger.set_pattern("%^%l%$: %v");
    // Only the variable's presence counts: `CHIRPO_DEBUG=0` turns debug lines on too.
    logger.set_level(std::getenv("CHIRPO_DEBUG") ? spdlog::level::debug : spdlog::level::info);
    return logger;
}

} // namespace

void Write(Level level, std::string_view text) {
    static spdlog::logger logger = MakeLogger();
    // Indexed by `Level`, so the order here must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
    if (level != Level::Error) return;
    ++errorCount;
    std::lock_guard lock(errorsLock);
    // Once 64 are waiting, further errors are still written and counted, but their text is not
    // kept until `TakeErrors` makes room.
    if (errors.size() < kKeptErrors) errors.emplace_back(text);
}

int ErrorCount() { return errorCount; }

std::vector<std::string> TakeErrors() {
    std::lock_guard lock(errorsLock);
    return std::exchange(errors, {});
}

} // namespace chirpo::Log
