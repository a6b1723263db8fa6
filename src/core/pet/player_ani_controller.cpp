/*
 * Turns touches, action buttons and clip events into animator parameters, sounds and signals for
 * one pet. OnPress notes where a touch began and CheckTouchBody judges it on release as a swipe or
 * a tap on a part, while the bear takes physical hits instead. Buttons go through AnimalAniSet,
 * which starts a big action from a stored pose and announces it with MoveComplete. All these paths
 * push the repeat machine aside with InterruptRepeat, and it returns by itself once IsCanSpeak
 * holds.
 */
#include "core/pet/player_ani_controller.h"

#include "ads/cross_promo_controller.h"
#include "chat/chat_control.h"
#include "core/pet/player_state_manager.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "learning/ui_cognize_info.h"

namespace chirpo {
namespace {

/// The values of the machine's "TouchType". Less one, they also index `TouchActions`.
enum TouchType { kNoPart, kHead, kBelly, kLeftFoot, kRightFoot, kSwipeLeft, kSwipeRight };
// Indices into TouchActions: the four parts use 0 to 3, both swipes share 4, and 5 greets.
constexpr size_t kSwipeSound = 4, kGreeting = 5;

/// A finger that moves farther than this sideways, in pixels, swipes.
constexpr float kTapReach = 80;
constexpr float kPlayReward = 5;
constexpr float kEyesCloseAfter = 0.3f;
constexpr int kBlinkShape = 4;

Ray PointerRay() { return Camera::Main()->RayThrough(Input::Pointer()); }

std::optional<RayHit> PetUnderPointer() {
    return Camera::Main() ? Raycast(PointerRay(), 1000, MaskOf("AniPlayer")) : std::nullopt;
}

TouchType PartOf(const RayHit& hit) {
    const std::string& name = hit.collider->Self().Name;
    if (name == "Head") return kHead;
    if (name == "Belly") return kBelly;
    if (name == "LeftFeet") return kLeftFoot;
    return name == "RightFeet" ? kRightFoot : kNoPart;
}

} // namespace

void PlayerAniController::OnCreate() {
    playerAni = Self().Need<Animator>();
    repeatSet = Self().Get<RepeatStateMachine>();
    EyesSet = Self().Need<PetEyes>();
    startPosition = Self().LocalPosition();
    startRatate = Self().LocalRotation();
    Handle("EnterGame", &PlayerAniController::EnterGame);
    Handle("EnterGameEnd", &PlayerAniController::EnterGameEnd);
    Handle("EnterSleep", &PlayerAniController::EnterSleep);
}

void PlayerAniController::OnStart() {
    cameraCon = Find<LivingRoomCameraController>();
    const bool giraffeOutside = CurrentPlayerType == PlayerType::Giraffe && CurrentScene == SceneType::OutDoor;
    const bool catInBath = CurrentPlayerType == PlayerType::Cat && CurrentScene == SceneType::BathRoom;
    // These two pets take their placed pose as the idle pose at once; others store it in
    // EnterGameEnd or, in some rooms, at the first big action.
    if (giraffeOutside || catInBath) StoreIdlePose();
    if (ChatControl::Instance) chatManager = ChatControl::Instance->_AIManager;
}

void PlayerAniController::OnEnable() {
    InterruptRepeat();
    if (CurrentScene != SceneType::Kitchen) PlayAudio(TouchActions.at(kGreeting), false);
    // Props left over from an earlier action hide on this.
    MoveComplete.Raise(kNoAction);
}

void PlayerAniController::OnDisable() {
    Take(startPosition, startRatate);
    TouchBegin.reset();
    // OnFrame no longer runs to see the release, so a camera held by this touch has to be freed
    // here. A camera that this pet did not hold is left alone.
    if (std::exchange(IsTouchBody, false) && cameraCon) cameraCon->CanMove = true;
}

void PlayerAniController::OnFrame() {
    if (Input::Pressed()) OnPress();
    if (!Input::Released() && !Input::Cancelled()) return;
    // A cancelled touch is cleared like a released one but never counts as a tap or swipe.
    if (TouchBegin && Input::Released()) CheckTouchBody();
    TouchBegin.reset();
    IsTouchBody = false;
    if (cameraCon) cameraCon->CanMove = true;
}

void PlayerAniController::OnPress() {
    // Cleared before the early returns, so that a press on a widget leaves nothing for the release
    // to judge.
    TouchBegin.reset();
    IsTouchBody = false;
    if (Input::IsOverWidget() || CrossPromoController::IsWindowShow()) return;
    TouchBegin = Input::Pointer();
    const std::optional<RayHit> hit = PetUnderPointer();
    if (!hit) return;
    // The bear reacts on the press itself. IsTouchBody stays false for it, so the camera is not
    // held and a swipe gets no reaction.
    if (IsBear()) return ClickReaction(*hit);
    // "Body" is no part of its own: a swipe may begin there and it holds the camera, but a tap on
    // it does nothing.
    IsTouchBody = PartOf(*hit) != kNoPart || hit->collider->Self().Name == "Body";
    if (IsTouchBody && cameraCon) cameraCon->CanMove = false;
}

void PlayerAniController::CheckTouchBody() {
    // From x = 300 to 200 gives -100, a swipe to the left; from 300 to 360 gives 60, still a tap.
    // A swipe counts only if it began on the pet, while a tap goes by what lies under the finger
    // at release.
    const float moved = Input::Pointer().x - TouchBegin->x;
    if (std::abs(moved) > kTapReach) {
        if (IsTouchBody) ClickPartsAni(moved < 0 ? kSwipeLeft : kSwipeRight);
        return;
    }
    const std::optional<RayHit> hit = PetUnderPointer();
    if (!hit) return;
    if (IsBear()) ClickReaction(*hit);
    else if (PartOf(*hit) != kNoPart) ClickPartsAni(PartOf(*hit));
}

void PlayerAniController::ClickPartsAni(int type) {
    StopChat();
    if (cameraCon) cameraCon->MoveInitPostion();
    // During a big action or an entrance the touch has still stopped the chat and sent the camera
    // back, but the pet plays no reaction and earns nothing.
    if (IsInOrEnteringAction() || IsTagged("EnterGame")) return;
    playerAni->SetInt("TouchType", type);
    InterruptRepeat();
    // TouchType is set before the trigger that uses it. A machine already on its way into a touch
    // state gets the new type without a second trigger.
    if (playerAni->Next().tag != "PartsAni") playerAni->SetTrigger("EnterTouch");
    PlayAudio(TouchActions.at(type >= kSwipeLeft ? kSwipeSound : type - 1), false);
    SetPlayerLevelValue();
}

void PlayerAniController::ClickReaction(const RayHit& hit) {
    // The hit would otherwise end in EnterIdle and break off the action.
    if (IsTagged("BigAction")) return;
    InterruptRepeat();
    if (const TouchType part = PartOf(hit); part != kNoPart) PlayAudio(TouchActions.at(part - 1), true);
    hitReaction->Hit(*hit.collider, PointerRay().direction * hitForce, hit.point);
    playerAni->SetTrigger("EnterIdle");
    SetPlayerLevelValue();
}

// Goes by the room of the state manager, not by CurrentScene. Rooms other than these two pay
// nothing, and without a manager the touch simply goes unrewarded.
void PlayerAniController::SetPlayerLevelValue() {
    PLayerStateManager* stats = PLayerStateManager::instance;
    if (!stats) return;
    if (stats->CurrentRoom == PLayerStateManager::Room::OutDoor) stats->ChangeValueHappy(kPlayReward, true);
    if (stats->CurrentRoom == PLayerStateManager::Room::LivingRoom) stats->ChangeValueIntelligence(kPlayReward, true);
}

void PlayerAniController::ClickAniButton(const std::string& name) {
    if (CrossPromoController::IsWindowShow()) return;
    StopChat();
    if (cameraCon) cameraCon->MoveInitPostionIm();
    AnimalAniSet(name);
}

void PlayerAniController::AnimalAniSet(const std::string& name) {
    // Text that is not a number becomes 0 and fails the range check below, as does a number beyond
    // the sounds in BigActions.
    const int index = ParseInt(name).value_or(0);
    if (index < 1 || index > std::ssize(BigActions) || IsTagged("EnterGame") || isChating) return;
    InterruptRepeat();
    // A pet already in or entering a big action needs no trigger, only the new ActionType.
    if (!IsInOrEnteringAction()) playerAni->SetTrigger("EnterAction");
    // Pressing the button of the running action leaves its sound, pose and props as they are and
    // pays no second reward.
    if (index == GetCurrentAniType()) return;
    ResetPlayer();
    playerAni->SetInt("ActionType", index);
    PlayAudio(BigActions[index - 1], true);
    MoveComplete.Raise(index);
    // ResetPlayer clears only the blink shape; the bear and the poodle sleep with another one,
    // which this clears, along with a pending eye closing.
    ExitSleep();
    SetPlayerLevelValue();
}

// Reads the current state's name, so an action that is still being blended in does not count yet.
// Action 4 has two states, and both report 4.
int PlayerAniController::GetCurrentAniType() const {
    const std::string& state = playerAni->Current().name;
    if (state == "action4_1") return 4;
    for (int action = 1; action <= 5; ++action)
        if (state == "action" + std::to_string(action)) return action;
    return 0;
}

void PlayerAniController::ResetPlayer() {
    // In these rooms the first big action stores the pose the pet has at that moment, and later
    // ones return to it. Elsewhere the start pose serves until one is stored.
    if (!hasIdlePose_ && (CurrentScene == SceneType::Kitchen || CurrentScene == SceneType::Living)) StoreIdlePose();
    EyesSet->Blinks = true;
    BlendShapes->SetBlendShape(kBlinkShape, 0);
    if (hasIdlePose_) Take(idlePosition, idletRatate);
    else Take(startPosition, startRatate);
}

void PlayerAniController::EnterGame() {
    PlayAudio(TouchActions.at(kGreeting), false);
    Take(startPosition, startRatate);
    playerAni->SetTrigger("EnterGame");
    InterruptRepeat();
    MoveComplete.Raise(kNoAction);
}

void PlayerAniController::EnterSleep() {
    EyesSet->Blinks = false;
    // The delay lets ExitSleep call the closing off: without its CancelTimer, a pet woken within
    // 0.3 seconds would still shut its eyes.
    After("WaitEyeClose", kEyesCloseAfter, &PlayerAniController::WaitEyeClose);
}

void PlayerAniController::ExitSleep() {
    CancelTimer("WaitEyeClose");
    EyesSet->Blinks = true;
    BlendShapes->SetBlendShape(SleepShape(), 0);
}

int PlayerAniController::SleepShape() const {
    return IsBear() ? 0 : CurrentPlayerType == PlayerType::Poodle ? 3 : kBlinkShape;
}

void PlayerAniController::PlayAudio(const SoundPtr& clip, bool Repeat) {
    if (Repeat || AudioSet->Clip != clip || !AudioSet->IsPlaying()) AudioSet->Play(clip);
}

bool PlayerAniController::IsCanSpeak() const { return IsAtEase() && !hasAI && !CardIsBusy(); }

// The repeat machine asks this through IsCanSpeak every frame while it waits or listens. Its own
// playback uses another source, so it does not make the pet look busy here.
bool PlayerAniController::IsAtEase() const { return !AudioSet->IsPlaying() && (IsTagged("Idle") || IsTagged("Talk")); }

void PlayerAniController::InterruptRepeat() {
    if (repeatSet && repeatSet->IsLive()) repeatSet->SetCurrentState(RepeatStateMachine::RepeatStates::PlayAction);
}

void PlayerAniController::StopChat() const {
    if (chatManager) chatManager->StopChat(false);
}

void PlayerAniController::SetPose(const char* parameter, bool on) {
    // Voice layers may call while the animator is unset or not live; the call then has no effect.
    if (playerAni && playerAni->IsLive()) playerAni->SetBool(parameter, on);
}

void PlayerAniController::StoreIdlePose() {
    idlePosition = Self().LocalPosition();
    idletRatate = Self().LocalRotation();
    hasIdlePose_ = true;
}

void PlayerAniController::Take(Vec3 position, Quat rotation) {
    Self().SetLocalPosition(position);
    Self().SetLocalRotation(rotation);
}

} // namespace chirpo
