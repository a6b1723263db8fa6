/*
 * Plays a node's clips by calling the function stored under a name; an unknown name changes
 * neither `last` nor `playing`, and a length not listed in `seconds` is 0.
 */
#include "minigames/snack_run/motions.h"

#include "engine/scene/node.h"
#include "engine/time/tween.h"

namespace chirpo::Snackrun {

void Motions::Play(const std::string& clip) {
    const auto found = clips.find(clip);
    if (found == clips.end()) return;
    last = clip;
    playing = true;
    found->second(Self());
}

void Motions::Stop() {
    playing = false;
    Tween::KillAll(Self());
}

float Motions::Length(const std::string& clip) const {
    const auto found = seconds.find(clip);
    return found == seconds.end() ? 0 : found->second;
}

} // namespace chirpo::Snackrun
