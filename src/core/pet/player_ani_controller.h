#pragma once

#include "core/pet/repeat_state_machine.h"
#include "core/view/living_room_camera_controller.h"
#include "engine/physics/collider.h"
#include "kit/pet/pet_rig.h"

namespace chirpo {

namespace Chat {
class AIManager;
}

/// The avatar of one room's pet: it turns pokes and swipes into reactions, starts the five big actions, and tells the
/// voice layers whether the pet is free. It sits on the node of the pet's animator.
class PlayerAniController : public Talker {
public:
    enum class PlayerType {
        Dog,
        Cat,
        Bear,
        Poodle,
        Dalmation,
        Giraffe,
        Lion,
        Chihuahua,
        Basset,
        Seal,
        Hare,
        Bird,
        Wolf
    };
    enum class SceneType { OutDoor, Kitchen, Living, BedRoom, BathRoom, SmallGame };

    static constexpr int kNoAction = -1;

    PlayerType CurrentPlayerType = PlayerType::Dog;
    SceneType CurrentScene = SceneType::OutDoor;
    /// The bear gives way where it is poked, instead of playing a reaction.
    Ref<HitReaction> hitReaction;
    float hitForce = 1;
    /// As in `PetSounds`.
    std::vector<SoundPtr> BigActions, TouchActions;
    Ref<SoundSource> AudioSet;
    Ref<SkinnedMesh> BlendShapes;
    /// A pet that chats does not repeat.
    bool hasAI = false;
    bool isChating = false, isThinking = false;
    /// Null for a pet that does not repeat.
    Ref<RepeatStateMachine> repeatSet;
    /// The chat, taken from its owner on the first frame. Touches and action buttons stop it.
    Ref<Chat::AIManager> chatManager;

    /// With the number of the big action that starts, or `kNoAction` when the pet appears or makes an entrance.
    Signal<int> MoveComplete;

    /// The local pose when the pet was made, which it takes again when it goes away and as it enters a game.
    Vec3 startPosition{0};
    Quat startRatate{1, 0, 0, 0};
    /// The pose that every big action starts from, once stored; till then the start pose serves.
    Vec3 idlePosition{0};
    Quat idletRatate{1, 0, 0, 0};

    /// `name` holds the action's number, 1 to 5. Anything else does nothing.
    void ClickAniButton(const std::string& name);
    void AnimalAniSet(const std::string& name);
    /// The big action now playing, or 0.
    int GetCurrentAniType() const;
    /// Without `Repeat`, a clip that is playing is left to go on.
    void PlayAudio(const SoundPtr& clip, bool Repeat);

    /// Not while the learning card is busy.
    bool IsCanSpeak() const override;
    bool isCanChat() const { return IsAtEase() && hasAI; }
    bool Chats() const override { return hasAI; }
    void SetTalkState(bool talking) override { SetPose("Speak", talking); }
    void SetListenState(bool listening) override { SetPose("Listen", listening); }
    void SetThinkState(bool thinking) { SetPose("Think", thinking); }

    // Also raised by clips.
    void EnterGame();
    void EnterGameEnd() { StoreIdlePose(); }
    void EnterSleep();
    void ExitSleep();

    /// The blend shape that shuts this pet's eyes for sleep.
    int SleepShape() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnPress();
    void CheckTouchBody();
    void ClickPartsAni(int type);
    void ClickReaction(const RayHit& hit);
    void SetPlayerLevelValue();
    void ResetPlayer();
    void WaitEyeClose() { BlendShapes->SetBlendShape(SleepShape(), 100); }

    bool IsBear() const { return CurrentPlayerType == PlayerType::Bear; }
    bool IsAtEase() const;
    bool IsTagged(std::string_view tag) const { return playerAni->Current().tag == tag; }
    bool IsInOrEnteringAction() const { return IsTagged("BigAction") || playerAni->Next().tag == "BigAction"; }
    void InterruptRepeat();
    void StopChat() const;
    void SetPose(const char* parameter, bool on);
    void StoreIdlePose();
    void Take(Vec3 position, Quat rotation);

    Ref<Animator> playerAni;
    Ref<PetEyes> EyesSet;
    Ref<LivingRoomCameraController> cameraCon;
    /// The idle pose has been stored: a pose at the origin is a pose like any other.
    bool hasIdlePose_ = false;
    /// Where the press under way began; nothing if it was not meant for the room.
    std::optional<Vec2> TouchBegin;
    bool IsTouchBody = false;
};

} // namespace chirpo
