#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace chirpo {

/// Leads a new player through five guide scenes, one for each room: a hint shows what to do, and when the child has
/// done it that room's need bar fills to 100 % while a label counts along; then the second hint and the button to the
/// next guide scene appear. After the bedroom, or on Skip, the guide is marked done and the yard opens.
///
/// A need bar is found by names under its room button: the fill "SpriteProgress", the warning "SpriteProgressBg", and
/// beside the button (under its parent) the label "CurrentValue".
class UIGuide : public Component {
public:
    static inline Ref<UIGuide> instance;

    Ref<Animator> _player_animator;
    Ref<Node> button_outdoor, button_indoor, button_kitchenroom, button_bathroom, button_bedroom;
    /// By default the guide's own.
    Ref<SoundSource> source;
    float waitsecond = 0.2f;
    std::string outdoor_scene_name = "SceneGuideOutDoor";
    std::string livingroom_scene_name = "SceneGuideLivingRoom";
    std::string kitchen_scene_name = "SceneGuideKitchen";
    std::string bedroom_scene_name = "SceneGuideBedRoom";
    std::string bathroom_scene_name = "SceneGuideBathroom";
    Ref<Node> ourdoor_fingerstep, ourdoor_step1, ourdoor_step2;
    SoundPtr _clip_step1;
    Ref<Node> kitchenroom_finger, kitchenroom_step1, kitchenroom_step2;
    Ref<Node> Livingroom_finger, Livingroom_step1;
    SoundPtr _livingroom_clip_step1;
    Ref<Node> Livingroom_step2;
    Ref<Node> Bathroom_finger, Bathroom_step1;
    Ref<Node> Bedroom_finger, Bedroom_step1, Bedroom_fingerstep1;
    std::string outdoor_scene_name1 = "GameScene";

    void OutDoorStep1();
    void kitchenroomStep1();
    void LivingroomStep1();
    void BathroomStep1();
    void BedroomStep1();
    /// When a bar is full: the second step of this guide scene.
    void OnFillFinished();

    void ChangeValueOutDoor(bool is_first);
    void ChangevalueInDoor(bool is_first);
    void ChangeValuekithenRoom(bool is_first);
    void ChangeValueBathRoom(bool is_first);
    void ChangeValueBedRoom(bool is_first);
    /// Fills a room button's bar to `value` percent, at once when `is_first`.
    void ChangePlayerStateValue(Node& button, float value, bool is_first);

    void OpenOutDoorScene() { Scenes::Load(outdoor_scene_name); }
    void OpenLivingRoomScene() { Scenes::Load(livingroom_scene_name); }
    void OpenKitchenScene() { Scenes::Load(kitchen_scene_name); }
    void OpenBedRoomScene() { Scenes::Load(bedroom_scene_name); }
    void OpenBathRoomScene() { Scenes::Load(bathroom_scene_name); }
    void ButtonSkip() { Finish(); }

private:
    void OnCreate() override;
    void Finish();
    void Play(const SoundPtr& clip);
    void Show(Ref<Node>& node, bool shown);
    Routine CountPercent(Ref<Node> button, float target);

    Ref<Tween> fill_;
    RoutineId counting_{};
};

} // namespace chirpo
