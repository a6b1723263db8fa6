/*
 * Holds the table of race courses and turns one entry into a course to drive. The constructor
 * bends a smooth curve through the entry's corners, cuts it into evenly spaced samples, lifts
 * those on the hill and then gives each its heading. The grid, checkpoints and way points are all
 * read from those samples, so a change to their spacing or order shifts them too. A Track refers
 * to its entry rather than copying it, so the entry must outlive it.
 */
#include "racing/race/track.h"

#include <algorithm>

namespace chirpo::Racing {
namespace {

using Z = Zone;

// RacingScenes makes its scenes in this order. What an entry leaves out takes its default from
// TrackDef, such as a width of 11, and the named fields have to keep the order in which TrackDef
// declares them.
std::vector<TrackDef> MakeTracks() {
    std::vector<TrackDef> tracks;
    // The meadow: the first races, gentle and wide.
    tracks.push_back({.scene = "Map1_Level1",
                      .robotPace = 0.7f,
                      .look = Scenery::Meadow,
                      .corners = {{0, -34}, {42, -32}, {62, -8}, {52, 22}, {14, 32}, {-30, 30}, {-60, 8}, {-48, -26}},
                      .laps = 2,
                      .width = 13,
                      .robots = 2,
                      .zones = {{Z::SpeedBoost, 0.45f}}});
    tracks.push_back({.scene = "Map1_Level2",
                      .robotPace = 0.8f,
                      .look = Scenery::Meadow,
                      .corners = {{0, -40}, {50, -42}, {72, -15}, {58, 12}, {70, 38}, {20, 46}, {-45, 38}, {-62, -15}},
                      .laps = 2,
                      .robots = 3,
                      .camera = FirstCamera::Isometric,
                      .zones = {{Z::SpeedBoost, 0.3f}, {Z::SpeedBoost, 0.75f}}});
    // An open course: seven corners give six spans, from {0, -80} to {-20, 140}, and nothing joins
    // the last to the first. The zone's third number cuts its length from the default 6 to 3.
    tracks.push_back({.scene = "Map1_Level3",
                      .robotPace = 0.92f,
                      .look = Scenery::Meadow,
                      .corners = {{0, -80}, {10, -40}, {-15, 0}, {10, 40}, {40, 70}, {20, 110}, {-20, 140}},
                      .closed = false,
                      .robots = 3,
                      .zones = {{Z::JumpBoost, 0.5f, 3}}});
    // The beach: a long coast road, a race against the clock and a dune to climb.
    tracks.push_back({.scene = "Map2_Level1",
                      .robotPace = 0.7f,
                      .look = Scenery::Beach,
                      .corners = {{0, -30}, {50, -30}, {60, 10}, {20, 30}, {-20, 20}, {-55, 25}, {-60, -15}},
                      .laps = 2,
                      .width = 12,
                      .robots = 2,
                      .camera = FirstCamera::Parallel});
    tracks.push_back({.scene = "Map2_Level2",
                      .robotPace = 0.8f,
                      .look = Scenery::Beach,
                      .corners = {{0, -90}, {20, -50}, {0, -10}, {25, 30}, {5, 70}, {25, 110}},
                      .closed = false,
                      .robots = 3,
                      .raceTime = 40,
                      .zones = {{Z::SpeedBoost, 0.25f}, {Z::SpeedBoost, 0.6f}}});
    tracks.push_back({.scene = "Map2_Level3",
                      .robotPace = 0.92f,
                      .look = Scenery::Beach,
                      .corners = {{0, -40}, {45, -45}, {65, 0}, {45, 40}, {0, 45}, {-45, 40}, {-65, 0}, {-45, -40}},
                      .laps = 3,
                      .robots = 3,
                      .camera = FirstCamera::Isometric,
                      .hillAt = 0.5f,
                      .hillHeight = 5,
                      .hillLength = 50});
    // The snow: slippery bends, a jump and a loop of the hill.
    tracks.push_back({.scene = "Map3_Level1",
                      .robotPace = 0.5f,
                      .look = Scenery::Snow,
                      .corners = {{0, -35}, {45, -30}, {55, 5}, {25, 30}, {-25, 30}, {-55, 5}, {-45, -30}},
                      .laps = 2,
                      .width = 13,
                      .robots = 3,
                      .zones = {{Z::SpeedBoost, 0.5f}}});
    tracks.push_back({.scene = "Map3_Level2",
                      .robotPace = 0.92f,
                      .look = Scenery::Snow,
                      .corners = {{0, -100}, {-20, -60}, {10, -20}, {-15, 20}, {15, 60}, {-10, 100}},
                      .closed = false,
                      .robots = 3,
                      .camera = FirstCamera::Parallel,
                      .zones = {{Z::JumpBoost, 0.35f, 3}, {Z::JumpBoost, 0.7f, 3}}});
    // The loop zone and the hill have the same place and length, 0.55 and 40, so change them
    // together.
    tracks.push_back({.scene = "Map3_Level3",
                      .robotPace = 0.8f,
                      .look = Scenery::Snow,
                      .corners = {{0, -45}, {55, -40}, {72, 5}, {48, 28}, {52, 52}, {-10, 58}, {-65, 30}, {-55, -30}},
                      .laps = 3,
                      .robots = 4,
                      .zones = {{Z::LoopZone, 0.55f, 40}},
                      .hillAt = 0.55f,
                      .hillHeight = 6,
                      .hillLength = 40});
    // The town at night: tight streets and the clock.
    tracks.push_back({.scene = "Map4_Level1",
                      .robotPace = 0.6f,
                      .look = Scenery::NightTown,
                      .corners = {{0, -42}, {42, -40}, {48, -4}, {66, 6}, {62, 40}, {0, 44}, {-42, 40}, {-44, -36}},
                      .laps = 2,
                      .width = 12,
                      .robots = 3,
                      .camera = FirstCamera::Isometric});
    tracks.push_back({.scene = "Map4_Level2",
                      .robotPace = 0.8f,
                      .look = Scenery::NightTown,
                      .corners = {{0, -40}, {45, -40}, {45, 0}, {0, 0}, {0, 40}, {-45, 40}, {-45, -40}},
                      .laps = 2,
                      .robots = 3,
                      .raceTime = 75,
                      .zones = {{Z::SpeedBoost, 0.15f}, {Z::SpeedBoost, 0.65f}}});
    tracks.push_back({.scene = "Map4_Level3",
                      .robotPace = 0.92f,
                      .look = Scenery::NightTown,
                      .corners = {{0, -50}, {50, -50}, {64, -14}, {44, 10}, {62, 34}, {40, 62}, {-30, 60}, {-62, 0}},
                      .laps = 3,
                      .robots = 4,
                      .camera = FirstCamera::Parallel,
                      .zones = {{Z::JumpBoost, 0.4f, 3}, {Z::SpeedBoost, 0.8f}}});
    return tracks;
}

/// A point of the smooth curve between corners b and c.
Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    // At t = 0 the result is b and at t = 1 it is c, so the road passes through the corners
    // themselves. a and d only shape the slope: at b it is (c - a) / 2, which is also how the span
    // before arrives there, so spans meet without a kink.
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.f * b + (c - a) * t + (2.f * a - 5.f * b + 4.f * c - d) * t2 + (3.f * b - a - 3.f * c + d) * t3);
}

} // namespace

