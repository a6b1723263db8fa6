// The shot-count pop-ups of the bubble game.
#include "bubble/board/shot_pops.h"

#include "bubble/board/constants.h"
#include "bubble/board/decor.h"
#include "engine/base/log.h"
#include "engine/time/tween.h"

#include <charconv>

namespace chirpo::BubbleShooter {

void RefillAfterBonus(BubbleManager& game) {
    if (!game._shooter) game.LoadShooterBubble();
    else if (!game._next) game.DealNext();
    game.Changed.Raise();
}

void EditPopNumber::OnStart() {
    int number = 0;
    const std::string& text = label->Text;
    // Text that does not start with a number leaves 0, and the pop-up still flies, for 0.8 s. "-3"
    // parses, but a leading plus sign would not.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{})
        D::warn("shot pop-up {}: \"{}\" is not a number", Self().Name, text);
    time = DurationFor(number);
    Node& node = Self();
    const Vec3 from = node.LocalPosition();
    // The midpoint lifted by 160 bends the flight: from y 100 to y 900 it passes through 660.
    const Vec3 over = (from + to) * 0.5f + Vec3{0, 160, 0};
    Tween::Path(node, {from, over, to}, time, {.local = true});
    Tween::Scale(node, 2, 0.6f).With(Ease::InOutSine).Then([this, &node, number] {
        // Shrinking takes what the 0.6 s swell leaves, 0.4 s for a 3 and 0.2 s otherwise, so it
        // ends with the flight. The floor keeps the duration above zero.
        Tween::Scale(node, 0.3f, std::max(time - 0.6f, 0.01f)).With(Ease::InOutSine).Then([this, number] {
            // A plus-three that finds the shots where it left them had found the launcher dry.
            if (number == 3 && CommonDataBubble::current_bull_number == 3) RefillAfterBonus(*game);
            Arrive();
        });
    });
}

void EditPopNumber::Arrive() {
    game->Changed.Raise();
    Self().Destroy();
}

void NumberChick::setNumber() {
    // Read before the count goes up, since afterwards an empty launcher could no longer be told
    // from a loaded one.
    const bool dry = CommonDataBubble::current_bull_number == 0;
    CommonDataBubble::current_bull_number = *CommonDataBubble::current_bull_number + 1;
    if (dry) RefillAfterBonus(*game);
    game->Changed.Raise();
    Self().Destroy(0.1f);
}

} // namespace chirpo::BubbleShooter
