/*
 * Checks that the pet answers a tap on each part with its own touch and voice, and that big
 * actions and leaving the room put its body back in the right pose. The second test shifts the
 * body by hand, so that the start, idle and current positions differ and a restore can be told
 * from a body that was not moved.
 */
#include "core/pet/player_ani_controller.h"
#include "engine/anim/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/scenes.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

// A pet that stands in a scene without a room of its own still answers a tap, part by part, and not one that lands on
// a button in front of it.
TEST(PetTaps, APetOutsideTheRoomsAnswersEachPartWithItsTouchAndVoice) {
    for (const char* scene : {"AgeGate", "SceneFarm", "SceneFarmHouse", "SceneDressUp", "SceneZoo"}) {
        SCOPED_TRACE(scene);
        Driver app({.ads = false, .scene = scene});
        app.Wait(1);
        const Node& pet = *FindNode("Pet");
        for (const auto& [part, touch] : {std::pair{"Head", "touch1"}, {"Belly", "touch2"}, {"Body", "touch2"}}) {
            app.Tap(part);
            app.Wait(0.3f);
            EXPECT_EQ(pet.Need<Animator>().Current().name, touch) << part;
            EXPECT_TRUE(pet.Need<SoundSource>().IsPlaying()) << part;
            // Belly and Body share touch2, so without this pause the belly's answer could pass for
            // the body's.
            app.Wait(2.5f);
        }
    }
}

TEST(PetPoses, IndoorsTheFirstBigActionKeepsItsPoseForTheRestAndGoingAwayRestoresTheStartPose) {
    Driver app({.ads = false, .scene = "GameScene"});
    app.Tap("OpenLivingRoomScene");
    app.Wait(1);
    const Ref<PlayerAniController> pet = Find<PlayerAniController>();
    Node& body = pet->Self();
    EXPECT_EQ(pet->startPosition, body.LocalPosition());
    EXPECT_EQ(pet->idlePosition, Vec3(0)) << "nothing stored yet";
    const Vec3 drifted = pet->startPosition + Vec3(0.2f, 0, 0);
    body.SetLocalPosition(drifted);
    pet->ClickAniButton("1");
    EXPECT_EQ(pet->idlePosition, drifted);
    app.Wait(0.5f);
    // Moves the body off the stored idle pose; otherwise the second action would have nothing to
    // restore.
    body.SetLocalPosition(drifted + kRight);
    pet->ClickAniButton("2");
    EXPECT_EQ(body.LocalPosition(), drifted) << "each big action starts from the idle pose";
    app.Tap("OpenOutDoorScene");
    EXPECT_EQ(body.LocalPosition(), pet->startPosition);
    EXPECT_EQ(body.LocalRotation(), pet->startRatate);
}

} // namespace
} // namespace chirpo