const std::vector<TrackDef>& Tracks() {
    // Built on the first call and never changed, so references and pointers to its entries hold
    // for as long as the program runs. FindTrack and RacingScenes hand them out on that ground.
    static const std::vector<TrackDef> tracks = MakeTracks();
    return tracks;
}

// Matches the whole name, case included, and returns null if no course has it.
const TrackDef* FindTrack(const std::string& scene) {
    for (const TrackDef& track : Tracks())
        if (track.scene == scene) return &track;
    return nullptr;
}

Track::Track(const TrackDef& def) : def_(def) {
    const std::vector<Vec2>& c = def.corners;
    const int n = static_cast<int>(c.size());
    const auto corner = [&](int i) {
        // Wraps round the course. C++ keeps the sign in a remainder, so n is added before the
        // second one: with 8 corners, -1 gives -1 + 8 = 7, the last corner, and 8 gives 0.
        if (def.closed) return c[static_cast<size_t>((i % n + n) % n)];
        // An open course has no neighbour beyond its ends, so one is mirrored through the end
        // corner: {0, -80} followed by {10, -40} gives {-10, -120}. This needs at least two
        // corners.
        if (i < 0) return 2.f * c[0] - c[1];
        if (i >= n) return 2.f * c[static_cast<size_t>(n - 1)] - c[static_cast<size_t>(n - 2)];
        return c[static_cast<size_t>(i)];
    };
    // A fine polyline first, then samples evenly spaced along it.
    std::vector<Vec2> fine;
    // A closed course has one span more, from the last corner back to the first. Each span adds 24
    // points and leaves out its end, which is where the next begins, so the final end is added
    // after the loop. Eight closed corners give 8 * 24 + 1 = 193 points.
    const int spans = def.closed ? n : n - 1;
    for (int i = 0; i < spans; ++i)
        for (int k = 0; k < 24; ++k)
            fine.push_back(
                CatmullRom(corner(i - 1), corner(i), corner(i + 1), corner(i + 2), static_cast<float>(k) / 24));
    if (def.closed) fine.push_back(fine.front());
    else fine.push_back(c.back());

    // along[i] is the distance driven to fine[i]. It is measured on the flat, before the hill is
    // added, so length_ leaves out the climb.
    std::vector<float> along{0};
    for (size_t i = 1; i < fine.size(); ++i) along.push_back(along.back() + chirpo::Length(fine[i] - fine[i - 1]));
    length_ = along.back();
    // Rounds to a whole number of steps, then stretches or shrinks the step to fit: 100 units give
    // 33 steps of about 3.03. The minimum of two keeps a very short course from dividing by zero.
    const int count = std::max(2, static_cast<int>(std::round(length_ / kStep)));
    const float step = length_ / static_cast<float>(count);
    std::vector<Vec2> flat;
    // s only grows, so the search goes on from the last segment found. The + 2 in its bound keeps
    // segment + 1 a valid index even if rounding takes s past the end.
    size_t segment = 0;
    // A closed course stops one short, as a sample at full length would repeat sample 0. An open
    // one takes both ends and so has count + 1.
    for (int i = 0; i < (def.closed ? count : count + 1); ++i) {
        const float s = step * static_cast<float>(i);
        while (segment + 2 < along.size() && along[segment + 1] < s) ++segment;
        const float t = InverseLerp(along[segment], along[segment + 1], s);
        flat.push_back(Lerp(fine[segment], fine[segment + 1], t));
    }
    const int total = static_cast<int>(flat.size());
    for (int i = 0; i < total; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count);
        float height = 0;
        if (def.hillLength > 0) {
            // x is the distance from the hill's top, in hill lengths; the cosine eases the road
            // from 0 at half a length away up to hillHeight at the top. With a height of 5 and a
            // length of 50, a sample 12.5 units away has x = 0.25 and stands 2.5 high. x does not
            // wrap at the start line, so the whole hill has to fit between shares 0 and 1.
            const float x = (share - def.hillAt) * length_ / def.hillLength;
            if (std::abs(x) < 0.5f) height = def.hillHeight * 0.5f * (1 + std::cos(2 * kPi * x));
        }
        samples_.push_back({Vec3(flat[static_cast<size_t>(i)].x, height, flat[static_cast<size_t>(i)].y), {}});
    }
    // A second pass, since a heading needs the positions on both sides to be there already.
    for (int i = 0; i < total; ++i) {
        const bool end = !def.closed && i == total - 1;
        const int next = def.closed ? (i + 1) % total : std::min(i + 1, total - 1);
        const int previous = def.closed ? (i + total - 1) % total : std::max(i - 1, 0);
        // Runs from the sample before to the one after. At the ends of an open course one of them
        // is lacking, so the sample itself takes its place. Heights count, so forward tilts on the
        // hill.
        const Vec3 ahead =
            samples_[static_cast<size_t>(end ? i : next)].position -
            samples_[static_cast<size_t>(end ? previous : (i == 0 && !def.closed ? i : previous))].position;
        samples_[static_cast<size_t>(i)].forward = Normalized(ahead);
    }
}

