/*
 * Plays one step of the guide: a step method hides its hints, in two of the scenes also sets off a
 * pet animation and a sound, and starts the need bar. From there a tween moves the bar while a
 * routine beside it reads the bar back to write the percentage. The end of the tween, not of the
 * routine, brings on the next step, chosen by the name of the active scene.
 */
#include "rooms/ui_guide.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/scene/scenes.h"

#include <cmath>

namespace chirpo {
namespace {

constexpr float kFull = 100, kWarnAtOrBelow = 30, kSecondsForAFullBar = 10, kFadeSeconds = 0.5f;

Image* Fill(const Node& button) {
    Node* fill = button.FindBelow("SpriteProgress");
    return fill ? fill->Get<Image>() : nullptr;
}

} // namespace

void UIGuide::OnCreate() {
    instance = this;
    if (!source) source = Self().Get<SoundSource>();
}

void UIGuide::Play(const SoundPtr& clip) {
    if (clip && source) source->PlayOneShot(clip);
}

void UIGuide::Show(Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void UIGuide::OutDoorStep1() {
    Show(ourdoor_step1, false);
    Show(ourdoor_fingerstep, false);
    if (_player_animator) {
        _player_animator->SetInt("ActionType", 3);
        _player_animator->SetTrigger("EnterAction");
    }
    Play(_clip_step1);
    ChangeValueOutDoor(false);
}

void UIGuide::kitchenroomStep1() {
    Show(kitchenroom_step1, false);
    ChangeValuekithenRoom(false);
}

void UIGuide::LivingroomStep1() {
    ChangevalueInDoor(false);
    Show(Livingroom_step1, false);
    if (_player_animator) {
        _player_animator->SetInt("TouchType", 1);
        _player_animator->SetTrigger("EnterTouch");
    }
    Play(_livingroom_clip_step1);
}

void UIGuide::BathroomStep1() { ChangeValueBathRoom(false); }

void UIGuide::BedroomStep1() {
    Show(Bedroom_fingerstep1, false);
    Show(Bedroom_step1, false);
    ChangeValueBedRoom(false);
}

void UIGuide::ChangeValueOutDoor(bool is_first) {
    if (button_outdoor) ChangePlayerStateValue(*button_outdoor, kFull, is_first);
}
void UIGuide::ChangevalueInDoor(bool is_first) {
    if (button_indoor) ChangePlayerStateValue(*button_indoor, kFull, is_first);
}
void UIGuide::ChangeValuekithenRoom(bool is_first) {
    if (button_kitchenroom) ChangePlayerStateValue(*button_kitchenroom, kFull, is_first);
}
void UIGuide::ChangeValueBathRoom(bool is_first) {
    if (button_bathroom) ChangePlayerStateValue(*button_bathroom, kFull, is_first);
}
void UIGuide::ChangeValueBedRoom(bool is_first) {
    if (button_bedroom) ChangePlayerStateValue(*button_bedroom, kFull, is_first);
}

void UIGuide::ChangePlayerStateValue(Node& button, float value, bool is_first) {
    // The step methods pass 100, so for them the warning goes out as the fill starts, not when the
    // bar passes 30.
    if (Node* warning = button.FindBelow("SpriteProgressBg")) warning->SetActive(value <= kWarnAtOrBelow);
    Image* fill = Fill(button);
    // Without a fill image no tween starts, and so nothing here leads on to `OnFillFinished`.
    if (!fill) return;
    const float target = value / kFull;
    if (is_first) fill->SetFill(target);
    // An older tween would go on writing to the same bar, so it ends before `from` is read. After
    // `is_first` the bar already stands at the target, which makes the distance and the duration
    // 0.
    Tween::KillAll(fill->Self());
    const float from = fill->Fill();
    Ref<Image> bar = fill;
    // The time follows the distance, which keeps the speed the same: from 0.4 to 1 takes 0.6 * 10
    // = 6 seconds.
    fill_ = Tween::Custom(fill->Self(), std::abs(from - target) * kSecondsForAFullBar,
                          [bar, from, target](float t) { bar->SetFill(from + (target - from) * t); })
                .With(Ease::Linear)
                .Then([self = Ref<UIGuide>(this)] {
                    if (self) self->OnFillFinished();
                });
    StopRoutine(counting_);
    counting_ = Run(CountPercent(button, target));
}

Routine UIGuide::CountPercent(Ref<Node> button, float target) {
    Node* label = button->Parent() ? button->Parent()->FindChild("CurrentValue") : nullptr;
    if (!label) co_return;
    Ref<Label> text = label->Get<Label>();
    label->SetActive(true);
    text->Opacity = 1;
    // The text is written before the test, so the target's own percentage is shown before the loop
    // ends. At ten points a second and the default wait of 0.2 seconds, the number grows by about
    // two each time.
    for (;;) {
        const float fill = Fill(*button)->Fill();
        // The cast drops the fraction; the small addition lets a product such as 28.99999 read 29
        // and not 28.
        text->Text = std::to_string(static_cast<int>(fill * kFull + 1e-4f)) + "%";
        if (fill == target) break;
        co_await Wait(waitsecond);
    }
    co_await Wait(0.5f);
    Tween::Value(text->Self(), text->Opacity, 0, kFadeSeconds);
}

void UIGuide::OnFillFinished() {
    const std::string scene = Scenes::ActiveName();
    if (scene == outdoor_scene_name) {
        Show(ourdoor_step2, true);
        Show(button_kitchenroom, true);
    } else if (scene == kitchen_scene_name) {
        Show(kitchenroom_step2, true);
        Show(button_indoor, true);
    } else if (scene == livingroom_scene_name) {
        Show(Livingroom_step2, true);
        Show(button_bathroom, true);
    } else if (scene == bathroom_scene_name) {
        Show(Bathroom_step1, true);
        Show(button_bedroom, true);
    } else if (scene == bedroom_scene_name) Finish();
}

void UIGuide::Finish() {
    PlayerPrefsKey::SetGameGuideIsUse();
    Scenes::Load(outdoor_scene_name1);
}

} // namespace chirpo
