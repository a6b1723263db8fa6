#pragma once

#include "kit/widgets.h"

namespace chirpo {

/// A cream card over a dimmed backdrop that swallows presses. Activate `root` to pop it up; it works at time scale 0.
struct Panel {
    /// A canvas of its own, inactive at first.
    Node& root;
    /// Put the contents here, about its centre.
    Node& card;
};

struct PanelDef {
    Vec2 size{600, 520};
    /// Shown on a medallion over the top edge.
    std::string icon;
    std::string title;
    Color accent = kSun;
    /// Off: no backdrop, so the screen behind it stays live, as under an info card.
    bool modal = true;
    /// The card's centre; by default the screen's.
    std::optional<Vec2> at;
};

Panel AddPanel(Node& parent, const std::string& name, const PanelDef& def);
/// In the card's top right corner.
Button& AddCloseButton(const Panel& panel, const std::string& name, Callback action);

/// A button's node name and what it does.
struct Choice {
    std::string name;
    Callback action;
};

/// Asks a question with a green tick and a red cross. Closing it is up to the choices.
Panel AddConfirmPanel(Node& parent, const std::string& name, const std::string& icon, const std::string& question,
                      Choice yes, Choice no);

/// A paused round's panel: home on the left, the big play button in the middle and a fresh round on the right.
struct PauseDef {
    std::string icon;
    Color accent = kSky;
    Choice home, resume, again;
};
Panel AddPausePanel(Node& parent, const std::string& name, const PauseDef& def);

struct ResultDef {
    std::string title = "Well done!";
    /// A win has a fanfare and confetti; a loss is gentle.
    bool won = true;
    /// One pill for each icon, such as the score and the coins.
    std::vector<std::string> values;
    /// Either may be left out.
    Choice again, home;
};

struct ResultPanel : Panel {
    std::vector<Ref<Label>> values;

    /// For a panel that serves both outcomes: call it before the panel shows.
    void SetWon(bool won) const;
};

ResultPanel AddResultPanel(Node& parent, const std::string& name, const ResultDef& def);

} // namespace chirpo
