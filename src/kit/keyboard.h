#pragma once

#include "engine/ui/controls.h"

namespace chirpo {

/// Big letter keys for a text field, for a touch screen with no keys of its own. The tray rises from the bottom edge
/// while its field has the focus, and lifts the field's card out of its way; a physical keyboard still types as well.
///
///     TextField& name = AddTextField(card, "PetName", {0, -60}, 400, "Name");   // comes with its keyboard
///
/// Letters are in the order of the alphabet, as a child learns them. The first letter of each word is a capital.
class OnScreenKeyboard : public Component {
public:
    Ref<TextField> Field;
    /// Its own canvas, inactive while the field has no focus.
    Ref<Node> Tray;
    /// Moved up while the tray is out, when the field would be under it. Put back where it was when the tray goes.
    Ref<Node> Lifted;

    void Press(char32_t letter);
    /// How far `card`, now `raised` above its own place, must rise from that place for the field and as much of the
    /// card as fits to show above the tray; 0 while the tray is away. For a card that moves itself, with `Lifted`
    /// left empty.
    float LiftFor(const Widget& card, float raised = 0) const;

private:
    void OnLateFrame() override;
    void OnDisable() override { Show(false); }
    void Show(bool shown);

    bool shown_ = false;
    float lift_ = 0;
};

/// Gives the field its keyboard, on a canvas of its own beside the field's canvas.
OnScreenKeyboard& AddKeyboard(TextField& field);

} // namespace chirpo
