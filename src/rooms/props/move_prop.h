#pragma once

#include "core/pet/player_ani_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/time/tween.h"

namespace chirpo {

/// A prop that plays its own scripted part while the pet plays the big action that was animated for it:
///
///     auto& bone = room.AddChild("Bone").Add<MoveBone>();
///     bone.CurrentAniType = 3;
///     bone.ChildItem = AddModel(bone.Self(), "props/bone");
///
/// It starts on the pet's `MoveComplete` with `CurrentAniType`, and stops when another big action starts, when the pet
/// appears again (-1), or at its own end. Each step after the first is a timer named after the step, so cancelling
/// the component's timers stops every step still due. A prop that finds no pet stays idle.
class MoveProp : public Component {
public:
    /// The avatar that it follows: an active one of the scene, taken when the component is created.
    Ref<PlayerAniController> playerControl;
    /// The big action, 1 to 5, that starts it.
    int CurrentAniType = 4;
    bool IsMove = false;
    /// Shown while the sequence runs.
    Ref<Node> ChildItem;
    /// The timed end, for the props that have one.
    float MoveTime = 10;

    void HandleMoveComplete(int e);
    virtual void StartMove() = 0;
    /// Ends the sequence and puts back what it changed. Also the timed end.
    virtual void HideChildItem() = 0;

protected:
    void OnCreate() override;
    void OnStart() override;

    /// The timers that a start sets besides the sequence's own chain.
    virtual void StartTimers() {}
    /// What a stop by another action looks at.
    virtual bool IsRunning() const { return IsMove; }
    /// Most props take the shown pet even if the scene named one; a few keep the one named.
    virtual bool KeepsGivenPet() const { return false; }

    /// Shows `ChildItem` at `start` and sends it along `path` after `delay`; on arrival it hides and `held` shows.
    Tween& Throw(Vec3 start, const std::vector<Vec3>& path, float seconds, float delay, bool curved, Ref<Node> held);

    static bool Shown(const Ref<Node>& node) { return node && node->IsActiveSelf(); }
    static void Show(const Ref<Node>& node, bool shown) {
        if (node) node->SetActive(shown);
    }
};

/// The sounds of a prop's sequence, such as a ball's bounces, each at its time from the start of the action.
class MoveSounds : public MoveProp {
public:
    struct Cue {
        float at;
        SoundPtr sound;
        float volume = 1;
    };
    Ref<SoundSource> Source;
    std::vector<Cue> Cues;

    void StartMove() override;
    void HideChildItem() override { IsMove = false; }
};

/// The basset's ball or bone: it hops to the pet, bounces, rolls off and comes back.
class MoveBassetBall : public MoveProp {
public:
    Ref<Node> ball_posA1, ball_posA31, ball_posA41;
    float Action2Time = 1, Action3Time = 1, Action4Time = 1;
    Vec3 ballbeginpos;

    void StartMove() override;
    void HideChildItem() override;

protected:
    void OnStart() override;
    void StartTimers() override;
};
class MoveBassetBone : public MoveBassetBall {};

/// The labrador's ball: thrown along a path, bounced three times and sent away. It has no timed end.
class MoveBallController : public MoveProp {
public:
    Vec3 StartPosition;
    std::vector<Vec3> Path1, PathExit;

    void StartMove() override;
    void HideChildItem() override;

protected:
    bool IsRunning() const override { return Shown(ChildItem); }

private:
    void Bounce();
    void Exit();
};

/// A bone thrown to the labrador, which then holds `HandBone` in its mouth.
class MoveBone : public MoveProp {
public:
    Vec3 StartPosition;
    Vec3 RotationSet;
    std::vector<Vec3> Path1;
    Ref<Node> HandBone;

    void StartMove() override;
    void HideChildItem() override;

protected:
    void StartTimers() override;
};

/// A small ball rolled to the labrador, which then holds `HandBall`.
class MoveSmallBallControl : public MoveProp {
public:
    Vec3 StartPosition;
    std::vector<Vec3> Path1;
    Ref<Node> HandBall;

