/*
 * Builds the settings panel, the corner button that opens it and a second panel with a note for
 * grown-ups. One `SettingUI` component, on a "Settings" node under the scene, handles it all:
 * buttons and sliders call its methods, and it reaches the panels and sliders through the fields
 * assigned here. The opening button alone lies on the caller's canvas, so it belongs to that
 * screen while the panels do not.
 */
#include "scenes/settings_panel.h"

#include "core/prefs/player_prefs_key.h"
#include "core/screens/setting_ui.h"
#include "core/ui/ui_position.h"
#include "engine/render/screen.h"
#include "kit/panels.h"

namespace chirpo {
namespace {

// Shown behind the "?" button. A change to when the program listens, or to what it sends, has to
// be matched in this text.
constexpr const char* kForGrownUps =
    "Chirpo listens to repeat your child's words, while the talk button is held, for spoken commands in the living "
    "room, and while a video is filmed.\n\n"
    "Nothing leaves this computer unless you put the address of an online service in the settings file.";

// Lays out one icon and its slider, which runs from 0 to 1, and passes each change to the given
// `SettingUI` method. The 480 wide slider centred at 48 starts at -192, which leaves 12 pixels
// beside the icon, whose right edge is at -204.
Slider& AddSliderRow(Node& card, SettingUI& settings, float y, const char* icon, const char* name,
                     void (SettingUI::*changed)(float)) {
    AddIcon(card, icon, {-232, y}, 56);
    Slider& slider = AddSlider(card, name, {48, y}, 480, {0, 1}, 1);
    slider.Changed.Add(&settings, changed);
    return slider;
}

void AddLanguages(Node& card, SettingUI& settings) {
    GridLayout& grid = AddGroup(card, "Languages", {0, 250}, {600, 310}).Add<GridLayout>();
    // Buttons of 186 by 96 leave gaps of 8 and 6. Three columns take 582 of the 600 width and
    // three rows 306 of the 310 height, so a tenth language would not fit.
    grid.Pitch = {194, 102};
    auto& inset = grid.Self().Add<UIScrollviewPosition>();
    inset.UIWidth = Screen::kPortrait.x;
    inset.LayoutGroup = grid;
    for (const SettingUI::Language& language : SettingUI::kLanguages) {
        const std::string index = std::to_string(language.index);
        Button& button = AddButton(grid.Self(), "OnLocaleSliderChange:" + index,
                                   {.size = 96, .width = 186, .text = language.name, .radius = 34});
        // The hidden label carries the language's index as text, and the click handler is handed
        // this label instead of a number.
        Label& value = AddLabel(button.Self(), index, {.name = "Index"});
        value.Self().SetActive(false);
        button.Clicked.Add(Bind(settings, &SettingUI::OnLocaleSliderChange, Ref(value)));
        Node& tick = AddCard(button.Self(), {.at = {72, 32}, .size = {52, 52}, .color = kGood, .name = "Chosen"});
        AddIcon(tick, Icons::kYes, {}, 28);
        // Every tick listens to the same signal, so the old one goes off as the new one comes on.
        // The stored locale is read when the signal fires, so it must be saved before that.
        // `language` is captured by copy, and outlives the loop.
        settings.LocaleApplied.Add(&tick,
                                   [&tick, language] { tick.SetActive(*PlayerPrefsKey::Locale == language.locale); });
    }
}

} // namespace

void AddSettingsPanel(Node& scene, Node& canvas, Vec2 fromCorner) {
    Node& root = scene.AddChild("Settings");
    SettingUI& settings = root.Add<SettingUI>();

    Node& centre = AddGroup(canvas, "SettingsCorner", Screen::kPortrait / 2.f);
    UIPosition& place = centre.Add<UIPosition>();
    place.CurrentUIType = UIPosition::UIType::Canvas;
    place.UIWidth = Screen::kPortrait.x;
    place.AnchorMin = place.AnchorMax = {1, 1};
    // Negated because the anchor is the top right corner: a `fromCorner` of {64, 270} moves the
    // button 64 left and 270 down.
    place.Offset = {-fromCorner, 0};
    place.ContainerCanvas =
        AddButton(centre, "OpenSettingPanel", {.icon = Icons::kSettings, .color = kGrape, .size = 96},
                  Bind(settings, &SettingUI::OpenSettingPanel))
            .Self();

    const Panel panel =
        AddPanel(root, "SettingPanel", {.size = {640, 1000}, .icon = Icons::kSettings, .accent = kGrape});
    settings.SettingPanel = panel.root;
    AnswersBackKey(AddCloseButton(panel, "CloseSettingPanel", Bind(settings, &SettingUI::CloseSettingPanel)));
    AddButton(panel.card, "ShowMessagePanel", {.at = {-292, 472}, .size = 96, .text = "?"},
              Bind(settings, &SettingUI::ShowMessagePanel));
    AddLanguages(panel.card, settings);
    AddLabel(panel.card, "Copying voice", {.at = {0, 58}, .fontSize = 34});
    // Rows are 84 apart and each heading is 64 above its first row: 58 leads to -6 and -90, then
    // -174 leads to -238, -322 and -406. Another row would be centred at -490, only 10 above the
    // bottom edge of the 1000 high card.
    settings.RepeatVolumeSlider = AddSliderRow(panel.card, settings, -6, "🔊", "OnRepeatVolumeSliderChange",
                                               &SettingUI::OnRepeatVolumeSliderChange);
    settings.RepeatPitchSlider = AddSliderRow(panel.card, settings, -90, "🎵", "OnRepeatPitchSliderChange",
                                              &SettingUI::OnRepeatPitchSliderChange);
    AddLabel(panel.card, "Talking voice", {.at = {0, -174}, .fontSize = 34});
    settings.TTSVolumeSlider =
        AddSliderRow(panel.card, settings, -238, "🔊", "OnTTSVolumeSliderChange", &SettingUI::OnTTSVolumeSliderChange);
    settings.TTSPitchSlider =
        AddSliderRow(panel.card, settings, -322, "🎵", "OnTTSPitchSliderChange", &SettingUI::OnTTSPitchSliderChange);
    settings.TTSSpeechRateSlider = AddSliderRow(panel.card, settings, -406, "🐇", "OnTTSSpeechRateSliderChange",
                                                &SettingUI::OnTTSSpeechRateSliderChange);

    // A sibling of the settings panel under the same root, so it needs its own close button and
    // its own answer to the back key.
    const Panel message = AddPanel(root, "MessgePanel", {.size = {620, 620}, .icon = "🛡", .title = "For grown-ups"});
    settings.MessgePanel = message.root;
    AddLabel(message.card, kForGrownUps, {.at = {0, -80}, .size = {520, 360}, .fontSize = 34});
    AnswersBackKey(AddCloseButton(message, "HideMessagePanel", Bind(settings, &SettingUI::HideMessagePanel)));
}

} // namespace chirpo
