/*
 * Builds the level badge, the level-up pop-up and the prompt for the pet's name. Each is a node
 * with a component that holds the logic, and a panel beneath it whose root the component keeps as
 * `_game_obj`. The fields, labels and buttons made here are handed to that component or bound to
 * its methods. The badge and the prompt share the name field, the badge and the pop-up the level
 * star. A level-up arrives through the stats manager's `LevelledUp` signal.
 */
#include "scenes/level_panels.h"

#include "core/prefs/player_prefs_key.h"
#include "core/ui/pet_name_panels.h"
#include "core/ui/ui_upgrade.h"
#include "engine/math/random.h"
#include "engine/render/screen.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "platform/product.h"
#include "scenes/rooms.h"

namespace chirpo {
namespace {

// The die draws until the name changes, so at least two different names must stay here. Keep them
// within the field's 14 letters.
constexpr std::array kNames{"Biscuit", "Peanut", "Mochi",   "Ziggy",  "Pip",   "Waffles",
                            "Poppy",   "Noodle", "Bubbles", "Pickle", "Sunny", "Button"};

// Sits on a panel's root, so sound and confetti start whenever that panel becomes active, without
// a call from the pop-up.
class Fanfare : public Component {
    void OnEnable() override {
        PlaySound(Sounds::kWin);
        ThrowConfetti();
    }
};

std::string PetFace() { return "pets/" + Product::Pet() + "_face"; }

/// With a die that suggests names, for a child who cannot type yet.
TextField& AddNameField(Node& card, float y) {
    // Starts with the stored name, so the child edits the present one.
    TextField& field = AddTextField(card, "PetName", {-58, y}, 396, PlayerPrefsKey::GetGamePetNameData());
    field.MaxLetters = 14;
    AddButton(card, "SuggestName", {.at = {208, y}, .icon = "🎲", .color = kGrape, .size = 100}, [&field] {
        // Must be a copy: a reference would change along with the field, and the loop would never
        // end.
        const std::string before = field.Text;
        while (field.Text == before) field.Text = CosmeticRandom.Pick(kNames);
        Tween::Punch(field.Self(), Vec3(0.08f), 0.3f);
    });
    return field;
}

// Returns the number's label, which the caller's component fills in. The label is a child of the
// star and moves with it, and its size follows the star's: a star of 300 gives letters of 108.
Label& AddLevelStar(Node& parent, Vec2 at, float size) {
    Node& star = AddIcon(parent, Icons::kStar, at, size).Self();
    Beckon(star);
    return AddLabel(star, "1",
                    {.at = {0, size * -0.05f}, .size = Vec2(size * 0.46f), .fontSize = size * 0.36f, .name = "Level"});
}

// Returns the button, so that a caller can add a second action to its `Clicked`.
Button& AddTick(Node& card, const std::string& name, float y, Callback action) {
    return AddButton(card, name, {.at = {0, y}, .icon = Icons::kYes, .color = kGrass, .size = 124, .width = 240},
                     std::move(action));
}

void AddLevelBadge(Node& scene) {
    auto& badge = scene.AddChild("LevelBadge").Add<UIPanelLevel>();
    const Panel panel = AddPanel(badge.Self(), "Panel", {.size = {600, 600}});
    badge._game_obj = panel.root;
    // An empty group that draws nothing and marks a place 140 above the card's middle.
    badge.panel_top_move = AddGroup(panel.card, "TopPlace", {0, 140});
    Node& top = AddGroup(panel.card, "Top");
    badge.panel_top = top;
    AddIcon(AddCard(top, {{-110, 0}, {240, 240}, kSky.Lighter(0.5f), 120, kSky}), PetFace(), {}, 190);
    badge.current_level = AddLevelStar(top, {125, 4}, 220);
    badge.input_text = AddNameField(panel.card, -64);
    badge.input_text->Submitted.Add(&badge, &UIPanelLevel::InputTextEnd);
    // Leaving the panel ends the input too.
    AddTick(panel.card, "ClosePanelLevel", -204, Bind(badge, &UIPanelLevel::InputTextEnd))
        .Clicked.Add(&badge, &UIPanelLevel::ClosePanelLevel);
}

void AddLevelUp(Node& scene, PLayerStateManager& stats) {
    auto& popUp = scene.AddChild("LevelUp").Add<UIUpgrade>();
    const Panel panel = AddPanel(popUp.Self(), "Panel", {.size = {600, 640}});
    panel.root.Add<Fanfare>();
    popUp._game_obj = panel.root;
    stats.LevelledUp.Add(&popUp, &UIUpgrade::OnLevelledUp);
    Node& rays = AddIcon(panel.card, "living/rays", {0, 300}, 520).Self();
    // A whole turn ends where it began, so the restart does not show. Unscaled time keeps the rays
    // turning even while the game's time stands still.
    Tween::Spin(rays, {0, 0, -360}, 24).With(Ease::Linear).Loop(Tween::kForever, Tween::Restart).Unscaled();
    popUp._currentLevel = AddLevelStar(panel.card, {0, 312}, 300);
    AddLabel(panel.card, "Level up!", {.at = {0, 116}, .size = {500, 90}, .fontSize = 68});
    popUp._currentLevelReward = AddPill(panel.card, "Reward", Icons::kCoin, {0, 10}, 230);
    // The label's parent is the pill, so the coin and the number grow together.
    popUp._currentLevelReward->Self().Parent()->SetScale(1.35f);
    AddLabel(panel.card, "Next", {.at = {-90, -92}, .size = {110, 44}, .fontSize = 34});
    AddIcon(panel.card, Icons::kCoin, {0, -92}, 48);
    popUp._nexttLevelReward =
        AddLabel(panel.card, "", {{100, -92}, {130, 44}, 34, kInk, Align::Left, {}, "NextReward"});
    // Besides closing the pop-up, the tick sends coins from the middle of the screen to the
    // wallet's place.
    AddTick(panel.card, "ButtonClose", -216, Bind(popUp, &UIUpgrade::ButtonClose)).Clicked.Add([] {
        BurstCoins(Screen::Size() / 2.f, kCoinsAt);
    });
    AddButton(panel.card, "ButtonShare", {.at = {-208, -216}, .icon = "💌", .size = 96},
              Bind(popUp, &UIUpgrade::ButtonShare));
}

} // namespace

void AddLevelPanels(Node& scene, PLayerStateManager& stats) {
    AddLevelBadge(scene);
    AddLevelUp(scene, stats);
}

// Submitting the text and pressing the tick reach different methods here: the first goes to
// `InputTextEnd`, the second to `SureName`.
void AddNamePrompt(Node& parent) {
    auto& prompt = parent.AddChild("NamePrompt").Add<UIPanelLoadName>();
    const Panel panel = AddPanel(prompt.Self(), "Panel", {{600, 500}, PetFace(), "What's my name?", kSky});
    prompt._game_obj = panel.root;
    prompt.input_text = AddNameField(panel.card, -6);
    prompt.input_text->Submitted.Add(&prompt, &UIPanelLoadName::InputTextEnd);
    AddTick(panel.card, "SureName", -150, Bind(prompt, &UIPanelLoadName::SureName));
}

} // namespace chirpo
