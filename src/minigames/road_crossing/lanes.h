#pragma once

#include "engine/math/color.h"
#include "minigames/road_crossing/types.h"

/// The strip's scene data: the kinds of lane with their weights, what drops on them, and the finish.
namespace chirpo::RoadCrossing {

/// Cells with |z| up to this may be stood on; the side walls stand just beyond.
constexpr float kPlayHalf = 4.5f;
/// The trees of a meadow never stand nearer the middle than this, so that each row has a way through it.
constexpr int kTreesFrom = 3;

std::vector<Types::Lane> Lanes();
/// Coins, and the three power-ups in the order of the controller's.
std::vector<Types::ObjectDrop> Drops();
Node& FinishLane(Node& parent);

/// A burst of sparkles and a sound where it is made; then it goes.
class Burst : public Component {
public:
    Color color;
    float size = 1;
    std::string sound;

private:
    void OnStart() override;
};
Node& AddBurst(Node& parent, Color color, float size, const std::string& sound, float lasts = 1.2f);
Template BurstOf(Color color, float size, std::string sound = {});

} // namespace chirpo::RoadCrossing
