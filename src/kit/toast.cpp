#include "kit/toast.h"

#include "engine/render/screen.h"
#include "engine/time/tween.h"
#include "kit/widgets.h"
#include "platform/desktop.h"

namespace chirpo {

Node& AddToasts(Node& parent) {
    Node& canvas = AddCanvas(parent, "Toasts", kToastOrder);
    Image& toast = AddBox(canvas, {.color = kInk.WithAlpha(0.92f), .radius = 40, .name = "Toast"});
    Label& label = AddLabel(toast.Self(), "", {.fontSize = 30, .color = kCream});
    toast.Self().SetActive(false);
    Desktop::Toasted.Add(&canvas, [&toast, &label](const std::string& text) {
        Node& node = toast.Self();
        label.Text = text;
        label.Size = glm::min(label.Measure(580), Vec2(580, 260)) + 2.f;
        toast.Size = label.Size + Vec2(72, 44);
        toast.Opacity = 1;
        node.SetLocalPosition({Screen::Size().x / 2, 300, 0});
        node.SetActive(true);
        Tween::KillAll(node);
        Tween::Value(node, toast.Opacity, 0, 0.4f).Delay(3.5f).Unscaled().Then([&node] { node.SetActive(false); });
    });
    return canvas;
}

} // namespace chirpo
