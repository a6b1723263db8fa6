#pragma once

#include "core/pet/player_ani_controller.h"

namespace chirpo {

/// Base of the props that come out for one of the pet's big actions, and go when its time is up or another starts.
class ActionProps : public Component {
public:
    /// By default the pet that is shown.
    Ref<PlayerAniController> Player;
    int CurrentAniType = 4;
    float MoveTime = 10;
    bool IsMove = false;

private:
    void OnStart() override;
    void OnAction(int action);
    void End();

    virtual void Begin() = 0;
    virtual void HideAll() = 0;
};

/// One prop.
class MoveItems : public ActionProps {
public:
    Ref<Node> ChildItem;

private:
    void Begin() override { ChildItem->SetActive(true); }
    void HideAll() override { ChildItem->SetActive(false); }
};

/// One prop that turns into another after `ShowItemTime`.
class MoveItems2 : public ActionProps {
public:
    Ref<Node> ChildItem, ChildItem2;
    float ShowItemTime = 5;

private:
    void Begin() override;
    void HideAll() override;
};

/// Props that take turns, each from its own time on.
class MoveItems3 : public ActionProps {
public:
    std::vector<Ref<Node>> ChildItems;
    std::vector<float> ShowItemsTime;

private:
    void Begin() override;
    void HideAll() override;
};

} // namespace chirpo
