/*
 * Drives the soaping, showering and tooth brushing of the pet. The visible work is done on each
 * call of a reaction, while `Beat` spaces out the sounds and the gain in cleanness. The shower is
 * a pair: what one reaction switches on, another switches off at the end.
 */
#include "core/care/bath_reactions.h"

#include "core/pet/player_state_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace chirpo {
namespace {

constexpr float kSoapBeat = 0.7f, kShowerBeat = 0.2f, kBrushBeat = 0.2f;
constexpr float kSoapReach = 50;
constexpr float kCleanPerBrushBeat = 2;

/// Adds this frame to a timer; true, and back to zero, when that completes a beat.
bool Beat(float& timer, float seconds) {
    timer += Time::Delta();
    if (timer < seconds) return false;
    // The surplus is dropped, not carried over: with frames of 0.15 seconds a 0.2 beat comes at
    // 0.3, and the next count starts from 0.
    timer = 0;
    return true;
}

} // namespace

void PLayerMoveTowerReaction::ImmediateReaction(Component&) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const auto hit = Raycast(camera->RayThrough(Input::Pointer()), kSoapReach, MaskOf("AniPlayer"));
    if (!hit) return;
    if (Beat(time_add, kSoapBeat)) Play(_clip);
    Node& part = hit->collider->Self();
    // A hit on the `AniPlayer` layer is enough for the sound, but foam needs the part to be tagged
    // `Player`.
    if (part.Tag == "Player" && foamfactory) foamfactory->ProductFoam(part, hit->point);
}

void PLayerMoveNozzleReaction::ImmediateReaction(Component&) {
    if (PlayerAni) PlayerAni->SetBool("Bath", true);
    if (water) water->SetActive(true);
    if (Beat(time_add, kShowerBeat)) Play(_clip);
    if (foamfactory && nozzle) foamfactory->DestoryFoam(nozzle->Position());
}

void PLayerMoveEndNozzleReaction::ImmediateReaction(Component&) {
    if (PlayerAni) PlayerAni->SetBool("Bath", false);
    if (water) water->SetActive(false);
}

Vec2 PLayerMoveToothBrushReaction::BlendFor(Vec3 moved, const TouchMoveZoneTrigger& zone) {
    // Moving by a twentieth of the zone's size gives a blend of 1 in magnitude: 0.2 in a zone 4
    // across is 0.2 * 20 / 4. The first divisor is min minus max, which flips the sign. Neither
    // side of the zone may be zero.
    return {moved.z * 20 / (zone.boundaryMin.y - zone.boundaryMax.y),
            moved.y * 20 / (zone.boundaryMax.x - zone.boundaryMin.x)};
}

void PLayerMoveToothBrushReaction::SpecificInit() {
    if (toothbrush) start_position = toothbrush->Position();
}

void PLayerMoveToothBrushReaction::ImmediateReaction(Component&) {
    if (playertoothbrush && toothbrush && movezone) {
        const Vec2 blend = BlendFor(toothbrush->Position() - start_position, *movezone);
        playertoothbrush->SetFloat("BlendX", blend.x);
        playertoothbrush->SetFloat("BlendY", blend.y);
    }
    if (!Beat(time_add, kBrushBeat)) return;
    if (PLayerStateManager::instance) PLayerStateManager::instance->ChangeValueClean(kCleanPerBrushBeat, true);
    Play(_clip);
}

} // namespace chirpo
