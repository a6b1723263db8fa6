#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "learning/cognize_props.h"

#include <functional>

namespace chirpo {

/// The 22 cars of the showroom, in the order of `Vehicle_List`.
class VehicleList : public Component {
public:
    enum class Vehicle_List {
        Car_1A,
        Car_2A,
        Car_2B,
        Car_2C,
        Car_3A,
        Car_4A,
        Car_4B,
        Car_4C,
        Car_5A,
        Car_6A,
        Car_6C,
        Car_7A,
        Car_8A,
        Car_8C,
        Car_9A,
        Car_10A,
        Car_10B,
        Car_11A,
        Car_12A,
        Car_13A,
        Car_13B,
        Car_15A,
    };
    static constexpr std::array<const char*, 22> kNames{
        "Car_1A",  "Car_2A",  "Car_2B",  "Car_2C",  "Car_3A",  "Car_4A", "Car_4B", "Car_4C",
        "Car_5A",  "Car_6A",  "Car_6C",  "Car_7A",  "Car_8A",  "Car_8C", "Car_9A", "Car_10A",
        "Car_10B", "Car_11A", "Car_12A", "Car_13A", "Car_13B", "Car_15A"};

    static inline Ref<VehicleList> Instance;
    /// "Cars/" and the name, or empty where that model is missing.
    std::vector<std::string> playerCars;

private:
    void OnCreate() override;
};

/// One car at a time on a turntable; the arrows step through them, and Back returns to the room that opened it.
class Showroom : public Component {
public:
    static inline Ref<Showroom> Instance;

    std::vector<std::string> playerCars;
    int carIndex = 0;
    Ref<Node> spawnTransform;
    Ref<Node> currentCar;
    /// Builds one car, with its `CognizeProps`, as a child of the spawn point.
    std::function<Node&(Node& spawn, const std::string& model)> MakeCar;

    void positiveCarIndex() { Step(1); }
    void negativeCarIndex() { Step(-1); }
    void GoToLivingRoom();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void Step(int step);
    void Show();
};

/// The showroom's lamps drift from colour to colour, a new one every three seconds.
class LightsShowroom : public Component {
public:
    /// The lamps whose finish "Glow" takes the colour.
    Ref<Node> illuminMaterial;
    Ref<Node> lightsMain;
    /// Takes a share of the colour into the scene's light.
    Ref<Environment> parentLights;
    float red = 1, green = 1, blue = 1;

    Color Shown() const { return colour_; }

private:
    void OnStart() override;
    void OnFrame() override;

    Color colour_ = kWhite;
    Color ambient_;
};

/// Turns slowly round its target by itself.
class OrbitCamera : public Component {
public:
    Ref<Node> target;
    float distance = 10, xSpeed = 5, ySpeed = 120, yMinLimit = -20, yMaxLimit = 80;
    float x = 0, y = 0, smoothX = 0, smoothY = 0;

private:
    void OnStart() override;
    void OnLateFrame() override;
};

} // namespace chirpo

namespace chirpo {

/// What the card scenes' way back does: the room stored under "PreviousScene", or the living room when none is.
void ReturnToPreviousScene();

/// The weather set: five kinds of weather, each with its card, stepped through with two arrows.
class CognizeWeather : public Component {
public:
    Ref<Node> ItemSelectPanel, BackButton;
    /// Switches the scene's sky; may be left out.
    std::function<void(int kind)> weatherCol;
    /// One for each kind: sun, clouds, rain, thunderstorm, snow.
    std::array<Ref<CognizeProps>, 5> Props;
    int CurrentWeatherIndex = 1;

    void positiveCarIndex() { Step(1); }
    void negativeCarIndex() { Step(-1); }
    void BackToSelect();

private:
    void OnStart() override;
    void Step(int step);
};

} // namespace chirpo
