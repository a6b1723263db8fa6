/*
 * Places interface parts clear of the unsafe strip and the ad banner, whatever the screen's shape.
 * Pixels are first turned into interface units by fixing the width in portrait or the height in
 * landscape. Positions are then measured from the screen's centre by way of the anchors.
 */
#include "core/ui/ui_position.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/render/screen.h"

namespace chirpo {
namespace {

/// Of a side of the screen that is this many pixels long.
float UnsafeShare(float pixels) { return (pixels - PlayerPrefsKey::SafeArea->height) / pixels; }
float HeightInUnits(float uiWidth) { return Screen::Size().y / (Screen::Size().x / uiWidth); }
// On a 1080 by 2400 screen with a safe height of 2250 and a `uiWidth` of 720, the height is 1600
// units, the strip 100 and the safe top 700.
float UnsafeStrip(float uiWidth) { return HeightInUnits(uiWidth) * UnsafeShare(Screen::Size().y); }
float SafeTop(float uiWidth) { return HeightInUnits(uiWidth) / 2 - UnsafeStrip(uiWidth); }

/// -1, 0 or 1 for anchors at the low edge, the middle or the high edge.
std::optional<float> EdgeOf(float min, float max) {
    if (min == 0 && max == 0) return -1;
    // Stretched anchors count as the middle. Anchors that fit no case give no edge, and the
    // callers then use 0 for that axis and drop the offset.
    if ((min == 0 && max == 1) || min == 0.5f) return 0;
    return min == 1 ? std::optional(1.f) : std::nullopt;
}

} // namespace

void UIPosition::SetWidget() {
    const float banner = IsBannerAdapt ? *PlayerPrefsKey::BannerHeight : 0;
    if (ContainerWidget) ContainerWidget->SetLocalPosition(Offset + kUp * (SafeTop(UIWidth) - banner));
}

void UIPosition::SetCanvas() {
    if (!ContainerCanvas) return;
    SetVec = {Screen::Size().x <= Screen::Size().y ? InPortrait() : InLandscape(), Offset.z};
    ContainerCanvas->SetLocalPosition(SetVec);
}

Vec2 UIPosition::InPortrait() const {
    const std::optional<float> side = EdgeOf(AnchorMin.x, AnchorMax.x);
    // Only the bottom edge is told apart; other vertical anchors are measured from the safe top.
    const bool atBottom = EdgeOf(AnchorMin.y, AnchorMax.y) == -1;
    return {side ? Offset.x + *side * UIWidth / 2 : 0,
            Offset.y + (atBottom ? -HeightInUnits(UIWidth) / 2 : SafeTop(UIWidth))};
}

Vec2 UIPosition::InLandscape() const {
    const float width = Screen::Size().x / (Screen::Size().y / UILandscapeHeight);
    const float strip = width * UnsafeShare(Screen::Size().x);
    // The 0 stands in for `AnchorMax.x`, so a low anchor of 0 counts as the left edge even when
    // stretched.
    const std::optional<float> side = EdgeOf(AnchorMin.x, 0), level = EdgeOf(AnchorMin.y, AnchorMax.y);
    return {side ? Offset.x + *side * width / 2 + (side == 1 ? -strip : strip) : 0,
            level ? Offset.y + *level * UILandscapeHeight / 2 : 0};
}

void UIScrollviewPosition::SetCanvas() {
    // A strip of 100 and an offset of 20 give an inset of 220; the cast drops fractions.
    if (LayoutGroup) LayoutGroup->TopInset = static_cast<int>(2 * UnsafeStrip(UIWidth) + Offset.y);
}

} // namespace chirpo
