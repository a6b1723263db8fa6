/*
 * Gathers the meetings of one physics step by pair, compares them with those of the step before,
 * and calls the enter, stay or exit callbacks on both sides. A world notes its contacts and
 * triggers first, then closes the step with one report. Callbacks may disable or destroy things,
 * so liveness is checked again before each pair, side and listener.
 */
#include "engine/physics/contact.h"

#include <array>

namespace chirpo {

void ContactLedger::Note(Collider& first, Collider& second, bool trigger, Vec3 point, Vec3 normal,
                         Vec3 relativeVelocity) {
    // The lower serial goes first, so a pair has one key whichever side reports it; a swap turns
    // the normal and the velocity round.
    if (first.serial_ > second.serial_) return Note(second, first, trigger, point, -normal, -relativeVelocity);
    meetings_.try_emplace({first.serial_, second.serial_},
                          Meeting{first, second, trigger, point, normal, relativeVelocity});
}

void ContactLedger::Report(const Bodies& bodies) {
    // `before` takes the older set out of the members, and `meetings_` is left empty for the next
    // step's notes.
    const auto before = std::exchange(lastMeetings_, std::exchange(meetings_, {}));
    for (const auto& [pair, meeting] : lastMeetings_) Tell(pair, meeting, before.contains(pair) ? Stay : Enter, bodies);
    for (const auto& [pair, meeting] : before)
        if (!lastMeetings_.contains(pair)) Tell(pair, meeting, Exit, bodies);
}

void ContactLedger::Tell(Pair pair, const Meeting& meeting, Stage stage, const Bodies& bodies) {
    const auto stands = [](const Collider* collider, uint64_t serial) {
        return collider && collider->IsLive() && collider->serial_ == serial;
    };
    if (!stands(meeting.first, pair.first) || !stands(meeting.second, pair.second)) return;
    Collider &first = *meeting.first, &second = *meeting.second;
    const Vec3 relative = stage == Enter ? meeting.relativeVelocity : bodies.velocity(second) - bodies.velocity(first);
    TellSide({first, second, meeting.point, meeting.normal, relative}, meeting.trigger, stage, bodies.node(first));
    TellSide({second, first, meeting.point, -meeting.normal, -relative}, meeting.trigger, stage, bodies.node(second));
}

void ContactLedger::TellSide(const Contact& contact, bool trigger, Stage stage, const Node* body) {
    static constexpr std::array kTriggers{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                          &Component::OnTriggerExit};
    static constexpr std::array kCollisions{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                            &Component::OnCollisionExit};
    // The first side's callbacks run before the second side's and may have destroyed this
    // collider.
    if (!contact.own.IsAlive()) return;
    std::vector<Component*> listeners = contact.own.Self().Components();
    // A body on the collider's own node is already listed, and would hear everything twice.
    if (body && body != &contact.own.Self()) std::ranges::copy(body->Components(), std::back_inserter(listeners));
    for (Component* listener : listeners) {
        if (!listener->IsAlive() || !listener->IsLive()) continue;
        Guarded(listener, [&] {
            if (trigger) (listener->*kTriggers[stage])(contact.other);
            else (listener->*kCollisions[stage])(contact);
        });
    }
}

} // namespace chirpo