int Track::SampleAt(float share) const {
    const int count = static_cast<int>(samples_.size());
    // A share below 0 or above 1 is held to the first or last sample. An open course counts steps,
    // one fewer than its samples: with 101 samples, 0.5 gives 50 and 1 gives 100.
    return std::clamp(static_cast<int>(std::round(share * static_cast<float>(def_.closed ? count : count - 1))), 0,
                      count - 1) %
           count;
}

std::vector<Vec3> Track::Grid(int cars) const {
    constexpr float kRowGap = 7, kBehindLine = 5;
    const Pose& start = samples_.front();
    // Flattened, so that a climbing start would not tilt the grid.
    const Vec3 flatForward = Normalized(Vec3(start.forward.x, 0, start.forward.z));
    const Vec3 right = Normalized(Cross(kUp, flatForward));
    std::vector<Vec3> grid;
    for (int i = 0; i < cars; ++i) {
        // Two cars to a row: cars 0 and 1 stand 5 units behind the line, 2 and 3 stand 12 behind.
        // On a road 13 wide each is 2.86 from the centre. Rows go straight back and do not follow
        // a bend.
        const float row = static_cast<float>(i / 2), side = i % 2 ? 1.f : -1.f;
        grid.push_back(start.position - flatForward * (kBehindLine + row * kRowGap) +
                       right * (side * def_.width * 0.22f) + Vec3(0, 0.9f, 0));
    }
    return grid;
}

