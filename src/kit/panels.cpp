/*
 * Builds pop-up cards out of canvases, cards and buttons. AddPanel makes the shared frame with its
 * root switched off, and the other builders put their buttons on the card, at places counted from
 * its centre. Nothing here opens a panel: whoever activates the root sets off PopUp, which places
 * the card and plays the sound and the entrance anew each time.
 */
#include "kit/panels.h"

#include "engine/audio/sound_source.h"
#include "engine/render/screen.h"
#include "engine/time/tween.h"
#include "kit/effects.h"

namespace chirpo {
namespace {

class PopUp : public Component {
public:
    Ref<Node> Card;
    Ref<Widget> Backdrop;
    std::optional<Vec2> At;
    const char* Jingle = Sounds::kOpen;
    bool Celebrates = false;

private:
    void OnEnable() override {
        PlaySound(Jingle);
        if (Celebrates) ThrowConfetti();
        // Both tweens below belong to the card, the backdrop's fade included, so this one call
        // stops what a quick close and reopen would leave running.
        Tween::KillAll(*Card);
        Card->SetLocalPosition({At.value_or(Screen::Size() / 2.f), 0});
        Card->SetScale(0.7f);
        // Overshoots full size and settles. In scaled time the card would stay at 0.7 in a paused
        // round, where the time scale is 0.
        Tween::Scale(*Card, 1, 0.3f).With(Ease::OutBack).Unscaled();
        if (!Backdrop) return;
        Backdrop->Opacity = 0.2f;
        Tween::Value(*Card, Backdrop->Opacity, 1, 0.2f).Unscaled();
    }
};

const char* ResultIcon(bool won) { return won ? "🏆" : "🌈"; }

} // namespace

Panel AddPanel(Node& parent, const std::string& name, const PanelDef& def) {
    Node& root = AddCanvas(parent, name, kPanelOrder);
    // Switched off before PopUp is added, because OnEnable uses Card, which is not set until
    // further down.
    root.SetActive(false);
    PopUp& popUp = root.Add<PopUp>();
    popUp.At = def.at;
    if (def.modal) {
        root.Add<Modal>();
        // A square with the portrait height for its sides and a corner at the screen's origin
        // covers the screen upright or on its side.
        const Vec2 eitherWayUp(Screen::kPortrait.y);
        popUp.Backdrop = AddBox(root, {.at = eitherWayUp / 2.f,
                                       .size = eitherWayUp,
                                       .color = Color(0x2A1A3A).WithAlpha(0.55f),
                                       .radius = 0,
                                       .name = "Backdrop"});
        popUp.Backdrop->BlocksPointer = true;
    }
    Node& card =
        AddCard(root, {.size = def.size, .color = kCream, .radius = 64, .below = Color(0xFFECC4), .name = "Card"});
    popUp.Card = card;
    const float top = def.size.y / 2;
    // Half of it stands above the card's edge; a radius of 84 on a side of 168 makes it round.
    // SetWon finds the picture by the path Medallion/Icon.
    if (!def.icon.empty())
        AddIcon(AddCard(card, {{0, top}, {168, 168}, def.accent.Lighter(0.35f), 84, def.accent, 0, "Medallion"}),
                def.icon, {}, 108);
    // Under a medallion, which reaches 84 below the top edge, the title's upper edge is at 142 -
    // 48 = 94.
    if (!def.title.empty())
        AddLabel(card, def.title,
                 {.at = {0, top - (def.icon.empty() ? 76 : 142)},
                  .size = {def.size.x - 100, 96},
                  .fontSize = 52,
                  .name = "Title"});
    return {root, card};
}

Button& AddCloseButton(const Panel& panel, const std::string& name, Callback action) {
    // A 600 by 520 card gives (272, 232), so the button, 96 wide, sticks out by 20 at the top and
    // at the right.
    const Vec2 corner = panel.card.Need<Widget>().Size / 2.f - 28.f;
    return AddButton(panel.card, name, {.at = corner, .icon = Icons::kClose, .color = kCoral, .size = 96},
                     std::move(action));
}

Panel AddConfirmPanel(Node& parent, const std::string& name, const std::string& icon, const std::string& question,
                      Choice yes, Choice no) {
    const Panel panel = AddPanel(parent, name, {.size = {580, 440}, .icon = icon, .title = question});
    AddButton(panel.card, no.name, {.at = {-120, -90}, .icon = Icons::kClose, .color = kCoral, .size = 144}, no.action);
    AddButton(panel.card, yes.name, {.at = {120, -90}, .icon = Icons::kYes, .color = kGrass, .size = 144}, yes.action);
    return panel;
}

Panel AddPausePanel(Node& parent, const std::string& name, const PauseDef& def) {
    const Panel panel = AddPanel(parent, name, {.size = {620, 360}, .icon = def.icon, .accent = def.accent});
    AddButton(panel.card, def.home.name, {.at = {-198, -38}, .icon = Icons::kHome, .size = 128}, def.home.action);
    AddButton(panel.card, def.resume.name, {.at = {0, -38}, .icon = Icons::kPlay, .color = kGrass, .size = 180},
              def.resume.action);
    AddButton(panel.card, def.again.name, {.at = {198, -38}, .icon = Icons::kAgain, .color = kSun, .size = 128},
              def.again.action);
    return panel;
}

// PopUp reads the sound and the confetti when it is enabled, so on a panel already showing only
// the icon changes. The title and the accent stay as built.
void ResultPanel::SetWon(bool won) const {
    PopUp& popUp = root.Need<PopUp>();
    popUp.Jingle = won ? Sounds::kWin : Sounds::kLose;
    popUp.Celebrates = won;
    card.Child("Medallion/Icon").Need<Image>().Show(ResultIcon(won));
}

ResultPanel AddResultPanel(Node& parent, const std::string& name, const ResultDef& def) {
    // With two values the card is 630 high: pills at 70 and -30, buttons at -195.
    const float height = 430 + 100 * static_cast<float>(def.values.size());
    ResultPanel panel{AddPanel(parent, name, {{580, height}, ResultIcon(def.won), def.title, def.won ? kGrape : kSky})};
    panel.SetWon(def.won);
    for (const std::string& icon : def.values) {
        const size_t row = panel.values.size();
        panel.values.push_back(AddPill(panel.card, "Value" + std::to_string(row), icon,
                                       {0, height / 2 - 245 - 100 * static_cast<float>(row)}, 320));
    }
    // A button alone sits in the middle; a pair is 240 apart.
    const float apart = def.home.action && def.again.action ? 120 : 0, y = 120 - height / 2;
    if (def.home.action)
        AddButton(panel.card, def.home.name, {.at = {-apart, y}, .icon = Icons::kHome, .size = 144}, def.home.action);
    if (def.again.action)
        AddButton(panel.card, def.again.name, {.at = {apart, y}, .icon = Icons::kAgain, .color = kGrass, .size = 144},
                  def.again.action);
    return panel;
}

} // namespace chirpo
