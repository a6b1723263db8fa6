#pragma once

#include "core/view/living_room_camera_controller.h"
#include "engine/anim/animator.h"
#include "engine/audio/sound_source.h"
#include "rooms/kitchen/making_time_set.h"

namespace chirpo {

/// What the kitchen's machines share. A tap flies the camera in, ingredients are dragged onto the layer "Making", the
/// animation makes the product, and a tap takes it. It sits on the animator's node, to hear the clip's events.
class Production : public Component {
public:
    Ref<MakingTimeSet> MakingMaterialTime;
    /// Has the triggers "StartMaking" and "EndMaking", and the tag "Making".
    Ref<Animator> MachineAni;
    std::vector<Ref<Node>> PropItems;
    Ref<Node> ItemPanel, FinishProduct, MoveCoinPanel, GuideDrag, GuideClick;
    Ref<LivingRoomCameraController> CameraControll;
    /// The rig, and its pose for the close-up.
    Ref<Node> CameraParent, LocalTrans;
    float CameraMoveTime = 0.8f;
    Ref<SoundSource> AudioSet;
    /// The last is for taking the product.
    std::vector<SoundPtr> audios;

    /// The ingredients' homes.
    std::vector<Vec3> DragItemsPos;
    Ref<Node> target;
    bool IsAdding = false;
    /// Ingredients dropped for this serving.
    int Step = 0;
    /// The machine is closed.
    bool FirstMove = true;
    Vec3 defaultCameraPos;
    Quat defaultCameraRot;

    Signal<> Opened, Fed, Made, Taken, Closed;

    void ClickMachine();
    virtual void ClickAdd(Node* obj);
    void ClickFinishFood();
    void CameraBack();

protected:
    /// `reach` is how far from the camera a dragged ingredient floats.
    Production(MakingTimeSet::Kind kind, int ingredients, float reach)
        : kind_(kind), ingredients_(ingredients), reach_(reach) {}

    virtual Node& MakingPanel() const = 0;
    virtual void StartMaking() { MachineAni->SetTrigger("StartMaking"); }
    /// Brings the stock up to date, for a machine that does so without its prompt.
    virtual void Refill() {}
    virtual void NextServing() {}

    // The clip's events, in order.
    virtual void StartMaing() = 0;
    virtual void MakingLoop() {}
    virtual void MakingEndBefore() = 0;
    virtual void MakingEnd();
    virtual void ShowFinish() {}

    void Serve();
    void Play(size_t clip, float volume, bool loop);
    void FlyTo(const Node& pose) { FlyTo(pose.Position(), pose.Rotation()); }

private:
    void OnCreate() override;
    void OnFrame() override;

    int Stock() const { return MakingMaterialTime->getFoodNumber(kind_); }
    Tween& FlyTo(Vec3 position, Quat rotation);
    void Drag();
    void SendItemsHome();
    void HideMoveCoin();
    void BackEnd() { FirstMove = true; }

    /// The machine that was opened last. It has the camera until its closing flight ends.
    static inline Ref<Production> last_;

    MakingTimeSet::Kind kind_;
    int ingredients_;
    float reach_;
};

class FoodProduction : public Production {
public:
    Ref<Node> MakingFoodPanel;

    FoodProduction() : Production(MakingTimeSet::kFood, 2, 10) {}

private:
    Node& MakingPanel() const override { return *MakingFoodPanel; }
    void Refill() override { MakingMaterialTime->getSurplusTime(); }
    void StartMaing() override { Play(0, 0.5f, true); }
    void MakingEndBefore() override { Play(1, 0.5f, false); }
    void MakingEnd() override;
};

class JuiceProduction : public Production {
public:
    Ref<Node> MakingJuicePanel;
    /// Its material "Juice" takes the fruit's colour: of grape, lemon or watermelon.
    Ref<Node> MeshMaterial;
    std::array<Color, 3> JuiceColor;

    JuiceProduction() : Production(MakingTimeSet::kJuice, 1, 15) {}
    void ClickAdd(Node* obj) override;

private:
    Node& MakingPanel() const override { return *MakingJuicePanel; }
    void StartMaking() override;
    void StartMaing() override { Play(0, 0.6f, false); }
    void MakingLoop() override { Play(1, 0.6f, true); }
    void MakingEndBefore() override { Play(2, 0.3f, false); }
    void NextServing() override { ItemPanel->SetActive(true); }
};

class MilkProduction : public Production {
public:
    Ref<Node> MakingMilkPanel;
    /// The pose that shows the finished milk.
    Ref<Node> LocalTrans2;

    MilkProduction() : Production(MakingTimeSet::kMilk, 4, 15) {}

private:
    Node& MakingPanel() const override { return *MakingMilkPanel; }
    void StartMaing() override { Play(1, 0.3f, true); }
    void MakingLoop() override { AudioSet->Volume = 0.6f; }
    void MakingEndBefore() override;
    void MakingEnd() override;
    void ShowFinish() override { FlyTo(*LocalTrans2); }
    void NextServing() override { FlyTo(*LocalTrans); }
};

} // namespace chirpo
