/*
 * Runs three sequences: an apple thrown and eaten, a camera flight, and a honey run by the bear's
 * double. The first two follow timers set at the start, while the honey run goes from step to step
 * through tween callbacks, with one timer between. IsMove is cleared by the last step or by
 * HideChildItem, which can break in at any point and so has to stop tweens and timers as well as
 * put things back.
 */
#include "rooms/props/bear_props.h"

#include "engine/render/renderer.h"
#include "engine/time/tween.h"

namespace chirpo {
namespace {

constexpr Tween::PathOptions kRunning{.curved = true, .faceAhead = true};

} // namespace

// The apple.

void MoveApple::StartMove() {
    Node& apple = *ChildItem;
    // A tween left from an earlier run would pull the apple away from its start again.
    Tween::KillAll(apple);
    apple.SetPosition(StartPosition);
    apple.SetRotation(FromEuler({}));
    apple.SetActive(true);
    // With its delay the flight would last from 0.5 to 1.5 seconds, but the Catch timer cuts it
    // off at 1.2.
    Tween::Path(apple, Path1, 1, kCurved).Delay(0.5f);
}

void MoveApple::StartTimers() {
    After("AimOn", 0.3f, [this] {
        if (AimIKSet) AimIKSet->SetEnabled(true);
    });
    After("Catch", 1.2f, [this] {
        if (AimIKSet) AimIKSet->SetEnabled(false);
        // The path must let go of the apple before the hand interaction starts, or both would move
        // it.
        Tween::KillAll(*ChildItem);
        if (interactionSystem && Apple) interactionSystem->Start(*Apple);
    });
    After("MouthOpen", 3.1f, [this] { Mouth(100); });
    After("Bite", 3.2f, [this] {
        ChildItem->SetParent(ParentSet ? ParentSet.Get() : &Self());
        // Set after the change of parent, so the apple ends at StartPosition whatever that change
        // did to its place.
        ChildItem->SetPosition(StartPosition);
        ChildItem->SetRotation(FromEuler({}));
        Mouth(0);
    });
    After("Eaten", 3.5f, [this] {
        ChildItem->SetActive(false);
        IsMove = false;
    });
}

void MoveApple::OnLateFrame() {
    // The aim is on from AimOn at 0.3 seconds to Catch at 1.2, so the target follows the apple
    // only in that span.
    if (IsMove && AimIKSet && AimIKSet->IsEnabled() && ChildItem) AimIKSet->Target = ChildItem->Position();
}

void MoveApple::HideChildItem() {
    IsMove = false;
    if (!AimIKSet || !ChildItem) return;
    AimIKSet->SetEnabled(false);
    // A pending Catch would otherwise start the hand on an apple that has already been put away.
    CancelTimers();
    Node& apple = *ChildItem;
    Tween::KillAll(apple);
    if (interactionSystem && interactionSystem->IsEnabled()) {
        // Stops the reach or the carry under way; the arm goes back to the clip's pose.
        interactionSystem->SetEnabled(false);
        interactionSystem->SetEnabled(true);
    }
    apple.SetParent(ParentSet ? ParentSet.Get() : &Self());
    apple.SetPosition(StartPosition);
    apple.SetRotation(FromEuler({}));
    apple.SetActive(false);
    Mouth(0);
}

void MoveApple::Mouth(float weight) {
    if (BlendShapes) BlendShapes->SetBlendShape(kMouthShape, weight);
}

// The flying camera.

void MoveCamera::StartMove() {
    if (!TempCameraSet) return;
    Node& flying = TempCameraSet->Self();
    Tween::KillAll(flying);
    flying.SetPosition(StartPosition);
    if (MainCameraSet) MainCameraSet->SetEnabled(false);
    TempCameraSet->SetEnabled(true);
    // The flight takes 3 seconds and SetClose comes at 8.5, so the view rests at the path's end
    // for about 5.5 seconds.
    Tween::Path(flying, Path1, 3, kCurved).With(Ease::InQuad);
}

void MoveCamera::StartTimers() { After("SetClose", 8.5f, &MoveCamera::SetClose); }

void MoveCamera::SetClose() {
    IsMove = false;
    if (MainCameraSet) MainCameraSet->SetEnabled(true);
    if (TempCameraSet) TempCameraSet->SetEnabled(false);
}

void MoveCamera::HideChildItem() {
    CancelTimers();
    if (TempCameraSet) {
        // A flight under way would carry the camera off again after it is put back.
        Tween::KillAll(TempCameraSet->Self());
        TempCameraSet->Self().SetPosition(StartPosition);
    }
    SetClose();
}

// The honey run.

void MovePlayer::StartMove() {
    if (!Player || !PlayerMain || !AimBox) return;
    const Node* home = PlayerMain->Parent();
    Player->SetPosition(home ? home->Position() : PlayerMain->Position());
    Player->SetRotation(home ? home->Rotation() : PlayerMain->Rotation());
    Player->SetActive(true);
    ShowPet(false);
    Tween::KillAll(*AimBox);
    AimBox->SetPosition(AimBoxDefault);
    // Only x comes from AimBoxLeft and AimBoxRight; height and depth stay at the default. The
    // target moves for 1 second, waits 1, moves back for 1, and the timer adds 0.5, so the run
    // starts after about 3.5 seconds. Paths of 2 and 4 seconds bring the end to about 9.5.
    Tween::Move(*AimBox, {AimBoxLeft.x, AimBoxDefault.y, AimBoxDefault.z}, 1).With(Ease::InOutSine).Then([this] {
        AimBoxMoveEndOne();
    });
    if (AimIKSet) AimIKSet->SetEnabled(true);
    if (AimMoveSet) AimMoveSet->SetEnabled(true);
}

void MovePlayer::ShowPet(bool shown) {
    if (!PlayerMain) return;
    const Node& pet = PlayerMain->Parent() ? *PlayerMain->Parent() : *PlayerMain;
    for (Renderer* mesh : pet.AllInChildren<Renderer>(true)) mesh->SetEnabled(shown);
}

void MovePlayer::AimBoxMoveEndOne() {
    const Vec3 at = AimBox->Position();
    Tween::Move(*AimBox, {AimBoxRight.x, at.y, at.z}, 1).With(Ease::InOutSine).Delay(1).Then([this] {
        AimBoxMoveEndTwo();
    });
}

// This step waits on a timer and not a tween, so killing the tweens alone would not stop the
// sequence here.
void MovePlayer::AimBoxMoveEndTwo() { After("MovePlayerSet", 0.5f, &MovePlayer::MovePlayerSet); }

void MovePlayer::RunAlong(const std::vector<Vec3>& path, float seconds, Callback then) {
    Tween::Path(*Player, path, seconds, kRunning).With(Ease::Linear).Then(std::move(then));
}

void MovePlayer::MovePlayerSet() {
    if (AimIKSet) AimIKSet->SetEnabled(false);
    if (AimMoveSet) AimMoveSet->SetEnabled(false);
    if (Aniset) Aniset->SetBool("Run", true);
    RunAlong(Path1, 2, [this] { PathEndOne(); });
}

void MovePlayer::PathEndOne() {
    if (IKSet) IKSet->SetEnabled(true);
    Show(Bee, true);
    Show(Honeycomb, true);
    RunAlong(Path2, 4, [this] { PathEndTwo(); });
}

// Ends both a finished run and one that HideChildItem breaks off, so it must also work when the
// bee and honeycomb were never shown. Without ShowPet the pet's meshes would stay hidden.
void MovePlayer::PathEndTwo() {
    if (Aniset) Aniset->SetBool("Run", false);
    if (IKSet) IKSet->SetEnabled(false);
    Show(Player, false);
    ShowPet(true);
    Show(Bee, false);
    Show(Honeycomb, false);
    IsMove = false;
}

void MovePlayer::HideChildItem() {
    if (Player) Tween::KillAll(*Player);
    if (AimBox) Tween::KillAll(*AimBox);
    if (AimIKSet) AimIKSet->SetEnabled(false);
    if (AimMoveSet) AimMoveSet->SetEnabled(false);
    if (Aniset && Aniset->Self().IsActive() && Aniset->IsEnabled()) Aniset->SetBool("Run", false);
    // Tweens and timer are stopped before the shared ending, so no later step can send the double
    // running after it is hidden.
    CancelTimers();
    PathEndTwo();
}

} // namespace chirpo
