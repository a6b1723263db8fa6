#pragma once

#include "core/care/player_reaction.h"
#include "engine/anim/animator.h"
#include "engine/anim/ik.h"
#include "engine/render/model.h"
#include "engine/scene/scenes.h"

// The steps of a meal are timers, which run on in a hidden room: leaving the kitchen in the middle of one neither
// empties the table nor blocks it for good.
namespace chirpo {

class AimBoxing;

/// One place on a shelf, which offers a random food. The slots of a shelf share a parent.
class ProductFood : public Component {
public:
    /// Each builds a node with a `ClickFoodTrigger` and a `DelayRemoveFood`.
    std::vector<Template> foodlist;
    /// What a tap on the food runs, unless `IsCanMove` makes it fly to `move_target`.
    Ref<PLayerReactionCollection> clickreactioncollection;
    Ref<Node> move_target;
    bool IsCanMove = false;
    Vec3 ItemPos{0, 0, 0.11f};
    bool Is_Can_Eat_Food = true;

    void ProductFoodNow();
    /// Clears `Is_Can_Eat_Food` while the hand is busy.
    void WaitEatFood();
    void StartWaitEatFood() { WaitEatFood(); }

private:
    void OnStart() override;
};

/// The collider at the pet's mouth: it eats what is brought to it, and refills the shelf.
class MouseZoon : public Component {
public:
    std::vector<Ref<ProductFood>> productfoods;
    SoundPtr _eat_food;
    Ref<SkinnedMesh> playerRender;
    Ref<Animator> playerEatAni;
    /// The blend shape of the open mouth.
    int mouseIndex = 8;
    /// By default the first of the scene.
    Ref<SoundSource> audiosource;
    Ref<AimIk> AimIKSet;
    Vec3 StartRotate{0, -90, 0};
    /// What the head aims at, and its local position at rest.
    Ref<AimBoxing> AimControl;
    Vec3 AimSetPos;
    Signal<> Ate;

    /// Between these the pet watches the target.
    void MoveBegin(Node& target);
    void MoveEnd();
    /// The pet eats one food. Removing it is up to the caller.
    void OnPickUp();

private:
    void OnCreate() override;
    void OnStart() override;
    void Refill();
};

/// Removes a food a while after a hand has picked it up. The hand lets go by itself once the food is gone.
class DelayRemoveFood : public Component {
public:
    float resetDelay = 1.2f;

    void OnPickUp();

private:
    void OnCreate() override { Handle("OnPickUp", &DelayRemoveFood::OnPickUp); }
};

} // namespace chirpo
