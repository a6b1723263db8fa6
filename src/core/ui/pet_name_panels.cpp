/*
 * Shows and hides the two panels where the pet is named, and stores what is typed there. The
 * static `Show` and `Hide` work through `instance`, which is set on creation, and do nothing
 * without one. Both panels share the helpers that fill the field and store the trimmed name.
 */
#include "core/ui/pet_name_panels.h"

#include "core/pet/player_state_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/base/text.h"
#include "engine/time/tween.h"

namespace chirpo {
namespace {

constexpr float kSlide = 200, kHideSeconds = 0.2f;

/// A pet with no name yet leaves the field to its hint, so that the child has nothing to rub out first.
void ShowName(TextField& field) { field.Text = Prefs::Has("GamePetName") ? PlayerPrefsKey::GetGamePetNameData() : ""; }

void StoreName(TextField& field) {
    const std::string name(Trim(field.Text));
    if (!name.empty()) PlayerPrefsKey::SetGamePetNameData(name);
    // Filling the field again puts back the stored name after a blank entry, and shows the trimmed
    // form of a new one.
    ShowName(field);
}

/// True once for each key.
bool PassFirstTime(const char* key) {
    const bool first = Prefs::GetInt(key) != 1;
    Prefs::SetInt(key, 1);
    return first;
}

} // namespace

void UIPanelLevel::OnCreate() {
    instance = this;
    is_on = false;
}

void UIPanelLevel::OnStart() { ShowName(*input_text); }

void UIPanelLevel::Show() {
    if (!instance || !instance->_game_obj || is_on) return;
    instance->PlayAnimation();
    instance->_game_obj->SetActive(true);
    ShowName(*instance->input_text);
    is_on = true;
}

void UIPanelLevel::PlayAnimation() {
    if (PLayerStateManager::instance) current_level->SetNumber(PLayerStateManager::instance->CurrentLevel());
    // The end is read from the marker, not from `panel_top`, which a slide cut short may have left
    // halfway.
    const Vec3 end = panel_top_move->LocalPosition();
    Tween::KillAll(*panel_top);
    panel_top->SetLocalPosition(end - kRight * kSlide);
    // Unscaled, so the slide also runs while game time is stopped.
    Tween::MoveLocal(*panel_top, end, 0.5f).With(Ease::OutBack).Unscaled();
}

void UIPanelLevel::Hide() {
    // `is_on` stays true until `DelayHide` runs, so a `Show` within these 0.2 seconds does
    // nothing.
    if (instance) instance->After("DelayHide", kHideSeconds, &UIPanelLevel::DelayHide);
}

void UIPanelLevel::DelayHide() {
    if (!_game_obj) return;
    _game_obj->SetActive(false);
    is_on = false;
}

void UIPanelLevel::InputTextEnd() { StoreName(*input_text); }

void UIPanelLoadName::OnCreate() {
    instance = this;
    is_on = false;
}

void UIPanelLoadName::OnStart() {
    // The first start only marks "FirstLoadName" and stops at the `&&`, leaving the second key
    // untouched. The second start marks "TheNameIsLoad" and shows the panel; later starts find
    // both marked.
    if (!PassFirstTime("FirstLoadName") && PassFirstTime("TheNameIsLoad")) Show();
}

void UIPanelLoadName::Show() {
    if (!instance || !instance->_game_obj) return;
    ShowName(*instance->input_text);
    instance->_game_obj->SetActive(true);
    is_on = true;
}

void UIPanelLoadName::Hide() {
    if (!instance || !instance->_game_obj) return;
    instance->_game_obj->SetActive(false);
    is_on = false;
}

void UIPanelLoadName::SureName() {
    StoreName(*input_text);
    Hide();
}

} // namespace chirpo
