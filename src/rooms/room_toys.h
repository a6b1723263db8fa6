#pragma once

#include "engine/anim/animator.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/scenes.h"

/// Small props that act on a tap or when their room starts, rather than on the pet's big actions.
namespace chirpo {

/// A stone that wobbles when pressed, unless it is wobbling already.
class StoneMove : public Component {
public:
    /// Its clip "play", started by the trigger "Play".
    Ref<Animator> Ani;

private:
    void OnCreate() override;
    void OnPress();
};

/// A food pot that the pet eats from: one random food at a time, refilled a second after each meal.
class EatFood : public Component {
public:
    Ref<Animator> PlayerAni;
    Ref<Node> FoodPots;
    /// At least three.
    std::vector<Template> Food;
    bool IsEatFood = false;
    Ref<Node> TempFood;

    void ClickPots();
    void CloneFood();
    void EatEnd();

private:
    void OnStart() override;
};

class BoxControler;

/// One box of a pile; a knock sends it flying and has the pile rebuild itself.
class BoxTrriger : public Component {
public:
    Ref<Body> rigid;
    Ref<BoxControler> boxcontroller;

    void GiveBoxForce();

private:
    void OnStart() override;
};

/// A pile of boxes that puts itself back together 4.5 seconds after the last knock.
class BoxControler : public Component {
public:
    std::vector<Ref<BoxTrriger>> boxtrrigers;
    std::vector<Vec3> boxtrrigers_transform_pos;
    std::vector<Quat> boxtrrigers_transform_qu;

    void ResetPosition();

private:
    void OnStart() override;
    Routine Rebuild();
    RoutineId rebuilding_ = 0;
};

/// Puts one of the showroom's cars into the room, as a toy that opens a scene.
class RandomLoadCar : public Component {
public:
    std::string SceneNameSet;
    Ref<Node> spawnTransform;
    /// Builds a car's model under a parent, or nothing when it is missing.
    std::function<Node*(Node& parent, const std::string& model)> MakeCar;

private:
    void OnStart() override;
};

} // namespace chirpo
