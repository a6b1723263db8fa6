#pragma once

#include "engine/ui/grid_layout.h"

namespace chirpo {

/// Puts a container at an edge of the screen's safe area. The container's parent stands at the screen's centre.
class UIPosition : public Component {
public:
    enum class UIType { Widget, Canvas };

    UIType CurrentUIType = UIType::Widget;
    float UIWidth = 480, UILandscapeHeight = 480;
    Vec3 Offset;
    /// Goes to the top edge.
    Ref<Node> ContainerWidget;
    /// Goes to the edge that the anchors name: 0 is left or bottom, 1 is right or top.
    Ref<Node> ContainerCanvas;
    Vec2 AnchorMin{0.5f}, AnchorMax{0.5f};
    bool IsBannerAdapt = false;
    bool IsUpdate = false;
    Vec3 SetVec;

    void SetWidget();
    void SetCanvas();

private:
    void OnStart() override { CurrentUIType == UIType::Canvas ? SetCanvas() : SetWidget(); }
    void OnFrame() override { IsUpdate ? SetCanvas() : SetEnabled(false); }
    Vec2 InPortrait() const;
    Vec2 InLandscape() const;
};

/// Starts a grid below the screen's unsafe strip.
class UIScrollviewPosition : public Component {
public:
    float UIWidth = 480;
    Vec3 Offset;
    Ref<GridLayout> LayoutGroup;

    void SetCanvas();

private:
    void OnStart() override { SetCanvas(); }
};

} // namespace chirpo
