/*
 * Places items in a grid, a scrolling list or a carousel. Both moving kinds collect the finger's
 * movement in `dragged_` as touches arrive and apply it once a frame, where they also smooth the
 * speed that carries on after release. The list coasts freely and springs back from its ends,
 * while the carousel always heads for a whole item.
 */
#include "engine/ui/lists.h"

#include "engine/time/time.h"

namespace chirpo {
namespace {

/// A fling coasts as far as it would go in this many seconds.
constexpr float kCoast = 0.2f;
constexpr float kSettleSeconds = 0.11f;
/// Past either end, a list follows the finger by this share.
constexpr float kStretch = 0.35f;

float Smoothed(float speed, float moved) { return Lerp(speed, moved / Time::UnscaledDelta(), 0.4f); }

} // namespace

Vec2 GridCell(int index, int count, int columns, Vec2 pitch) {
    const int rows = (count + columns - 1) / columns, row = index / columns;
    // A short last row is centred by its own count. With 5 items in 3 columns and a pitch of 100,
    // item 3 lands at (-50, -50) and item 4 at (50, -50).
    const int inRow = std::min(columns, count - row * columns);
    return Vec2(2 * (index % columns) - inRow + 1, rows - 1 - 2 * row) * pitch / 2.f;
}

void ScrollList::OnCreate() {
    Control::OnCreate();
    Area().Clips = true;
}

// Gives where the items begin and how far they can scroll: 900 of items in an area of 600 gives
// 300. Hidden children take no room.
std::pair<float, float> ScrollList::Span() const {
    float first = 1e9f, last = -1e9f;
    for (const Node* item : Content->Children()) {
        const Widget* widget = item->Get<Widget>();
        if (!widget || !item->IsActiveSelf()) continue;
        const float centre = Along(item->LocalPosition()), reach = std::abs(Along(widget->Size)) / 2 + Margin;
        first = std::min(first, centre - reach);
        last = std::max(last, centre + reach);
    }
    if (first > last) return {0, 0};
    return {first, std::max(0.f, last - first - std::abs(Along(Area().Size)))};
}

void ScrollList::ScrollTo(float offset) {
    offset_ = Clamp(offset, 0, Span().second);
    // Otherwise a fling still under way would carry the list on from the new place.
    speed_ = 0;
}

void ScrollList::OnDrag(const Touch& touch) {
    dragging_ = true;
    dragged_ -= Along(touch.delta);
}

void ScrollList::OnLateFrame() {
    const auto [start, range] = Span();
    const float beyond = offset_ - Clamp(offset_, 0, range), seconds = Time::UnscaledDelta();
    // Needs `dragged_` before it is emptied below. Once released, a speed of 1000 coasts about
    // 200.
    if (dragging_) speed_ = Smoothed(speed_, dragged_);
    else if (beyond != 0) offset_ = SmoothDamp(offset_, offset_ - beyond, speed_, kSettleSeconds, seconds);
    else offset_ += (speed_ *= std::exp(-seconds / kCoast)) * seconds;
    offset_ += std::exchange(dragged_, 0) * (beyond != 0 ? kStretch : 1);
    // At offset 0 the first item's edge meets the area's: with an area of 600 and a start of -50,
    // the shift is -250.
    const float shift = -std::abs(Along(Area().Size)) / 2 - start - offset_;
    Content->SetLocalPosition(Horizontal ? Vec3(shift, 0, 0) : Vec3(0, -shift, 0));
}

void CarouselItem::UpdateProgress(float value, float linearValue) {
    Self().SetScale(Lerp(1, 0.66f, value));
    // `value` levels off one item away from the middle, so the fade goes by `linearValue`, which
    // keeps growing.
    Self().Need<Widget>().Opacity = SmoothStep(2.6f, 1.8f, linearValue);
}

int Carousel::CentredIndex() const {
    // The order of the limits matters when there are no items: this gives -1, while `GoTo` settles
    // on 0.
    return std::min(std::max(RoundToInt(place_), 0), static_cast<int>(Items.size()) - 1);
}

void Carousel::GoTo(int index) { target_ = std::max(std::min(index, static_cast<int>(Items.size()) - 1), 0); }

void Carousel::OnClick(const Touch& touch) {
    const int index = RoundToInt(place_ + Self().ToLocal({touch.position, 0}).x / Spacing);
    GoTo(index);
    // A tap beyond the last item still moves there but reports nothing.
    if (index >= 0 && index < std::ssize(Items)) Tapped.Raise(index);
}

void Carousel::OnDrag(const Touch& touch) {
    dragging_ = true;
    dragged_ -= touch.delta.x / Spacing;
}

void Carousel::OnDragEnd(const Touch&) {
    dragging_ = false;
    // At 5 items a second, a flick aims one item further on.
    GoTo(RoundToInt(place_ + speed_ * kCoast));
}

void Carousel::OnFrame() {
    if (dragging_) speed_ = Smoothed(speed_, dragged_);
    else place_ = SmoothDamp(place_, static_cast<float>(target_), speed_, kSettleSeconds, Time::UnscaledDelta());
    place_ = Clamp(place_ + std::exchange(dragged_, 0), -kStretch, static_cast<float>(Items.size()) - 1 + kStretch);
    for (size_t i = 0; i < Items.size(); ++i) {
        const float away = static_cast<float>(i) - place_;
        Items[i]->Self().SetLocalPosition({away * Spacing, 0, 0});
        Items[i]->UpdateProgress(SmoothStep(0, 1, std::abs(away)), std::abs(away));
    }
    // Comes after the items are placed, so listeners find them where they belong, and is raised
    // once per change.
    if (std::exchange(reported_, CentredIndex()) != CentredIndex()) Centred.Raise(reported_);
}

} // namespace chirpo
