#pragma once

#include "engine/anim/animator.h"
#include "engine/base/per_run.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

/// The road of Snack Run and what moves along it. Everything lives in the road's plane, in units where the lanes lie 45
/// apart, and travels in a straight line from its start S to its end, as a rule (−S.x, S.y − 82): across the screen,
/// and down its slant.
///
/// Lanes are 0, 1 and 2 from the top; an object knows its lane from the digit at index 10 of its lane's name
/// ("Road Lane 1").
namespace chirpo::Snackrun {

constexpr float kLaneGap = 45, kRoadDrop = 82;
/// Where a lane's name carries its digit, and a layer of roadside props its own.
constexpr size_t kLaneDigit = 10, kLayerDigit = 7;

/// The lane digit of the lane object above `node`, or -1.
int LaneOf(const Node& node);
/// The digit at `index` of a name, or -1.
int DigitAt(const std::string& name, size_t index);

/// Something that travels from its start to its end while `journey` runs from 0 to 1.
class RoadObject : public Component {
public:
    float journey = 0;
    Vec2 startPos, endPos;

    /// Progress per second at the current road speed.
    virtual float Rate() const;
    /// Where it starts again after its trip, and where that trip ends.
    virtual Vec2 EndOf(Vec2 start) const { return {-start.x, start.y - kRoadDrop}; }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    /// Its trip is over: by default it is put away for the next wave.
    virtual void Arrived();
    /// Sets the node on its line.
    void Place();

    /// Its first start and end, to which a pushed object returns.
    Vec2 defaultStart, defaultEnd;
    bool pushed = false;
    /// Knocked up and to the left by a boosting car.
    void Push();
    bool SameLaneAsCar() const;
};

/// A coin or a boost: taken once, in the car's lane, when the car is on the road.
class Pickup : public RoadObject {
public:
    enum Kind { Coin, Boost };
    Kind kind = Coin;
    bool entered = false;

private:
    void OnEnable() override { entered = false; }
    void Arrived() override;
    void OnTriggerStay(Collider& other) override;
};

/// A trap: the car crashes on it unless it jumps it or boosts through it.
class Trap : public RoadObject {
public:
    bool entered = false;
    float Rate() const override;

private:
    void OnEnable() override { entered = false; }
    void Arrived() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

/// A slower vehicle of the traffic, which counts a pass when it reaches the "Road".
class Traffic : public RoadObject {
public:
    /// Its own speed: it falls behind the car by the difference.
    float speed = 5;
    Ref<Node> body, smokes;
    std::string normal, crashed;

    float Rate() const override;

private:
    void OnCreate() override;
    void Arrived() override;
    void OnTriggerEnter(Collider& other) override;
    /// Dented, smoking, and out of "Idle".
    void ShowCrashed();

    float ownSpeed = 0;
};

/// A roadside prop; a large one travels further, more slowly.
class Environment : public RoadObject {
public:
    bool large = false;
    float Rate() const override;
    Vec2 EndOf(Vec2 start) const override { return {-start.x, start.y - (large ? 106 : kRoadDrop)}; }

private:
    void OnTriggerExit(Collider& other) override;
};

/// A road marking: it jumps back to its start and goes on, and starts the next marking as it passes the middle.
class Line : public RoadObject {
public:
    static inline PerRun<bool> started = false;

    float Rate() const override;
    Vec2 EndOf(Vec2 start) const override { return {-start.x, start.y - 125.36f}; }

private:
    void OnEnable() override { started = true; }
    void OnFrame() override;
    void Arrived() override { journey = 0; }
};

/// A gust of wind, at a new height each time it blows.
class Wind : public RoadObject {
public:
    float Rate() const override;

private:
    void OnEnable() override;
    void Arrived() override;
};

} // namespace chirpo::Snackrun
