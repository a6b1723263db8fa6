/*
 * Builds the cars of the game from a fixed table and joins them with what the player's prefs hold.
 * Each row grows into a car with a list of steps per stat, made once on first use and shared by
 * reference from then on. Lookups give pointers into that one list, while the step, the ownership
 * and the selection are read from prefs on each call, so a change made there shows at the next
 * call.
 */
#include "racing/cars/car_info.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/math/math.h"
#include "platform/prefs.h"

#include <algorithm>

namespace chirpo::Racing {
namespace {

constexpr const char* kFirstCar = "Car_1A";
constexpr const char* kRacerCoins = "Racer_Coin";

/// A car's stats at their base step, what each step adds, and what the steps cost.
struct Row {
    const char* name;
    int price;
    bool free;
    float engine, engineStep;
    float steering, steeringStep;
    float brake, brakeStep;
    float firstCost;
};

/// Dearer cars start stronger; every car has four steps of each stat, and the robots take the third or the fourth.
constexpr Row kRows[] = {
    {"Car_1A", 0, true, 430, 45, 3200, 350, 0.30f, 0.06f, 40},
    {"Car_1B", 0, true, 440, 45, 3000, 350, 0.32f, 0.06f, 40},
    {"Car_2A", 250, false, 470, 50, 3500, 400, 0.34f, 0.06f, 60},
    {"Car_2B", 400, false, 490, 50, 3700, 400, 0.36f, 0.06f, 70},
    {"Car_3A", 700, false, 520, 55, 4000, 450, 0.38f, 0.06f, 90},
    {"Car_3B", 1000, false, 550, 60, 4300, 500, 0.40f, 0.05f, 110},
};
constexpr int kSteps = 4;

// Value and cost both rise in a straight line, and step 0 costs nothing. Car_1A's engine gives
// 430, 475, 520 and 565, at 0, 40, 80 and 120 coins.
std::vector<CarValue> Steps(float base, float step, float firstCost, bool curve) {
    std::vector<CarValue> steps;
    for (int i = 0; i < kSteps; ++i) {
        CarValue value{.Value = base + step * static_cast<float>(i),
                       .UpgradeCost = i == 0 ? 0 : firstCost * static_cast<float>(i)};
        // Two points make the force proportional to the pedal, so half a pedal gives half of
        // Value.
        if (curve) value.CurveValue.points = {0, value.Value};
        steps.push_back(value);
    }
    return steps;
}

// The row's cost is the engine's; handling costs 0.8 of it and brakes half. Car_1A's second step
// is thus 40, 32 or 20 coins.
std::vector<CarInfo> MakeCars() {
    std::vector<CarInfo> cars;
    for (const Row& row : kRows)
        cars.push_back({.CarName = row.name,
                        .CarPrice = row.price,
                        .IsFree = row.free,
                        .EngineForce = Steps(row.engine, row.engineStep, row.firstCost, false),
                        .SteeringSpeed = Steps(row.steering, row.steeringStep, row.firstCost * 0.8f, false),
                        .BackwardForce = Steps(row.brake, row.brakeStep, row.firstCost * 0.5f, true)});
    return cars;
}

} // namespace

float Curve::Evaluate(float t) const {
    if (points.empty()) return 0;
    if (points.size() == 1) return points.front();
    // Places t on the segments: with three points, 0.75 becomes 1.5, halfway between the second
    // and the third. The early returns keep size() - 2 from wrapping below zero.
    const float at = Clamp01(t) * static_cast<float>(points.size() - 1);
    // At t = 1 the index would be the last point, which has no right neighbour; the cap uses the
    // last segment with a fraction of 1.
    const size_t low = std::min(static_cast<size_t>(at), points.size() - 2);
    return Lerp(points[low], points[low + 1], at - static_cast<float>(low));
}

const std::vector<CarInfo>& Cars() {
    // The list is const and lives until the program ends, so pointers from FindCar stay good.
    static const std::vector<CarInfo> cars = MakeCars();
    return cars;
}

const CarInfo* FindCar(const std::string& name) {
    for (const CarInfo& car : Cars())
        if (car.CarName == name) return &car;
    return nullptr;
}

const std::vector<CarValue>& StepsOf(const CarInfo& car, Stat stat) {
    switch (stat) {
    case Stat::Speed: return car.EngineForce;
    case Stat::Handling: return car.SteeringSpeed;
    case Stat::Brake: break;
    }
    return car.BackwardForce;
}

const char* KeyPrefix(Stat stat) {
    switch (stat) {
    case Stat::Speed: return "Racer_Speed_";
    case Stat::Handling: return "Racer_Hand_";
    case Stat::Brake: break;
    }
    return "Racer_Brake_";
}

int StepOf(const CarInfo& car, Stat stat) {
    // An empty list gives -1, which the max lifts to 0, as std::clamp needs low <= high. The
    // result is then 0, so callers must still check for an empty list before indexing.
    const int last = static_cast<int>(StepsOf(car, stat).size()) - 1;
    return std::clamp(Prefs::GetInt(KeyPrefix(stat) + car.CarName), 0, std::max(last, 0));
}

bool IsOwned(const CarInfo& car) { return car.IsFree || Prefs::GetInt("Racer_Car_" + car.CarName) != 0; }

std::string SelectedCarName() {
    const std::string stored = Prefs::GetString("Racer_Select", kFirstCar);
    // The fallback is in the table too, so FindCar on the result is not null.
    return FindCar(stored) ? stored : kFirstCar;
}

int RacerCoins() { return PlayerPrefsKey::GetWalletCoins(kRacerCoins); }
void AddRacerCoins(int coins) { PlayerPrefsKey::AddWalletCoins(kRacerCoins, coins); }

} // namespace chirpo::Racing