    void StartMove() override;
    void HideChildItem() override;

protected:
    void StartTimers() override;
};

/// The lion's apple, eaten with a big bite.
class MoveAppleLion : public MoveProp {
public:
    /// The pet's face; shape 5 opens the mouth.
    Ref<SkinnedMesh> BlendShapes;

    void StartMove() override { Show(ChildItem, true); }
    void HideChildItem() override;

protected:
    void StartTimers() override;
    bool KeepsGivenPet() const override { return true; }

private:
    void Mouth(float weight);
};

/// The seal's ball: it lands on the seal's nose, rides there, is tossed up and sent away.
class MoveSealBall : public MoveProp {
public:
    Ref<Node> ball_posA1, ball_posA51, ball_posA52, EndPos;
    Ref<Node> ball_body_parent, ball_out_parent;
    float JumpTime = 1, JumpTime2 = 1;

    void StartMove() override;
    void HideChildItem() override;

private:
    void ActionA2();
    void ActionA4();
    void ActionA5();
};

/// A fish tossed to the seal, which then holds `MouthFish`.
class MoveSealFish : public MoveProp {
public:
    Ref<Node> actionB_path, EndPos;
    Ref<Node> MouthFish;
    float ShowTime = 1;

    void StartMove() override;
    void HideChildItem() override;

protected:
    void StartTimers() override;
};

/// The seal's pool: the seal goes into it, and splashes.
class MoveSealWater : public MoveProp {
public:
    Ref<Node> PlayerPos, EndPos;
    Ref<Node> WaterEffect;
    float ShowTime = 10, HideTime = 1;

    void StartMove() override;
    void HideChildItem() override;

protected:
    void StartTimers() override;
};

/// A fish that appears by the cat a moment after its action starts.
class MoveCatFish : public MoveProp {
public:
    float DelayTime = 1;

    void StartMove() override {}
    void HideChildItem() override;

protected:
    void StartTimers() override;
};

/// A fish thrown into the cat's paw, which then holds `HandFish`.
class MoveFish : public MoveProp {
public:
    Vec3 StartPosition;
    Vec3 RotationSet;
    std::vector<Vec3> Path1;
    Ref<Node> HandFish;

    void StartMove() override;
    void HideChildItem() override;

protected:
    void StartTimers() override;
    bool KeepsGivenPet() const override { return true; }
};

/// The giraffe's carrot, eaten in two bites.
class MoveGiraffeCarrot : public MoveProp {
public:
    Ref<Node> Carrot2, Carrot3;
    float Carrot2Time = 10, Carrot3Time = 10;

    void StartMove() override { Show(ChildItem, true); }
    void HideChildItem() override;

protected:
    void StartTimers() override;
};

/// A hand mirror made afresh from a template for each action. `ChildItem` is only the place where it goes.
class MoveGiraffeMirror : public MoveProp {
public:
    /// Builds one copy under the parent that it is given.
    std::function<Node&(Node& parent)> Template;
    Ref<Node> mirror;

    void StartMove() override;
    void HideChildItem() override;

protected:
    void StartTimers() override;
};

/// The giraffe walks to a trough and drinks while the camera comes close.
class MoveGiraffeWater : public MoveProp {
public:
    Ref<Animator> playerAni;
    /// The drinking spot; the pet joins its children.
    Ref<Node> playerWaterTrans;
    /// The room camera's rig, with the room camera's controller at or below it.
    Ref<Node> CameraTrans, CameraTargetTrans;
    SoundPtr ActionClip;
    float BackTime = 8, CameraDelyTime = 8;
    Vec3 CameraOriginalPos, playerOriginalPos;
    /// The way the pet faced when the component started, to which it turns back.
    Quat playerOriginalRotation{1, 0, 0, 0};

    void StartMove() override;
    void HideChildItem() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    bool KeepsGivenPet() const override { return true; }

private:
    void GiraffeDrinkWaterAnim();
    void GiraffeEndDrinkWater();
    void PutPetBack();
    void FreeCamera();
    LivingRoomCameraController* CameraController() const;
};

} // namespace chirpo
