#pragma once

#include "engine/math/math.h"

#include <string>
#include <vector>

/// A race course as a short description, and everything that is derived from it: the centre line, the road's edges,
/// the start grid, the checkpoints (which are also the poses that a car respawns at) and the robots' way points.
///
///     const TrackDef& def = *FindTrack("Map1_Level1");
///     Track track(def);
///     for (const Pose& checkpoint : track.Checkpoints()) ...
///
/// Pure arithmetic: the race scene builds its road, walls and triggers from it.
namespace chirpo::Racing {

/// The four looks, each with its own ground, scenery and sky.
enum class Scenery { Meadow, Beach, Snow, NightTown };

/// Which race camera the scene starts with; the others follow in turn.
enum class FirstCamera { ThirdPerson, Isometric, Parallel };

/// Something on the road, at a share of the way along it.
struct Zone {
    enum Kind { SpeedBoost, JumpBoost, LoopZone };
    Kind kind;
    float at;
    /// Along the road, in units.
    float length = 6;
};

struct TrackDef {
    /// The race scene's name: the map's prefix and the level's name.
    std::string scene;
    /// The robots' full throttle: gentle on a map's first level, so that a stock car can win it.
    float robotPace = 1;
    Scenery look;
    /// The centre line's corners, in x and z, in the order driven. A closed course joins the last to the first.
    std::vector<Vec2> corners;
    bool closed = true;
    int laps = 3;
    float width = 11;
    int robots = 3;
    /// Zero for no time limit.
    int raceTime = 0;
    FirstCamera camera = FirstCamera::ThirdPerson;
    std::vector<Zone> zones;
    /// A hill that the road climbs and falls, at a share of the way along it.
    float hillAt = -1, hillHeight = 0, hillLength = 0;
};

/// Every race track of the game.
const std::vector<TrackDef>& Tracks();
const TrackDef* FindTrack(const std::string& scene);

/// A place on the course and the way it faces, level unless the road climbs.
struct Pose {
    Vec3 position;
    Vec3 forward;
    Vec3 right() const { return Normalized(Cross(kUp, forward)); }
    float Heading() const { return Degrees(std::atan2(forward.x, forward.z)); }
};

class Track {
public:
    /// Between samples of the centre line.
    static constexpr float kStep = 3;
    static constexpr float kCheckpointGap = 24;
    static constexpr float kWaypointGap = 6;
    /// Grass between the road's edge and the wall, on each side.
    static constexpr float kVerge = 2.5f;

    explicit Track(const TrackDef& def);

    const TrackDef& Def() const { return def_; }
    /// The centre line, every `kStep` or so; a closed course does not repeat its first sample.
    const std::vector<Pose>& Samples() const { return samples_; }
    float Length() const { return length_; }
    /// The sample nearest a share of the way along.
    int SampleAt(float share) const;

    /// The start line is at sample 0; cars stand behind it in pairs, robots at the front.
    std::vector<Vec3> Grid(int cars) const;
    /// Crossed in order; on a closed course the last is the start line, so a lap ends there.
    std::vector<Pose> Checkpoints() const;
    std::vector<Vec3> Waypoints() const;

private:
    const TrackDef& def_;
    std::vector<Pose> samples_;
    float length_ = 0;
};

} // namespace chirpo::Racing
