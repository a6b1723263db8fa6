/*
 * Builds a whole race from one track definition: WireRace picks a Look for the scenery, makes the
 * Track and has the helpers add road, walls, props, triggers and cameras. AddRoad and AddScenery
 * both work from one drawn Line, which may be longer than the track's own samples, while triggers,
 * grid and cameras use the track itself. No car is made during the build: MakeCar is handed to the
 * race manager as its LoadVehicle callback. The order in WireRace matters, because the race screen
 * reads the manager's laps and robots as it is built, and a car looks for the skidmarks manager as
 * it is made.
 */
#include "racing/race/scene.h"

#include "engine/math/random.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/layers.h"
#include "engine/scene/node_pool.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "racing/cars/car_sounds.h"
#include "racing/race/cameras.h"
#include "racing/race/race_manager.h"
#include "racing/race/race_screen.h"

#include <fmt/core.h>

namespace chirpo::Racing {
namespace {

// LookOf fills this by position, not by name, so a field added or moved here must be added or
// moved in each of its lists too.
struct Look {
    const char *ground, *prop, *secondProp;
    /// Small things strewn between the props, and what stands far off on the horizon; either may be none.
    const char *detail = nullptr, *secondDetail = nullptr, *horizon = nullptr;
    // Some colours do double duty: `verge` also tints the dust and grit of the cars, `skyHorizon`
    // is also the fog, and `kerb` alternates with `wall` along the rails.
    Color road, kerb, verge, wall, skyTop, skyHorizon, sun;
    // Chooses street lamps and stars instead of clouds, and sets the ambient light that by day is
    // left as it is.
    bool night;
};

Look LookOf(Scenery scenery) {
    switch (scenery) {
    case Scenery::Meadow:
        return {"racing/ground_meadow",
                "racing/tree",
                "racing/tree",
                nullptr,
                nullptr,
                nullptr,
                0x6E6A78,
                0xFF6A55,
                0x5DAE3A,
                0xFFFFFF,
                0x4AA8FF,
                0xD4EEFF,
                0xC4B8A2,
                false};
    case Scenery::Beach:
        return {"racing/ground_beach",
                "racing/palm",
                "racing/palm",
                nullptr,
                nullptr,
                nullptr,
                0x8A7E74,
                0x4FC0E8,
                0xE8C97E,
                0xFFF6E0,
                0x38B8F0,
                0xE4F6FF,
                0xD4C4A2,
                false};
    // Of the four looks this one alone has details and a horizon, so the drifts, the outer wood
    // and the mountains of AddScenery appear here only.
    case Scenery::Snow:
        return {"racing/ground_snow",
                "racing/pine",
                "racing/snowman",
                "racing/snow_drift",
                "racing/snow_rock",
                "racing/mountain",
                0x7A8496,
                0xB78CFF,
                0xB4C8E6,
                0x9FD0F0,
                0x6FA4E0,
                0xDCE8F6,
                0xB8BCC8,
                false};
    // Leaves the switch for the return below it, which therefore also serves a value that matches
    // no case.
    case Scenery::NightTown: break;
    }
    return {"racing/ground_town",
            "racing/house",
            "racing/lamp",
            nullptr,
            nullptr,
            nullptr,
            0x5A5A66,
            0xFFC94A,
            0x3C4458,
            0xFF9EC4,
            0x1A2050,
            0x4A3A78,
            0x6A70A0,
            true};
}

// Channels must lie between 0 and 1; they are scaled and cut down to whole bytes, so 0.5 becomes
// 127. The colour's own alpha is dropped and the vertex is opaque.
Vertex At(Vec3 p, Color c) {
    Vertex v{.position = p, .normal = kUp};
    v.color = {static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255), static_cast<uint8_t>(c.b * 255), 255};
    return v;
}

/// The centre line as it is drawn and walled: an open course's runs on straight behind its grid, where the cars wait
/// for the start, and past its finish, where they slow down.
struct Line {
    // On a closed course these are just the track's samples. On an open one they are more, so an
    // index into this list is not an index into Track::Samples() until `first` is taken off.
    std::vector<Pose> poses;
    /// Where the course's own first sample lies in `poses`.
    int first = 0;
    // Closed, the last pose joins the first again; open, the line stops at its last pose and has
    // one piece fewer than poses.
    bool closed = true;
};

// An open track of 100 samples gives 12 + 100 + 14 = 126 poses, with its own samples at 12 to 111
// and `first` at 12. The poses are a copy, so the track keeps its own length.
Line DrawnLine(const Track& track) {
    constexpr int kBehind = 12, kPast = 14;
    Line line{.poses = track.Samples(), .closed = track.Def().closed};
    if (line.closed) return line;
    // Copies, not references: the insert and the push_backs below may move the vector's contents.
    const Pose start = line.poses.front(), finish = line.poses.back();
    std::vector<Pose> behind;
    // Counts down so that the furthest pose comes first and the list runs in driving order up to
    // the start.
    for (int k = kBehind; k >= 1; --k)
        behind.push_back({start.position - start.forward * (Track::kStep * static_cast<float>(k)), start.forward});
    line.poses.insert(line.poses.begin(), behind.begin(), behind.end());
    line.first = kBehind;
    for (int k = 1; k <= kPast; ++k)
        line.poses.push_back(
            {finish.position + finish.forward * (Track::kStep * static_cast<float>(k)), finish.forward});
    return line;
}

/// A strip of quads along the line, from `inner` to `outer` units to the right of it.
void AddStrip(Mesh& mesh, const Line& line, float inner, float outer, float lift,
              const std::function<Color(int sample)>& color) {
    const auto& s = line.poses;
    // With 100 poses a closed line has 100 quads, the last one reaching back to pose 0, and an
    // open line has 99.
    const int count = static_cast<int>(s.size()) - (line.closed ? 0 : 1);
    for (int i = 0; i < count; ++i) {
        const Pose& a = s[static_cast<size_t>(i)];
        const Pose& b = s[static_cast<size_t>((i + 1) % s.size())];
        const Vec3 up(0, lift, 0);
        // Asked once for each quad and given to all four corners, so colours change sharply from
        // piece to piece. The index counts along the drawn line, not the track's samples.
        const Color c = color(i);
        // The corners go round as inner, inner, outer, outer. Keep `inner` below `outer`, with
        // negative values to the left of the line, or the quad winds the other way and faces down.
        mesh.AddQuad(At(a.position + a.right() * inner + up, c), At(b.position + b.right() * inner + up, c),
                     At(b.position + b.right() * outer + up, c), At(a.position + a.right() * outer + up, c));
    }
}

Node& AddMesh(Node& parent, const std::string& name, std::shared_ptr<Mesh> mesh, float gloss = 0,
              bool twoSided = false) {
    Node& node = parent.AddChild(name);
    mesh->Changed();
    auto& renderer = node.Add<MeshRenderer>();
    renderer.Surfaces.push_back({std::move(mesh), Material{.name = name, .gloss = gloss, .twoSided = twoSided}});
    renderer.Still = true;
    return node;
}

// The result counts in Track::Samples(); add Line::first to use it on the drawn line, as AddRoad
// does.
int SampleOfZone(const Track& track, const Zone& zone) { return track.SampleAt(zone.at); }

// Used for both the painted road and the stars over a boost, so that the two match. The last
// colour is the loop's.
Color ZoneColor(Zone::Kind kind) {
    return kind == Zone::SpeedBoost ? Color(0xFFB020) : kind == Zone::JumpBoost ? Color(0x30A8FF) : Color(0xB78CFF);
}

/// The road, its kerbs and verges, and the low walls that keep the cars on it.
void AddRoad(Node& scene, const Track& track, const Line& line, const Look& look) {
    // From the middle outwards come the road up to `half`, a kerb 0.8 wide, then the verge up to
    // `half + verge`. With a road 10 wide, the kerb runs from 5 to 5.8.
    const float half = track.Def().width / 2, verge = Track::kVerge;
    auto road = std::make_shared<Mesh>();
    // One entry for each drawn pose: -1 for plain road, else the zone's kind. Where zones overlap,
    // the later one in the definition wins.
    std::vector<int> zoneAt(line.poses.size(), -1);
    const int samples = static_cast<int>(track.Samples().size());
    for (const Zone& zone : track.Def().zones) {
        const int first = SampleOfZone(track, zone);
        // Cut down to whole samples but at least one, so that a very short zone is still painted.
        // AddTriggers works out the length the same way, which keeps paint and trigger together.
        const int length = std::max(1, static_cast<int>(zone.length / Track::kStep));
        // The wrap is by the track's own sample count, and the shift by `line.first` comes after
        // it. On a closed course of 200 samples, a zone from 198 of length 4 marks 198, 199, 0 and
        // 1.
        for (int k = 0; k < length; ++k) zoneAt[static_cast<size_t>(line.first + (first + k) % samples)] = zone.kind;
    }
    // The strips lie at slightly different heights, so that those that overlap do not flicker: the
    // road at 0.01, the middle dashes at 0.02 and the start line at 0.03.
    AddStrip(*road, line, -half, half, 0.01f, [&](int i) {
        const int zone = zoneAt[static_cast<size_t>(i)];
        if (zone >= 0) return ZoneColor(static_cast<Zone::Kind>(zone));
        return i == line.first ? Color(0xFFFFFF) : look.road;
    });
    // The dashes are one unbroken strip whose gaps are painted in the road's colour. Inside a zone
    // there are no white dashes, just a line of road colour through the middle.
    AddStrip(*road, line, -0.2f, 0.2f, 0.02f,
             [&](int i) { return i % 2 && zoneAt[static_cast<size_t>(i)] < 0 ? Color(0xFFFFFF) : look.road; });
    const auto kerb = [&](int i) { return i % 2 ? Color(0xFFFFFF) : look.kerb; };
    AddStrip(*road, line, -half - 0.8f, -half, 0.02f, kerb);
    AddStrip(*road, line, half, half + 0.8f, 0.02f, kerb);
    AddStrip(*road, line, -half - verge, -half - 0.8f, 0.015f, [&](int) { return look.verge; });
    AddStrip(*road, line, half + 0.8f, half + verge, 0.015f, [&](int) { return look.verge; });
    // The chequered start line.
    const Pose& start = track.Samples().front();
    // Ten columns by two rows, each row 0.8 deep, laid forward from the start. On a road 10 wide
    // the first column runs from -5 to -4. The pose is the track's first sample, since an open
    // line begins twelve poses further back.
    for (int k = 0; k < 10; ++k) {
        const float x0 = -half + track.Def().width * static_cast<float>(k) / 10, x1 = x0 + track.Def().width / 10;
        for (int row = 0; row < 2; ++row) {
            const Color c = (k + row) % 2 ? Color(0x2E2E36) : Color(0xFFFFFF);
            const Vec3 f0 = start.forward * (static_cast<float>(row) * 0.8f),
                       f1 = start.forward * (static_cast<float>(row + 1) * 0.8f);
            const Vec3 up(0, 0.03f, 0);
            road->AddQuad(At(start.position + start.right() * x0 + f0 + up, c),
                          At(start.position + start.right() * x0 + f1 + up, c),
                          At(start.position + start.right() * x1 + f1 + up, c),
                          At(start.position + start.right() * x1 + f0 + up, c));
        }
    }
    AddMesh(scene, "Road", road);

    // Walls: a rounded rail on posts, as a mesh, and boxes for the cars to meet.
    auto walls = std::make_shared<Mesh>();
    const auto& s = line.poses;
    const int count = static_cast<int>(s.size()) - (line.closed ? 0 : 1);
    // The rail's face stands 0.4 beyond the verge. The road's colliders are made `2 * side` wide,
    // so there is something to drive on right up to it.
    const float side = half + verge + 0.4f;
    constexpr float kWallHeight = 1.1f;
    Node& colliders = scene.AddChild("Walls");
    // Despite its name this is the layer of the road pieces and the ground. The walls go on the
    // \"Walls\" layer, which MakeCar leaves out of the wheels' rays, so the two must stay apart.
    const int wallLayer = LayerNamed("Ground");
    for (int i = 0; i < count; ++i) {
        const Pose& a = s[static_cast<size_t>(i)];
        const Pose& b = s[static_cast<size_t>((i + 1) % s.size())];
        const Color c = i % 2 ? look.wall : look.kerb;
        // -1 is the left side and 1 the right, as `right()` is multiplied by it.
        for (float sign : {-1.f, 1.f}) {
            const Vec3 pa = a.position + a.right() * (sign * side), pb = b.position + b.right() * (sign * side);
            const Vec3 up(0, kWallHeight, 0);
            const Vec3 in = a.right() * (-sign * 0.3f);
            // The face towards the road, and the top.
            if (sign < 0) walls->AddQuad(At(pb, c), At(pb + up, c), At(pa + up, c), At(pa, c));
            else walls->AddQuad(At(pa, c), At(pa + up, c), At(pb + up, c), At(pb, c));
            // `in` points towards the road, so taking it away makes the top reach 0.3 outwards
            // from the face.
            walls->AddQuad(At(pa + up, c), At(pa + up - in, c), At(pb + up - in, c), At(pb + up, c));
            // Far taller than it looks, so that no car is thrown over it.
            const Vec3 middle = (pa + pb) * 0.5f + Vec3(0, 2.5f, 0) + a.right() * (sign * 0.4f);
            // On level road the box spans from 0.5 below the line to 5.5 above it, while the rail
            // is 1.1 high. It sits 0.4 further out and is 1.2 wide, so a car meets it 0.2 before
            // the drawn face.
            Node& wall = colliders.AddChild("Wall", middle);
            wall.Layer = LayerNamed("Walls");
            wall.SetRotation(LookRotation(Normalized(pb - pa)));
            // The extra 0.6 lets each box run 0.3 past both its ends, closing the gaps between
            // neighbours where the road bends.
            wall.Add<BoxCollider>(Vec3(1.2f, 6, Length(pb - pa) + 0.6f));
        }
        // The road's own colliders follow its climbs.
        const Vec3 middle = (a.position + b.position) * 0.5f - Vec3(0, 0.25f, 0);
        // The box is 0.5 thick and its centre 0.25 below the line, so its top is level with the
        // line itself. The extra 0.4 of length overlaps the next piece, so that the wheels meet no
        // gap.
        Node& piece = colliders.AddChild("RoadPiece", middle);
        piece.Layer = wallLayer;
        piece.SetRotation(LookRotation(Normalized(b.position - a.position)));
        piece.Add<BoxCollider>(Vec3(2 * side, 0.5f, Length(b.position - a.position) + 0.4f));
    }
    // Gives the upright faces the same normal as the tops, whatever AddQuad left there, so that
    // both are lit alike.
    for (Vertex& v : walls->Vertices) v.normal = kUp;
    // Drawn from both sides because a rail is just a face and a top, with no back of its own.
    AddMesh(scene, "WallRails", walls, 0.3f, true);
    if (!line.closed) {
        // Ends that a car cannot drive past, where the line stops.
        for (const auto& [pose, facing] : {std::pair{s.back(), 1.f}, std::pair{s.front(), -1.f}}) {
            // `facing` pushes the barrier one unit outwards: forward at the last pose, backwards
            // at the first. It is two units wider than the distance between the rails, so it
            // leaves no way round at the corners.
            Node& end = colliders.AddChild("End", pose.position + pose.forward * facing + Vec3(0, 1.2f, 0));
            end.Layer = LayerNamed("Walls");
            end.SetRotation(LookRotation(pose.forward));
            end.Add<BoxCollider>(Vec3(2 * side + 2, 3.2f, 1.5f));
            // A fence across, so that the end is seen before it is met.
            const Vec3 left = pose.position - pose.right() * side + pose.forward * facing,
                       across = pose.right() * (2 * side);
            const Vec3 up(0, kWallHeight, 0);
            walls->AddQuad(At(left, look.kerb), At(left + up, look.kerb), At(left + across + up, look.wall),
                           At(left + across, look.wall));
        }
    }
    // Whatever falls out of the world is put back on the road, in a puff.
    Node& below = scene.AddChild("DeathGround", {0, -15, 0});
    // Spans heights -20 to -10 and is 600 wide against the ground's 420, so a car that leaves the
    // ground's edge still falls into it. As a trigger it reports the car rather than holding it
    // up.
    below.Add<BoxCollider>(Vec3(600, 10, 600)).IsTrigger = true;
    // A puff bursts as its copy is shown, and rests again once its last speck has gone.
    const auto makePuff = [](Node& parent) -> Node& {
        Node& puff = parent.AddChild("Puff");
        puff.Add<Particles>(ParticleDef{.burst = 24,
                                        .life = {0.4f, 0.7f},
                                        .speed = {2, 5},
                                        .size = {0.6f, 1.2f},
                                        .growth = 0.5f,
                                        .drag = 3,
                                        .colors = {kWhite, kSun, kCoral}});
        return puff;
    };
    NodePool& puffs = scene.AddChild("Puffs").Add<NodePool>(makePuff, 2);
    // Holds the pool by Ref and tests it first, so a fall after the pool has gone makes no puff
    // instead of using a dead node.
    below.Add<DeathGround>().Explosion = [puffs = Ref(puffs)](Vec3 at) {
        if (!puffs) return;
        puffs->Return(puffs->Take(at), 1);
    };
    // Centred at -0.27 and 0.5 thick, its top lies at -0.02, level with the ground model below and
    // just under a road at height zero.
    Node& ground = scene.AddChild("Ground", {0, -0.27f, 0});
    ground.Tag = "OffRoad";
    ground.Layer = wallLayer;
    ground.Add<BoxCollider>(Vec3(420, 0.5f, 420));
    AddModel(scene, look.ground, {.at = {0, -0.02f, 0}, .still = true, .castsShadow = false});
}

void AddScenery(Node& scene, const Track& track, const Line& line, const Look& look) {
    // Seeded by the scene's name, so that a course built again in the same run looks the same. All
    // the loops draw from this one generator: one more draw in an early loop shifts everything
    // placed after it.
    Rng rng(static_cast<uint64_t>(std::hash<std::string>{}(track.Def().scene) % 100000));
    const auto& s = line.poses;
    // The usual distance of a prop from the middle of the road: 5 beyond the verge, which is 4.6
    // beyond the rail.
    const float clear = track.Def().width / 2 + Track::kVerge + 5;
    Node& props = scene.AddChild("Scenery");
    // Nothing may stand on another part of the road.
    const auto free = [&](Vec3 at, float room) {
        // Measured flat, ignoring height, against each pose of the drawn line, so the run-up and
        // run-out of an open course are kept clear too. Props are not tested against each other.
        for (const Pose& p : s)
            if (Length(Vec2(p.position.x - at.x, p.position.z - at.z)) < room) return false;
        return true;
    };
    for (size_t i = 0; i < s.size(); i += 5) {
        const float sign = rng.Chance(0.5f) ? 1.f : -1.f;
        // Multiplying by (1, 0, 1) drops the height, so that a prop beside a climbing road stands
        // on the ground and not in the air.
        const Vec3 at = s[i].position * Vec3(1, 0, 1) + s[i].right() * (sign * (clear + rng.Range(0, 14)));
        // One unit less than the nearest a prop is placed, so that a slight bend does not reject
        // it, while a spot near another stretch of road is skipped and stays empty.
        if (!free(at, clear - 1)) continue;
        AddModel(props, rng.Chance(0.7f) ? look.prop : look.secondProp,
                 {.at = at, .turn = {0, rng.Range(0, 360), 0}, .scale = rng.Range(0.9f, 1.3f), .still = true});
    }
    // A look without details skips the outer wood as well, since that is in this same block.
    if (look.detail) {
        // Drifts and rocks on both sides, thicker near the road, so that the ground has a shape.
        for (size_t i = 2; i < s.size(); i += 3)
            for (const float sign : {-1.f, 1.f}) {
                const Vec3 at = s[i].position * Vec3(1, 0, 1) + s[i].right() * (sign * (clear + rng.Range(-1, 22)));
                if (!free(at, clear - 2)) continue;
                AddModel(props, rng.Chance(0.75f) || !look.secondDetail ? look.detail : look.secondDetail,
                         {.at = at - Vec3(0, 0.3f, 0),
                          .turn = {0, rng.Range(0, 360), 0},
                          .scale = rng.Range(0.6f, 1.4f),
                          .still = true,
                          .castsShadow = false});
            }
        // A wood of pines further out.
        for (int k = 0; k < 40; ++k) {
            const Pose& p = s[static_cast<size_t>(rng.Int(0, static_cast<int>(s.size())))];
            const Vec3 at =
                p.position * Vec3(1, 0, 1) + p.right() * ((rng.Chance(0.5f) ? 1.f : -1.f) * rng.Range(26, 48));
            // The trees are bigger here, so they need more room. A refused spot is not tried
            // again, which makes 40 the most trees the wood can have.
            if (!free(at, clear + 4)) continue;
            AddModel(props, look.prop,
                     {.at = at, .turn = {0, rng.Range(0, 360), 0}, .scale = rng.Range(1.1f, 1.8f), .still = true});
        }
    }
    if (look.horizon) {
        // Far off all round, beyond the fog's start.
        Vec3 middle;
        // The average of all poses, flattened below, so that the ring of hills is centred on the
        // course and not on the scene's origin.
        for (const Pose& p : s) middle += p.position;
        middle = middle / static_cast<float>(s.size()) * Vec3(1, 0, 1);
        for (int k = 0; k < 9; ++k) {
            // Nine directions 40 degrees apart, each shifted by up to 8 degrees either way. At 185
            // to 205 from the middle they lie between the fog's start at 60 and its end at 220.
            const float angle = 2 * kPi * (static_cast<float>(k) + rng.Range(-0.2f, 0.2f)) / 9;
            AddModel(props, look.horizon,
                     {.at = middle + Vec3(std::sin(angle), 0, std::cos(angle)) * rng.Range(185, 205),
                      .turn = {0, rng.Range(0, 360), 0},
                      .scale = rng.Range(0.8f, 1.4f),
                      .still = true,
                      .castsShadow = false});
        }
    }
    if (look.night) {
        // Street lamps along both edges, their bulbs glowing.
        for (size_t i = 0; i < s.size(); i += 4) {
            // `i` goes up in fours, so `i % 8` is 0 or 4 and the lamps change sides each time:
            // left at 0, right at 4, left again at 8.
            const float sign = i % 8 ? 1.f : -1.f;
            AddModel(props, "racing/lamp",
                     {.at = s[i].position * Vec3(1, 0, 1) + s[i].right() * (sign * (clear - 3.2f)), .still = true});
        }
        for (int i = 0; i < 30; ++i)
            AddModel(props, "racing/star",
                     {.at = {rng.Range(-200, 200), rng.Range(40, 80), rng.Range(60, 200)},
                      .turn = {rng.Range(-20, 20), 0, rng.Range(0, 70)},
                      .scale = rng.Range(1.5f, 3),
                      .castsShadow = false});
    } else {
        // Not marked still, unlike the trees, because Sway moves them.
        for (int i = 0; i < 6; ++i)
            Sway(AddModel(props, "racing/cloud",
                          {.at = {rng.Range(-150, 150), rng.Range(35, 55), rng.Range(-120, 160)},
                           .scale = rng.Range(1.5f, 3),
                           .castsShadow = false}),
                 {6, 0, 0}, rng.Range(10, 16));
    }
}

/// Triggers along the road: checkpoints (also where a car is put back), boosts, jumps and the loop.
std::vector<Ref<Node>> AddTriggers(Node& scene, const Track& track) {
    Node& holder = scene.AddChild("Checkpoints");
    std::vector<Ref<Node>> checkpoints;
    // Reaches over both verges, so that a car that has strayed off the road still passes its
    // checkpoint.
    const float across = track.Def().width + 2 * Track::kVerge;
    int index = 0;
    for (const Pose& pose : track.Checkpoints()) {
        Node& checkpoint = holder.AddChild(fmt::format("Checkpoint{}", index++), pose.position);
        checkpoint.Tag = "Checkpoint";
        // The slope is taken out of the direction, so that the gate stands upright on a climb. The
        // boosts and loops below do follow the slope.
        checkpoint.SetRotation(LookRotation(Normalized(Vec3(pose.forward.x, 0, pose.forward.z))));
        checkpoint.Add<BoxCollider>(Vec3(across, 5, 2)).IsTrigger = true;
        // Kept in the order of Track::Checkpoints(), which is also the number in each node's name.
        // The race manager gets the list in this order.
        checkpoints.emplace_back(checkpoint);
    }
    // Indexed by the zone's kind, so the order here must match the values of Zone::Kind.
    const char* kTags[] = {"SpeedBoost", "JumpBoost", "LoopZone"};
    for (const Zone& zone : track.Def().zones) {
        const int first = SampleOfZone(track, zone);
        const auto& s = track.Samples();
        const Pose& a = s[static_cast<size_t>(first)];
        // The same rounding as in AddRoad, wrapped at the end of the lap. The box is then one
        // straight piece between the two poses, even if the road bends in the zone.
        const Pose& b = s[static_cast<size_t>((first + std::max(1, static_cast<int>(zone.length / Track::kStep))) %
                                              static_cast<int>(s.size()))];
        Node& node = scene.AddChild(kTags[zone.kind], (a.position + b.position) * 0.5f + Vec3(0, 1, 0));
        node.Tag = kTags[zone.kind];
        node.SetRotation(LookRotation(Normalized(b.position - a.position)));
        // Only as wide as the road, without the verges, and at least 2 long, so that a fast car
        // does not step over a short one.
        node.Add<BoxCollider>(Vec3(track.Def().width, 3, std::max(Length(b.position - a.position), 2.f))).IsTrigger =
            true;
        // A loop zone gets no stars; its trigger and its painted road are all there is.
        if (zone.kind != Zone::LoopZone)
            node.Add<Particles>(ParticleDef{.picture = "fx/star",
                                            .rate = 8,
                                            .life = {0.6f, 1},
                                            .speed = {0.5f, 1.5f},
                                            .size = {0.3f, 0.5f},
                                            .growth = 0,
                                            .area = {track.Def().width / 2, 0.1f, 2},
                                            .colors = {ZoneColor(zone.kind), kWhite}});
    }
    return checkpoints;
}

// The cars.

constexpr const char* kRobotNames[] = {"Zippy", "Bolt", "Dash", "Turbo", "Zoom", "Rocket"};

// Gives null for a resource without the vehicles' prefix or with an unknown car name, and adds
// nothing to the scene in either case. Both tests must come before the first AddChild.
Node* MakeCar(Node& scene, const TrackDef& def, const std::string& resource) {
    if (!resource.starts_with(kVehicles)) return nullptr;
    const CarInfo* info = FindCar(resource.substr(kVehicles.size()));
    if (!info) return nullptr;
    // The car's place in the table, found by pointer distance, so FindCar must return a pointer
    // into Cars() and not to a copy.
    const int index = static_cast<int>(info - Cars().data());

    // The node's name is more than a label: the standings and the podium load a car's picture from
    // \"Cars/\" and this name.
    Node& car = scene.AddChild(info->CarName);
    car.SetLayerOfAll(LayerNamed("Actors"));
    car.Layer = LayerNamed("Actors");
    // Round bumpers that slide along a wall rather than catch on it.
    for (float z : {0.95f, -0.95f}) {
        auto& bumper = car.AddChild("Bumper", {0, 0.3f, z}).Add<SphereCollider>(0.85f);
        bumper.Bounce = 0.05f;
        bumper.Friction = 0.02f;
    }
    // The bumpers were added after the car's layer was set, so they get it here. The wheels' rays
    // leave out \"Actors\"; on another layer the bumpers could be hit by the car's own rays.
    for (Node* child : car.Children()) child->Layer = car.Layer;
    Body& body = car.Add<Body>();
    body.Mass = 1000;
    body.Drag = 1.5f;
    body.AngularDrag = 9;

    SolidController& solid = car.Add<SolidController>();
    solid.CarGrip = 500;
    solid.MaxGripValue = 1500;
    solid.GripSpeedFactor = 0.04f;
    solid.FullThrottleVelocity = 24;
    solid.RadiusWheel = 0.42f;
    solid.CenterOfMass = {0, -0.9f, 0};
    solid.ForwardForceHeight = 0.4f;
    solid.TorqueCurve.points = {0.15f, 0.55f, 0.5f, 0.45f};
    solid.SpringTorqueForce = 150;
    solid.BoostForce = 450;
    solid.RigidBodyDragInLoop = 0.6f;
    solid.GroundDistance = 1.6f;
    // The wheels stand on the road and the ground: never on another car, nor on a wall that a car leans on.
    solid.RayMask = kAllLayers & ~MaskOf("Actors") & ~MaskOf("Walls");
    solid.UprightStrength = 60;
    solid.UprightDamping = 10;

    Node& model = AddModel(car, "Cars/" + info->CarName, {.at = {0, -0.85f, 0}});
    // The names must be those of the nodes in the car's model, as each wheel finds its picture by
    // them. The front pair steers and the back pair leaves the skid marks.
    const struct {
        const char* name;
        float x, z;
        bool steers;
    } wheels[] = {{"WheelFL", -0.82f, 1.15f, true},
                  {"WheelFR", 0.82f, 1.15f, true},
                  {"WheelBL", -0.82f, -1.15f, false},
                  {"WheelBR", 0.82f, -1.15f, false}};
    for (const auto& w : wheels) {
        // A mount on the car itself, apart from the model's wheel: the behaviour lives here and is
        // told which model node to use.
        Node& at = car.AddChild(std::string("Pos") + w.name, {w.x, -0.3f, w.z});
        auto& wheel = at.Add<SolidWheelBehaviour>();
        wheel.VehicleController = solid;
        wheel.WheelPosition = at;
        wheel.WheelModel = model.FindBelow(w.name);
        wheel.SteeringWheel = w.steers;
        if (!w.steers) {
            auto& marks = at.Add<SolidWheelSkidmarks>();
            marks.Wheel = wheel;
            marks.MinimalSkidMarksSlideSpeed = 1.5f;
            marks.MaxSkidIntensity = 5;
            // Looked up once, as the car is made, so WireRace has to add the skidmarks manager
            // before any car is loaded.
            marks.Manager = Find<SkidmarksManager>();
        }
    }
    car.Add<InitCar>().carInfo = info;
    // Every car gets the robot driver and its pace, the player's too, as nothing here tells them
    // apart. With a pace of 0.8 the small throttle is 0.36.
    VehicleAI& robot = car.Add<VehicleAI>();
    robot.FullThrottle = def.robotPace;
    robot.SmallThrottle = 0.45f * def.robotPace;
    // Six names in turn by the car's place in the table, so a seventh car would be \"Zippy\"
    // again.
    car.Add<VehicleInformation>().LobbyName = kRobotNames[index % 6];
    const Look look = LookOf(def.look);
    CarBehaviour& looks = car.Add<CarBehaviour>();
    looks.CarBody = model.FindBelow("CarBody");
    // Dust at the back wheels, with a trail under each while the wheels are turned hard, and grit off the verges.
    looks.EmitRocksOnlyOffRoad = true;
    for (const float side : {-1.f, 1.f}) {
        Node& dust = car.AddChild(side < 0 ? "SmokeLeft" : "SmokeRight", {side * 0.82f, -0.68f, -1.25f});
        Ref<Particles> puffs =
            dust.Add<Particles>(ParticleDef{.rate = 5,
                                            .life = {0.35f, 0.6f},
                                            .speed = {0.4f, 0.9f},
                                            .size = {0.18f, 0.3f},
                                            .growth = 2.2f,
                                            .direction = -kForward + kUp,
                                            .spread = 40,
                                            .colors = {Lerp(look.verge, kWhite, 0.75f).WithAlpha(0.75f)}});
        // Thrown backwards, upwards and out to its own side, then pulled down by gravity. It does
        // not play when enabled; CarBehaviour gets the emitter to start it.
        Ref<Particles> rocks =
            dust.AddChild("Rocks").Add<Particles>(ParticleDef{.rate = 26,
                                                              .life = {0.4f, 0.7f},
                                                              .speed = {2.5f, 4.5f},
                                                              .size = {0.07f, 0.13f},
                                                              .direction = -kForward + kUp * 1.4f + kRight * side,
                                                              .spread = 30,
                                                              .gravity = {0, -14, 0},
                                                              .spin = 300,
                                                              .colors = {look.verge.Darker(0.4f), Color(0x7A7268)},
                                                              .playsOnEnable = false});
        (side < 0 ? looks.SmokeLeft : looks.SmokeRight) = puffs;
        (side < 0 ? looks.RocksLeft : looks.RocksRight) = rocks;
    }

    SolidSoundBehaviour& engine = car.Add<SolidSoundBehaviour>();
    engine.EngineSound = LoadSound("racing/engine");
    engine.CrashSound = LoadSound("racing/crash");
    engine.EngineVolume = 0.35f;
    engine.SpeedFactor = 0.09f;

    Node& exhaust = car.AddChild("Smoke", {0, -0.6f, -1.8f});
    car.Add<SolidSmokesBehaviour>().Smokes =
        exhaust.Add<Particles>(ParticleDef{.rate = 12,
                                           .life = {0.4f, 0.7f},
                                           .speed = {0.5f, 1.2f},
                                           .size = {0.5f, 0.9f},
                                           .growth = 1.8f,
                                           .colors = {Color(0xFFFFFF).WithAlpha(0.7f)}});
    car.Add<SolidObstacleParticlesEmitter>().Sparkles =
        car.AddChild("Sparkles", {0, 0, 1.6f})
            .Add<Particles>(ParticleDef{.picture = "fx/star",
                                        .burst = 14,
                                        .life = {0.25f, 0.45f},
                                        .speed = {3, 6},
                                        .size = {0.25f, 0.4f},
                                        .spin = 500,
                                        .colors = {kSun, kWhite, 0xFF8A2A},
                                        .playsOnEnable = false});
    return &car;
}

void AddCameras(Node& scene, RaceManager& race, const Track& track) {
    const Pose& start = track.Samples().front();
    // Begins 14 behind the start, twice the distance at which the controller follows, and looks at
    // the first sample until a car is there to follow.
    Node& behind = scene.AddChild("ThirdPersonCamera", start.position - start.forward * 14.f + Vec3(0, 4, 0));
    behind.LookAt(start.position);
    auto& third = behind.Add<ThirdPersonCameraController>();
    third.Distance = 7;
    third.Height = 3;
    third.DampingPosition = 0.08f;
    third.SteeringOffset = 1.5f;
    third.TargetLookUpOffset = 1.2f;
    AddCamera(behind, {.fov = 55, .name = "View"});

    Node& iso = scene.AddChild("IsometricCamera", start.position + Vec3(-30, 38, -30));
    iso.LookAt(start.position);
    auto& isometric = iso.Add<IsometricCameraController>();
    isometric.CameraMinimalSize = 10;
    isometric.CameraMaximalSingleSize = 15;
    isometric.ZoomSingleCar = 0.7f;
    isometric.OffsetSingleCar = 0.6f;
    AddCamera(iso, {.orthoSize = 10, .name = "View"}).Far = 300;

    Node& high = scene.AddChild("ParallelCamera", start.position + Vec3(0, 30, -30));
    auto& parallel = high.Add<ParallelCamera>();
    parallel.Height = 24;
    parallel.ZOffset = -22;
    // A finger on the road slides the view, a screen's width for half the track's breadth.
    parallel.MouseController = true;
    parallel.DragSpeed = 40;
    AddCamera(high, {.fov = 45, .name = "View"});

    // The track definition's camera is used as an index into this list, so its values must keep
    // this order: 0 behind the car, 1 isometric, 2 from above.
    std::vector<Ref<CameraController>> all{third, isometric, parallel};
    const int first = static_cast<int>(track.Def().camera);
    // Turns the list so that the track's own camera comes first and the others follow in order.
    // With `first` at 1 it becomes isometric, parallel, third person.
    for (int i = 0; i < 3; ++i) race.CameraControllers.push_back(all[static_cast<size_t>((first + i) % 3)]);
}

} // namespace