std::vector<Pose> Track::Checkpoints() const {
    const int count = static_cast<int>(samples_.size());
    const int every = std::max(1, static_cast<int>(std::round(kCheckpointGap / kStep)));
    std::vector<Pose> checkpoints;
    // Eight samples apart (24 / 3), leaving out sample 0, where the race begins. On a closed
    // course, one that falls fewer than four samples short of the start line is dropped: of 107
    // samples, 104 goes and 96 stays.
    for (int i = every; i < count; i += every)
        if (!def_.closed || count - i >= every / 2) checkpoints.push_back(samples_[static_cast<size_t>(i)]);
    // The finish has to come last. An open course adds its final sample only if the loop has not
    // ended there already, as it does with 97 samples, where it ends on 96.
    if (def_.closed) checkpoints.push_back(samples_.front());
    else if (checkpoints.empty() || chirpo::Length(checkpoints.back().position - samples_.back().position) > 1)
        checkpoints.push_back(samples_.back());
    // These poses are copies, so raising them leaves samples_ as it was.
    for (Pose& checkpoint : checkpoints) checkpoint.position.y += 1.2f;
    return checkpoints;
}

std::vector<Vec3> Track::Waypoints() const {
    // Every second sample (6 / 3), from sample 0 on. A closed course does not repeat that one at
    // the end, so a further lap means wrapping to the first point.
    const int every = std::max(1, static_cast<int>(std::round(kWaypointGap / kStep)));
    std::vector<Vec3> points;
    for (size_t i = 0; i < samples_.size(); i += static_cast<size_t>(every)) points.push_back(samples_[i].position);
    if (!def_.closed) {
        // Past the finish, so that a robot drives on through it.
        const Pose& last = samples_.back();
        points.push_back(last.position + last.forward * 30.f);
    }
    return points;
}

} // namespace chirpo::Racing
