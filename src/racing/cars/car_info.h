#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The cars of the racing game, what each stat is at every upgrade step, and what the player has bought.
///
///     const CarInfo& car = *FindCar(SelectedCarName());
///     float force = car.EngineForce[StepOf(car, Stat::Speed)].Value;
///
/// The table is data of the game; the garage lists it in this order and robot cars are drawn from it.
namespace chirpo::Racing {

/// A reverse force by pedal amount 0..1, straight between its points.
struct Curve {
    std::vector<float> points{0, 1};

    float Evaluate(float t) const;
};

/// One step of a stat.
struct CarValue {
    float Value = 0;
    /// Racer coins to reach this step from the one before.
    float UpgradeCost = 0;
    /// For brake steps only.
    Curve CurveValue;
};

struct CarInfo {
    /// Also the name of its race model, "vehicles/" + name, and the suffix of its saved keys.
    std::string CarName;
    int CarPrice = 0;
    int RewardExp = 10;
    bool IsFree = false;
    std::vector<CarValue> EngineForce, SteeringSpeed, BackwardForce;
};

/// Where the race models are found by a car's name.
constexpr std::string_view kVehicles = "vehicles/";

enum class Stat { Speed, Handling, Brake };
constexpr Stat kStats[] = {Stat::Speed, Stat::Handling, Stat::Brake};

/// Every car of the game, "Car_1A" first.
const std::vector<CarInfo>& Cars();
/// Null for a name that is no car of the game.
const CarInfo* FindCar(const std::string& name);

const std::vector<CarValue>& StepsOf(const CarInfo& car, Stat stat);
/// "Racer_Speed_", "Racer_Hand_" or "Racer_Brake_".
const char* KeyPrefix(Stat stat);
/// The stored step, clamped to the car's list, so a damaged save cannot reach past it.
int StepOf(const CarInfo& car, Stat stat);
bool IsOwned(const CarInfo& car);

/// "Racer_Select" when it names a car of the game, else "Car_1A".
std::string SelectedCarName();
/// The racing game's own wallet, "Racer_Coin", kept as the coin wallet is.
int RacerCoins();
/// May be negative.
void AddRacerCoins(int coins);

} // namespace chirpo::Racing