// `scene` and `def` are both kept by reference in LoadVehicle, so the definition has to live as
// long as the race can still load a car; a temporary would not do.
void WireRace(Node& scene, const TrackDef& def) {
    Screen::SetOrientation(Orientation::Landscape);
    auto track = std::make_shared<Track>(def);
    const Look look = LookOf(def.look);
    scene.Add<GravityManager>();

    Environment& light = scene.Add<Environment>();
    light.SkyTop = look.skyTop;
    // The fog takes the colour of the sky's lower edge, so that far things fade into the sky and
    // not into a band of another colour.
    light.SkyHorizon = light.Fog = look.skyHorizon;
    light.Sun = look.sun;
    light.FogStart = 60;
    light.FogEnd = 220;
    light.FogAmount = 0.5f;
    light.ShadowRadius = 25;
    if (look.night) {
        light.AmbientUp = 0x9098D0;
        light.AmbientDown = 0x605078;
    }

    // Made once and given to both helpers, so that the props keep clear of exactly the road that
    // is drawn.
    const Line line = DrawnLine(*track);
    AddRoad(scene, *track, line, look);
    AddScenery(scene, *track, line, look);
    SoundManager& sounds = scene.AddChild("SoundManager").Add<SoundManager>();
    scene.AddChild("Skidmarks").Add<SkidmarksManager>();

    Node& managerNode = scene.AddChild("RaceManager");
    RaceManager& race = managerNode.Add<RaceManager>();
    RobotCar& robots = managerNode.Add<RobotCar>();
    for (const CarInfo& car : Cars()) robots.Cars.push_back(&car);
    race.Checkpoints = AddTriggers(scene, *track);
    race.AIWaypoints = track->Waypoints();
    // One place more than there are robots, for the player: three robots need a grid of four.
    race.StartPositions = track->Grid(def.robots + 1);
    race.StartAngleDegree = static_cast<int>(std::round(track->Samples().front().Heading()));
    race.ClosedLoopTrack = def.closed;
    // An open course cannot be driven round again, so it has one lap whatever the definition says.
    race.Laps = def.closed ? def.laps : 1;
    // A race time of zero or less means a race without a clock.
    race.IsTimerMode = def.raceTime > 0;
    race.RaceTime = def.raceTime;
    race.DynamicCameras = true;
    // One entry for each robot. The board counts this list plus one for the player to space out
    // the faces, so it must be filled before AddRaceScreen.
    race.TestBotPlayers.assign(static_cast<size_t>(def.robots), "");
    race.LoadVehicle = [&scene, &def](const std::string& resource) { return MakeCar(scene, def, resource); };
    AddCameras(scene, race, *track);
    // Comes before the race screen, whose pedals ask the scene for it and bind to it at once.
    scene.Add<InputManager>();

    // Last of the wiring, since the board is laid out from the manager's values straight away: a
    // closed course of three laps gets the taller board with three flags, and a later change to
    // Laps would not add one.
    AddRaceScreen(scene, race, sounds);
    scene.AddChild("Music").Add<BackgroundMusic>().SoundClip = LoadSound("racing/race_tune");
}

} // namespace chirpo::Racing
