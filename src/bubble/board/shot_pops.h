#pragma once

#include "bubble/board/bubble_manager.h"

/// The pop-ups that change the shots left: the "3" of a shots-plus-three bubble and the "-3" of a shots-minus-three
/// bubble rise from the board, swell, and shrink into the shots counter; and the one-shot bonus of an animation's
/// event. A pop-up is a label with an `EditPopNumber`, on the screen's canvas:
///
///     game.PopShotNumber(cellPosition, false);   // "3", made by the scene's `popNumPrefab`
///
/// When a plus-three arrives on a launcher that had run dry, it loads the next shot, so the level goes on.
namespace chirpo::BubbleShooter {

class EditPopNumber : public Component {
public:
    Ref<BubbleManager> game;
    Ref<Label> label;
    /// Where the pop-up flies to, in its parent's units: the shots counter.
    Vec3 to;
    float time = 0.8f;

    /// The pop-up's seconds for its number: a second for a 3, less for any other.
    static float DurationFor(int number) { return number == 3 ? 1 : 0.8f; }

private:
    void OnStart() override;
    void Arrive();
};

class NumberChick : public Component {
public:
    Ref<BubbleManager> game;

    /// One more shot; on a launcher that had run dry, it loads. Then it goes.
    void setNumber();
};

/// What a shot bonus does once it lands: loads the launcher if it was empty, or else deals a next bubble if there is
/// none; then the counter shows the shots.
void RefillAfterBonus(BubbleManager& game);

} // namespace chirpo::BubbleShooter
