/*
 * Keeps one hidden box and refills it for each toasted message, so a new message replaces the one
 * on show and none wait in a queue. The handler fits the box to its words and picture, shows it,
 * then fades and hides it on unscaled time, which runs on through a stopped game.
 */
#include "kit/toast.h"

#include "engine/render/screen.h"
#include "engine/time/tween.h"
#include "kit/widgets.h"
#include "platform/desktop.h"

namespace chirpo {

Node& AddToasts(Node& parent) {
    Node& canvas = AddCanvas(parent, "Toasts", kToastOrder);
    constexpr float kPicture = 72, kGap = 16;
    Image& toast = AddBox(canvas, {.color = kInk.WithAlpha(0.92f), .radius = 40, .name = "Toast"});
    Label& label = AddLabel(toast.Self(), "", {.fontSize = 30, .color = kCream});
    Image& picture = AddIcon(toast.Self(), "", {}, kPicture);
    toast.Self().SetActive(false);
    // The picture stands before the words and says the same.
    Desktop::Toasted.Add(&canvas, [&toast, &label, &picture](const Desktop::Toast& shown) {
        Node& node = toast.Self();
        label.Text = shown.text;
        label.Size = glm::min(label.Measure(500), Vec2(500, 260)) + 2.f;
        const bool pictured = !shown.picture.empty();
        picture.Self().SetActive(pictured);
        if (pictured) picture.Show(shown.picture);
        const float room = pictured ? kPicture + kGap : 0;
        toast.Size = Vec2(label.Size.x + room, std::max(label.Size.y, pictured ? kPicture : 0.f)) + Vec2(72, 44);
        // Centres picture and words as a pair: with a label 300 wide the box is 460, the picture
        // spans -194 to -122 and the words -106 to 194, which leaves 36 at both ends.
        label.Self().SetLocalPosition({room / 2, 0, 0});
        picture.Self().SetLocalPosition({-toast.Size.x / 2 + 36 + kPicture / 2, 0, 0});
        toast.Opacity = 1;
        node.SetLocalPosition({Screen::Size().x / 2, 300, 0});
        node.SetActive(true);
        // Stops the fade of an earlier message, which would otherwise hide this one too soon.
        Tween::KillAll(node);
        Tween::Value(node, toast.Opacity, 0, 0.4f).Delay(3.5f).Unscaled().Then([&node] { node.SetActive(false); });
    });
    return canvas;
}

} // namespace chirpo
