#pragma once

#include "engine/physics/contact.h"
#include "tests/support/play.h"

namespace chirpo {

/// Writes down its contacts: "(" and ")" for a collision, "<" and ">" for a trigger.
struct Diary : Component {
    std::string Entries;
    Vec3 Normal, Impact;
    int Stays = 0;

    void OnCollisionEnter(const Contact& contact) override {
        Entries += '(';
        Normal = contact.normal;
        Impact = contact.relativeVelocity;
    }
    void OnCollisionStay(const Contact&) override { ++Stays; }
    void OnCollisionExit(const Contact&) override { Entries += ')'; }
    void OnTriggerEnter(Collider&) override { Entries += '<'; }
    void OnTriggerExit(Collider&) override { Entries += '>'; }
};

/// Moves a ball, kept by a diary, into the trigger `area` on `gate` and out, switches the area, grows the gate and
/// parts the layers; both sides must hear the same at every turn.
inline void PlayTriggerStory(Driver& app, Node& gate, Collider& area, Node& ball, const Callback& partLayers) {
    const std::string& heard = gate.Need<Diary>().Entries;
    const std::pair<Callback, const char*> story[] = {
        {[] {}, ""},
        {[&] {
             ball.SetPosition({1, 0, 0});
         },
         "<"},
        {[&] { area.SetEnabled(false); }, "<"},
        {[&] { area.SetEnabled(true); }, "<<"},
        {[&] {
             ball.SetPosition({3, 0, 0});
         },
         "<<>"},
        {[&] { gate.SetScale(3); }, "<<><"},
        {partLayers, "<<><>"},
    };
    for (const auto& [act, expected] : story) {
        act();
        app.Step(3);
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(ball.Need<Diary>().Entries, expected);
    }
}

} // namespace chirpo
