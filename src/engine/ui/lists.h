#pragma once

#include "engine/ui/controls.h"

namespace chirpo {

/// The centre of cell `index` of `count`, in rows of `columns` from the top left, with the whole grid centred on zero.
Vec2 GridCell(int index, int count, int columns, Vec2 pitch);

/// A window onto the widgets under `Content`, which a finger drags and flings. They may lie anywhere in its space.
class ScrollList : public Control {
public:
    Ref<Node> Content;
    bool Horizontal = false;
    float Margin = 16;

    /// From the top, or the left, of the content.
    void ScrollTo(float offset);
    float Offset() const { return offset_; }
    /// How far it can scroll: 0 when everything fits.
    float Range() const { return Span().second; }
    /// Of a fling or a drag under way, along the list; 0 once it rests.
    float Speed() const { return speed_; }

private:
    void OnCreate() override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const Touch& touch) override;
    void OnDragEnd(const Touch&) override { dragging_ = false; }
    void OnLateFrame() override;
    void OnDisable() override { dragging_ = false; }

    /// Along the list: rightwards, or downwards.
    float Along(Vec2 v) const { return Horizontal ? v.x : -v.y; }
    /// Where the content starts, and how far it can scroll.
    std::pair<float, float> Span() const;

    float offset_ = 0, speed_ = 0, dragged_ = 0;
    bool dragging_ = false;
};

/// One item of a `Carousel`. It shrinks and fades as it leaves the centre.
class CarouselItem : public Component {
public:
    std::string levelName;

    /// `linearValue` is the item's distance from the centre in places; `value` is that, eased and capped at 1.
    virtual void UpdateProgress(float value, float linearValue);
};

/// A row of items that a finger spins and that comes to rest with one in the centre. Tapping an item centres it.
class Carousel : public Control {
public:
    std::vector<Ref<CarouselItem>> Items;
    float Spacing = 220;
    /// With the index of the item that has come to the centre.
    Signal<int> Centred;
    /// With the index of the item that a tap landed on, the centred one too.
    Signal<int> Tapped;
    /// As a finger lands on it, to tap or to spin.
    Signal<> Touched;

    /// -1 without items.
    int CentredIndex() const;
    void GoTo(int index);

private:
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const Touch&) override { Touched.Raise(); }
    void OnClick(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnDragEnd(const Touch&) override;
    void OnFrame() override;

    float place_ = 0, speed_ = 0, dragged_ = 0;
    int target_ = 0, reported_ = 0;
    bool dragging_ = false;
};

} // namespace chirpo
