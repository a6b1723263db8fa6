/*
 * Builds the game's scenes in code: vehicles, road, menu, panels and run screens, joined by
 * callbacks, signals and clips. WireScene() loads the configuration first, registers the
 * templates, adds the components to the canvas and then builds the panels that refer to them.
 * Buttons call those components; many clips end by sending a message to a node, whose handler
 * takes the next step. Nodes are found again by name, so names and child order are part of the
 * wiring. WireTutorial() builds the smaller lesson scene from the same parts.
 */
#include "minigames/snack_run/scene.h"

#include "engine/physics/physics_2d.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "minigames/common/game_ads.h"
#include "minigames/snack_run/game.h"
#include "minigames/snack_run/leaderboards.h"
#include "minigames/snack_run/player_controller.h"
#include "minigames/snack_run/progress.h"
#include "minigames/snack_run/road.h"
#include "minigames/snack_run/screens.h"
#include "minigames/snack_run/services.h"
#include "minigames/snack_run/spawn.h"
#include "minigames/snack_run/wallet.h"
#include "platform/prefs.h"

#include <fmt/core.h>

namespace chirpo::Snackrun {
namespace {

// The road's space: the lanes lie 45 units apart, a unit is this many pixels, and the road climbs to the right.
constexpr float kUnit = 2.4f;
// In the canvas's 720 by 1280 pixels. With 2.4 pixels to a unit, lanes 45 units apart stand 108
// pixels apart.
constexpr Vec2 kRoadCentre{360, 600};
constexpr float kSlantDegrees = 12.5f;
/// Where things come in on the right, in units from the road's middle.
constexpr float kStartX = 185, kLineStartX = 283;
/// The road is seen from afar, so a unit of the road is a finger's width of the screen only for the car.
constexpr Vec2 kCarSize{62, 41}, kWheelAt{17, 5};

// One Motions for each node: a second call finds the component of the first, so clips added from
// several places share it. The new car panel counts on this to put its own clip next to
// "MenuShrink".
Motions& MotionsOf(Node& node) { return node.Get<Motions>() ? *node.Get<Motions>() : node.Add<Motions>(); }

/// A clip that moves nothing, only waits and then sends its event.
void EventClip(Motions& motions, const std::string& clip, float seconds, const std::string& event) {
    // The length is listed as well, so Length() tells a waiting caller the same time that the
    // tween takes.
    motions.seconds[clip] = seconds;
    // `seconds` and `event` are copied, because the clip is played after this call has returned.
    // The tween belongs to the node, so Motions::Stop() on that node also cancels the event.
    motions.clips[clip] = [seconds, event](Node& node) {
        Tween::Custom(node, seconds, [](float) {}).Unscaled().Then([&node, event] { node.Send(event); });
    };
}

/// Pops a panel in and shrinks it away, at any time scale.
void AddPanelClips(Node& panel) {
    Motions& motions = MotionsOf(panel);
    motions.clips["MenuShrink"] = [](Node& node) {
        Node* card = node.FindChild("Card");
        // A panel without a card has nothing to shrink and is hidden at once.
        if (!card) return node.SetActive(false);
        // The card goes back to full size after the panel is hidden, out of sight; otherwise it
        // would be left at 0.6.
        Tween::Scale(*card, 0.6f, 0.12f).Unscaled().Then([&node, card] {
            node.SetActive(false);
            card->SetScale(1);
        });
    };
}

// Cars and the traffic.

struct CarInfo {
    // `name` becomes the node's name; `picture` also gives the dented look, by adding "_crashed".
    std::string name, picture;
    int cost = 0;
    // Scales the body in both directions and, with it, the wheel base, the shadow and the
    // collider's width. The hot dog's 1.15 turns 62 by 41 into 71.3 by 47.15.
    float length = 1;
};

// The order is that of the registered prefabs, so an index into this list is also an index into
// the templates of "Game/Prefab/Player". The first car is free, and the lesson uses it as
// kCars[0].
const CarInfo kCars[] = {
    {"Donut", "snack_run/cars/donut", 0, 1},          {"Pizza", "snack_run/cars/pizza", 60, 1.05f},
    {"Burger", "snack_run/cars/burger", 150, 1.05f},  {"IceCream", "snack_run/cars/ice_cream", 300, 1.1f},
    {"Cupcake", "snack_run/cars/cupcake", 500, 1.1f}, {"HotDog", "snack_run/cars/hot_dog", 800, 1.15f}};

struct TrafficInfo {
    std::string name, picture;
    // `speed` is set against the road's, whose default is 10: a tractor of 3 comes nearer by 0.7
    // of a trip a second, a taxi of 6.5 by 0.35. A vehicle as fast as the road would not come
    // nearer at all.
    float speed, length;
};

const TrafficInfo kTrafficKinds[] = {
    {"Bus", "snack_run/traffic/bus", 4, 1.5f},    {"Truck", "snack_run/traffic/truck", 5, 1.35f},
    {"Taxi", "snack_run/traffic/taxi", 6.5f, 1},  {"Tractor", "snack_run/traffic/tractor", 3, 0.9f},
    {"Mini", "snack_run/traffic/mini", 6, 0.85f}, {"Van", "snack_run/traffic/van", 4.5f, 1.2f}};

Image& AddPicture(Node& parent, const std::string& name, const std::string& picture, Vec2 at, Vec2 size) {
    // AddIcon() takes one size, so it gets the longer side; the true width and height are set just
    // after.
    Image& image = AddIcon(parent, picture, at, std::max(size.x, size.y));
    image.Size = size;
    // Other code looks these pictures up by name, as PlayerController::Crash() does with
    // "Vehicle/Body".
    image.Self().Name = name;
    return image;
}

/// A vehicle's look: its body and, seen from the side, three wheels; its smoke for when it is hit.
Node& AddVehicleLook(Node& root, const std::string& picture, float length, bool wheelsSpin) {
    // A child of the root and not of "Vehicle": a jump lifts the vehicle and leaves the shadow on
    // the road. PlayerCar() finds it by this name to give it clips of its own.
    AddBox(root, {{0, -2}, {kCarSize.x * length * 0.95f, 12}, kShadow, 6, {}, 4, "Square-Shadow"});
    Node& vehicle = AddGroup(root, "Vehicle");
    const Vec2 size = kCarSize * length;
    const float wheelX = kWheelAt.x * length;
    // For a length of 1 the wheels stand at -15, -17 and 17; the first is shifted by 2 so that it
    // shows beside the other back wheel.
    const std::pair<const char*, float> wheels[] = {
        {"Wheel Left Back", -wheelX + 2}, {"Wheel Right Back", -wheelX}, {"Wheel Right Front", wheelX}};
    for (const auto& [name, x] : wheels) {
        // The square root lets the wheels grow more slowly than the body: a bus of length 1.5 gets
        // about 13.5 instead of 16.5.
        Image& wheel = AddPicture(vehicle, name, "snack_run/wheel", {x, kWheelAt.y}, Vec2(11 * std::sqrt(length)));
        // Compares pointers, not text. That works because `name` refers to an element of `wheels`
        // itself.
        if (name == wheels[0].first) wheel.Tint = Color(0xB0B0B0); // the far wheel, in shade
        if (wheelsSpin) Tween::Spin(wheel.Self(), {0, 0, -360}, 0.35f).Loop(Tween::kForever, Tween::Restart);
    }
    vehicle.ChildAt(0).SetSiblingIndex(0);
    Image& body = AddPicture(vehicle, "Body", picture, {0, size.y * 0.42f}, size);
    Motions& idle = MotionsOf(body.Self());
    // Played again when a knocked vehicle goes back to its start, so it first drops old tweens and
    // puts x back to 0. It moves the body alone, while a jump moves "Vehicle" above it, so the two
    // movements add up.
    idle.clips["Idle"] = [](Node& node) {
        Tween::KillAll(node);
        node.SetLocalPosition({0, node.LocalPosition().y, 0});
        Tween::MoveLocal(node, node.LocalPosition() + Vec3(0, 0.8f, 0), 0.18f).Loop();
    };
    idle.Play("Idle");
    Node& smokes = AddGroup(vehicle, "Smokes", {-size.x * 0.1f, size.y * 0.85f});
    // Puffs 0, 1 and 2 get x -9, 0 and 9, sizes 12, 15 and 18, and tweens of 0.6, 0.75 and 0.9 s,
    // so they do not rise in step.
    for (int i = 0; i < 3; ++i) {
        Image& puff = AddPicture(smokes, "Puff", "snack_run/smoke", {i * 9.f - 9, i % 2 * 4.f}, Vec2(12 + 3 * i));
        Tween::MoveLocal(puff.Self(), puff.Self().LocalPosition() + Vec3(-3, 8, 0), 0.6f + 0.15f * i).Loop();
    }
    // Hidden until a crash or a push switches it on.
    smokes.SetActive(false);
    return vehicle;
}

// `info` is copied into the template, which runs later, once for each car made. What the clips
// capture by reference is a part of that same car, so it lives as long as the car's own node.
Template PlayerCar(const CarInfo& info) {
    return [info](Node& parent) -> Node& {
        Node& car = parent.AddChild(info.name);
        // The road's objects tell the car from everything else by this tag.
        car.Tag = "Player";
        car.Add<Body2D>(Body2D::Kinematic);
        // The box sits on the root, which stays on the road during a jump. Triggers therefore
        // still fire while the car is in the air, and traps and pickups ask `isJumping` instead.
        // At 12 high the box is well inside a lane of 45.
        car.Add<BoxCollider2D>(Vec2(40 * info.length, 12)).IsTrigger = true;
        Node& vehicle = AddVehicleLook(car, info.picture, info.length, true);
        // Placed at the car's tail, half the body's length to the left: -31 for a length of 1.
        // PlayerController shows the group for a boost, and its wind routine runs for as long as
        // the group is active.
        Node& fumes = AddGroup(car, "Fumes", {-kCarSize.x * info.length * 0.5f, 8});
        for (int i = 0; i < 3; ++i) {
            Image& puff = AddPicture(fumes, "Fume", "snack_run/smoke", {-i * 7.f, 0}, Vec2(8 + 3 * i));
            puff.Tint = kSky.Lighter(0.5f);
            Tween::Scale(puff.Self(), 1.4f, 0.15f + 0.05f * i).Loop();
        }
        fumes.SetActive(false);
        Node& winds = AddGroup(car, "Winds", {0, 20});
        for (int i = 0; i < 3; ++i)
            AddPicture(winds, "Streak", "snack_run/gust0", {10.f - 14 * i, i * 9.f - 9}, {40, 12});
        winds.SetActive(false);

        PlayerController& controller = car.Add<PlayerController>();
        controller.cost = info.cost;
        // By this rule "snack_run/cars/pizza" needs a second picture,
        // "snack_run/cars/pizza_crashed".
        controller.crashed = info.picture + "_crashed";
        controller.fumes = fumes;
        Motions& motion = MotionsOf(car);
        controller.carAnimation = motion;
        // Up in 0.3 s and down in 0.28 s, so `isJumping` holds for 0.58 s; at road speed 10 a trap
        // covers about 215 of its 370 units in that time. Old tweens are dropped and the vehicle
        // is put back on the road first, so a jump starts from the ground. "EndJump" goes out at
        // the end of the second tween.
        motion.clips["Jump"] = [&vehicle](Node& node) {
            node.Send("StartJump");
            Tween::KillAll(vehicle);
            vehicle.SetLocalPosition({});
            Tween::MoveLocal(vehicle, {0, 34, 0}, 0.3f).With(Ease::OutQuad).Then([&vehicle, &node] {
                Tween::MoveLocal(vehicle, {}, 0.28f).With(Ease::InQuad).Then([&node] { node.Send("EndJump"); });
            });
        };
        // Puts the car down in mid-jump. Killing the tweens also drops their "EndJump", which is
        // why PlayerController::Crash() clears `isJumping` itself.
        motion.clips["JumpReset"] = [&vehicle](Node&) {
            Tween::KillAll(vehicle);
            vehicle.SetLocalPosition({});
        };
        // Keeps the car's height and leaves to the right: 260 units are 624 pixels, well past the
        // 360 from the middle to the edge. The message then makes PlayerController destroy the
        // node, so nothing may rely on the car after this clip.
        motion.clips["DriveOut"] = [](Node& node) {
            Tween::MoveLocal(node, {260, node.LocalPosition().y, 0}, 0.45f).With(Ease::InCubic).Then([&node] {
                node.Send("DestroyVehicle");
            });
        };
        Node& shadow = car.Child("Square-Shadow");
        Motions& shadowMotion = MotionsOf(shadow);
        controller.shadowAnimation = shadowMotion;
        // Shrinks for 0.3 s and grows for 0.28 s, like the two halves of "Jump"; a change to the
        // times of one clip belongs in the other too.
        shadowMotion.clips["ShadowJump"] = [](Node& node) {
            Tween::Scale(node, 0.6f, 0.3f).Then([&node] { Tween::Scale(node, 1, 0.28f); });
        };
        shadowMotion.clips["ShadowJumpReset"] = [](Node& node) {
            Tween::KillAll(node);
            node.SetScale(1);
        };
        Motions& windMotion = MotionsOf(winds);
        controller.windAnimation = windMotion;
        // Must match the 0.5 s of the streaks' tweens below. PlayerController takes 0.2 s off and
        // starts the clip again every 0.3 s, before the streaks have come to rest.
        windMotion.seconds["Winds"] = 0.5f;
        windMotion.clips["Winds"] = [](Node& node) {
            node.SetActive(true);
            for (Node* streak : node.Children()) {
                // A replay puts the streak back at x 20 and sends it to -40; its height is kept,
                // so the three stay on their own lines.
                streak->SetLocalPosition({20, streak->LocalPosition().y, 0});
                Tween::MoveLocal(*streak, {-40, streak->LocalPosition().y, 0}, 0.5f);
            }
        };
        windMotion.clips["Stop"] = [](Node& node) { node.SetActive(false); };
        // The car drives in along its lane on the menu's road.
        if (parent.Name == "Traffic") {
            // 230 units to the left are 552 pixels, outside the 720 wide canvas. The drive ends at
            // the origin, the height of lane 1, which is also the lane that
            // PlayerController::OnStart() sets. Under any other parent the car stays where it is
            // made and sends no "Finished".
            car.SetLocalPosition({-230, 0, 0});
            Tween::MoveLocal(car, {}, 0.9f).With(Ease::OutCubic).Then([&car] { car.Send("Finished"); });
        }
        return car;
    };
}

Template TrafficCar(const TrafficInfo& info) {
    return [info](Node& parent) -> Node& {
        // Longer vehicles start further right, so the front of the box comes in at x 185 whatever
        // the length: a bus of 1.5 starts at 215, and half of its 60 wide box reaches back to 185.
        // The height grows with x, to 41 * 215 / 185, about 47.6, which puts the start on the
        // road's slant.
        Node& car = parent.AddChild(
            info.name, {kStartX + 20 * info.length, kRoadDrop / 2 * (kStartX + 20 * info.length) / kStartX, 0});
        car.Add<Body2D>(Body2D::Kinematic);
        car.Add<BoxCollider2D>(Vec2(40 * info.length, 12)).IsTrigger = true;
        Node& vehicle = AddVehicleLook(car, info.picture, info.length, true);
        Traffic& traffic = car.Add<Traffic>();
        traffic.speed = info.speed;
        // Traffic::OnCreate() can look up body and smokes by path where they are still empty; here
        // they are handed over.
        traffic.body = vehicle.Child("Body");
        traffic.smokes = vehicle.Child("Smokes");
        // Shown again when a knocked vehicle returns to its start, in place of the dented picture.
        traffic.normal = info.picture;
        traffic.crashed = info.picture + "_crashed";
        return car;
    };
}

// From (185, 41) a trip ends at (-185, -41), so it crosses the lane's origin, level with the car,
// exactly half way.
Vec3 LaneStart() { return {kStartX, kRoadDrop / 2, 0}; }

Template TrapTemplate(const std::string& name, const std::string& picture, Vec2 size) {
    // Captures by value: name, picture and size must outlast this call, as the template runs
    // later.
    return [=](Node& parent) -> Node& {
        Node& trap = parent.AddChild(name, LaneStart());
        trap.Add<Body2D>(Body2D::Kinematic);
        // Narrower than the picture, so brushing its edge does not count: the cone's box is 12
        // wide, the puddle's 20.4. Against the 40 wide box of a car of length 1, a cone touches
        // from 26 units off.
        trap.Add<BoxCollider2D>(Vec2(size.x * 0.6f, 10)).IsTrigger = true;
        AddPicture(trap, "Picture", picture, {0, size.y * 0.35f}, size);
        trap.Add<Trap>();
        return trap;
    };
}

Template PickupTemplate(const std::string& name, const std::string& picture, Pickup::Kind kind) {
    return [=](Node& parent) -> Node& {
        Node& pickup = parent.AddChild(name, LaneStart());
        pickup.Add<Body2D>(Body2D::Kinematic);
        pickup.Add<BoxCollider2D>(Vec2(16, 12)).IsTrigger = true;
        AddBox(pickup, {{0, -1}, {16, 6}, kShadow, 3, {}, 2, "Shadow"});
        // The picture moves between 14 and 19 while box and shadow stay down, so the bobbing does
        // not change when the pickup is touched.
        Image& picture_ = AddPicture(pickup, "Picture", picture, {0, 14}, Vec2(kind == Pickup::Boost ? 22 : 18));
        Tween::MoveLocal(picture_.Self(), {0, 19, 0}, 0.4f).With(Ease::InOutSine).Loop();
        // Decides in Pickup::OnTriggerStay() between a coin for the wallet and a speed boost.
        pickup.Add<Pickup>().kind = kind;
        return pickup;
    };
}

Template PropTemplate(const std::string& name, const std::string& picture, Vec2 size, bool large) {
    return [=](Node& parent) -> Node& {
        // Half the picture's width is added, so its left edge comes in at 185: the tree of 44
        // starts at 207, about 45.9 high on the same slant.
        const float startX = kStartX + size.x / 2;
        Node& prop = parent.AddChild(name, {startX, kRoadDrop / 2 * startX / kStartX, 0});
        prop.Add<Body2D>(Body2D::Kinematic);
        // A small box at the foot, the same for all props, so the moment of leaving the
        // "Environment" box depends on the prop's place and not on the size of its picture.
        prop.Add<BoxCollider2D>(Vec2(4, 4)).IsTrigger = true;
        AddPicture(prop, "Picture", picture, {0, size.y / 2}, size);
        // Large props move at 0.077 of the normal rate: at road speed 10 a house needs about 13 s
        // for its trip, a tree one second.
        prop.Add<Environment>().large = large;
        return prop;
    };
}

Template GustTemplate(int kind) {
    return [kind](Node& parent) -> Node& {
        // The x is kept as the start of the trip, while Wind::OnEnable() picks a new height for
        // each gust. `kind` gives both the node's name and the picture, "snack_run/gust0" to
        // "snack_run/gust2".
        Node& gust = parent.AddChild(fmt::format("Gust {}", kind), {200, 0, 0});
        Image& picture = AddPicture(gust, "Picture", fmt::format("snack_run/gust{}", kind), {}, {70, 26});
        // The picture alone is turned, so the gust's own node keeps the axes of the space in which
        // it travels.
        picture.Self().SetLocalEuler({0, 0, kSlantDegrees});
        picture.Tint = kWhite.WithAlpha(0.8f);
        gust.Add<Wind>();
        return gust;
    };
}

void RegisterThings() {
    // Both scenes do this before they build anything on the road. No node is made yet: an entry is
    // a function that builds its node under a given parent when it is called.
    std::vector<Template> cars, traffic;
    for (const CarInfo& car : kCars) cars.push_back(PlayerCar(car));
    for (const TrafficInfo& kind : kTrafficKinds) traffic.push_back(TrafficCar(kind));
    RegisterPrefabs("Game/Prefab/Player", cars);
    RegisterPrefabs("Game/Prefab/Traffic", traffic);
    RegisterPrefabs("Game/Prefab/Traps", {TrapTemplate("Cone", "snack_run/traps/cone", {20, 24}),
                                          TrapTemplate("Puddle", "snack_run/traps/puddle", {34, 18}),
                                          TrapTemplate("Crate", "snack_run/traps/crate", {22, 22})});
    // The boost first and the coin second: a wave places the coin four times as often.
    RegisterPrefabs("Game/Prefab/Pickups", {PickupTemplate("Boost", "snack_run/boost", Pickup::Boost),
                                            PickupTemplate("Coin", "snack_run/coin", Pickup::Coin)});
    // The last argument marks the two buildings as large, which gives them a slower and longer
    // trip.
    RegisterPrefabs("Game/Prefab/Environment", {PropTemplate("Tree", "snack_run/props/tree", {44, 50}, false),
                                                PropTemplate("Pine", "snack_run/props/pine", {36, 52}, false),
                                                PropTemplate("Bush", "snack_run/props/bush", {36, 22}, false),
                                                PropTemplate("Flowers", "snack_run/props/flowers", {34, 18}, false),
                                                PropTemplate("Lamp", "snack_run/props/lamp", {22, 50}, false),
                                                PropTemplate("Fence", "snack_run/props/fence", {50, 20}, false),
                                                PropTemplate("House", "snack_run/props/house", {60, 52}, true),
                                                PropTemplate("Barn", "snack_run/props/barn", {66, 54}, true)});
    RegisterPrefabs("Game/Prefab/Winds", {GustTemplate(0), GustTemplate(1), GustTemplate(2)});
}

// The world behind the road.

void AddCountryside(Node& canvas) {
    Node& world = AddGroup(canvas, "Countryside");
    AddBox(world, {{360, 1000}, {720, 600}, 0x8FDCFA, 0, Color(0xD8F3FF), 0, "Sky"}).TintBelow = Color(0xD8F3FF);
    world.Child("Sky").Need<Image>().Tint = 0x5FC4F0;
    // z is used as a scale, not as depth: the cloud at 0.5 has a size of 110 and sways by 15, the
    // one at 1 a size of 220 and sways by 30. The height goes into the last argument of Sway(),
    // 13.65 for 930 and 14.9 for 1180, so the clouds do not sway alike.
    for (const Vec3& at : {Vec3(140, 1110, 1), Vec3(520, 1180, 0.8f), Vec3(620, 980, 0.6f), Vec3(60, 930, 0.5f)}) {
        Image& cloud = AddIcon(world, "snack_run/cloud", {at.x, at.y}, 220 * at.z);
        Sway(cloud.Self(), {30 * at.z, 0, 0}, 9 + at.y / 200);
    }
    AddBox(world, {{360, 860}, {900, 160}, 0x9ED46A, 200, {}, 0, "Hills"})
        .Self()
        .SetLocalEuler({0, 0, kSlantDegrees * 0.5f});
    AddBox(world, {{360, 360}, {720, 720}, 0x8FD05A, 0, {}, 0, "Grass"}).TintBelow = Color(0x6CB844);
    // The turned boxes are 900 wide on a 720 wide canvas, so their slanted ends stay outside it.
    // The verge takes the road's full slant, the hills half of it.
    AddBox(world, {{360, 640}, {900, 420}, 0x8FD05A, 0, {}, 0, "Verge"}).Self().SetLocalEuler({0, 0, kSlantDegrees});
}

/// The asphalt, its kerbs and the lane markings, which move with the road.
void AddRoadBand(Node& road) {
    Node& band = AddGroup(road, "Asphalt");
    // Turning the band turns its edges and kerbs with it, so they are laid out level here. The
    // surface reaches 79 to either side, enough for three lanes of 45, and the kerbs begin where
    // it ends.
    band.SetLocalEuler({0, 0, kSlantDegrees});
    AddBox(band, {{0, 0}, {900, 158}, 0x8A8C96, 0, {}, 0, "Road Surface"}).TintBelow = Color(0x7A7C86);
    AddBox(band, {{0, 77}, {900, 4}, kWhite, 0, {}, 0, "Edge"});
    AddBox(band, {{0, -77}, {900, 4}, kWhite, 0, {}, 0, "Edge"});
    for (const float y : {83.f, -83.f}) {
        // The 0 does not matter, as the size is set on the next line.
        Image& kerb = AddIcon(band, "snack_run/kerb", {0, y}, 0);
        kerb.Size = {900, 8};
        kerb.Stretches = true;
    }
    // Half way between the lane middles at 45, 0 and -45. The lines hang on the road and not on
    // the turned band, because Line moves them in the road's own axes.
    for (const float y : {22.5f, -22.5f}) {
        Node& lines = AddGroup(road, y > 0 ? "Lines 0" : "Lines 1", {0, y});
        for (int i = 0; i < 2; ++i) {
            // Starts at (283, 62.68); Line::EndOf() takes off 125.36, so the trip ends at (-283,
            // -62.68) and follows the slant.
            Node& line = AddGroup(lines, i ? "Line B" : "Line A", {kLineStartX, 125.36f / 2});
            Image& dashes = AddIcon(line, "snack_run/dashes", {}, 0);
            // Divided by the cosine so that the turned picture still spans 566 units across, about
            // 580 along its length. Two of them half a trip apart, 283 units, then cover the view
            // without a gap, also when one jumps back to its start.
            dashes.Size = {2 * kLineStartX / std::cos(Radians(kSlantDegrees)), 3};
            dashes.Stretches = true;
            dashes.Self().SetLocalEuler({0, 0, kSlantDegrees});
            line.Add<Line>();
            // The second line waits for Line::OnFrame(), which switches on child 1 when child 0
            // reaches the middle, so "Line A" must be added before "Line B".
            line.SetActive(i == 0);
        }
    }
}

struct Road {
    // Both nodes belong to the canvas; the struct merely hands them to the caller.
    Node& space;
    Node& traffic;
};

Road AddRoad(Node& canvas) {
    // Nothing falls: the bodies on the road are kinematic and follow their trips, and physics is
    // there to report which triggers overlap.
    Physics2D::Configure({.gravity = {0, 0}, .unitsPerMetre = 100});
    Node& space = AddGroup(canvas, "RoadSpace", kRoadCentre);
    space.SetScale(kUnit);
    // A prop that leaves this box asks for another one. Environment::OnTriggerExit() knows the box
    // by "Environment" in its name.
    space.AddChild("Environment").Add<BoxCollider2D>(Vec2(340, 700)).IsTrigger = true;

    SpawnEnvironment& props = space.Add<SpawnEnvironment>();
    // Offset and scale of the layers behind the road, the farthest first: 0.62 of full size at
    // 150, then 0.8 at 112. These are added before the asphalt and the near ones after the
    // traffic, so the child order runs from far to near. The digit in "Layer #1" must equal the
    // position in `layers`, as it is what a prop passes on when it asks for another.
    const std::pair<float, float> far[] = {{150, 0.62f}, {112, 0.8f}};
    for (int i = 0; i < 2; ++i) {
        Node& layer = AddGroup(space, fmt::format("Layer #{}", i), {0, far[i].first});
        layer.SetScale(far[i].second);
        props.layers.emplace_back(&layer);
    }
    AddRoadBand(space);

    Node& traffic = AddGroup(space, "Traffic");
    SpawnTraffic& spawner = traffic.Add<SpawnTraffic>();
    // Lane 0 lies at 45, lane 1 at 0 and lane 2 at -45. LaneOf() reads the digit at index 10 of
    // the name, and the car's drawing order counts on these three groups being the first under
    // "Traffic".
    for (int lane = 0; lane < 3; ++lane)
        spawner.roadLanes.emplace_back(
            &AddGroup(traffic, fmt::format("Road Lane {}", lane), {0, kLaneGap * (1 - lane)}));
    // The gate at which a vehicle counts as passed. Its box spans -64 to -56, so a taxi with a 40
    // wide box sets it off when its middle is at -36, behind the car at 0. Traffic compares the
    // name "Road" exactly.
    traffic.AddChild("Road", {-60, 0, 0}).Add<BoxCollider2D>(Vec2(8, 400)).IsTrigger = true;

    // The layers in front of the road, the nearest at 1.15 of full size. Their numbers go on from
    // 2, after the two far ones.
    const std::pair<float, float> near[] = {{-112, 1.f}, {-150, 1.15f}};
    for (int i = 0; i < 2; ++i) {
        Node& layer = AddGroup(space, fmt::format("Layer #{}", i + 2), {0, near[i].first});
        layer.SetScale(near[i].second);
        props.layers.emplace_back(&layer);
    }
    space.AddChild("Winds").Add<SpawnWind>();
    return {space, traffic};
}

// The main menu.

/// The words of a text button sink a little deeper than its face.
void AddButtonText(Button& button) {
    Node* label = button.Self().FindBelow("Label");
    // The buy button's label has been renamed "Price" by the time it comes here, so both names are
    // tried.
    if (!label) label = button.Self().FindBelow("Price");
    ButtonText& text = button.Self().Add<ButtonText>();
    text.textRect = label;
    // The resting place, taken once: the label must be in its final position before this function
    // is called.
    text.pos = label ? label->LocalPosition() : Vec3();
    button.Pressed.Add(&text, &ButtonText::Down);
    button.Released.Add(&text, &ButtonText::Up);
}

Button& AddRoundButton(Node& parent, const std::string& name, const std::string& icon, Vec2 at, Color color,
                       Callback action, float size = 108) {
    // Plays the click before the action, so callers pass the action alone. `action` is copied into
    // the callback, which outlives this call.
    return AddButton(parent, name, {.at = at, .icon = icon, .color = color, .size = size}, [action] {
        GameSounds::ButtonClicked();
        action();
    });
}

/// A red dot with "!" on a menu button: something new waits behind it.
void AddMark(Button& button) {
    Node& mark = AddGroup(button.Self().Child("Body"), "Mark", {38, 38}, {40, 40});
    mark.Name = "Mark";
    AddBox(mark, {{}, {40, 40}, kCoral, 20, Color(kCoral.Darker(0.2f))});
    AddLabel(mark, "!", {.size = {40, 40}, .fontSize = 30, .color = kWhite});
    Motions& motions = MotionsOf(mark);
    // Sets the scale itself before growing, because "MarkShrink" leaves the hidden mark at 0.1.
    motions.clips["MarkGrow"] = [](Node& node) {
        node.SetActive(true);
        node.SetScale(0.2f);
        Tween::Scale(node, 1, 0.3f).With(Ease::OutBack).Unscaled();
    };
    motions.clips["MarkShrink"] = [](Node& node) {
        Tween::Scale(node, 0.1f, 0.2f).Unscaled().Then([&node] { node.SetActive(false); });
    };
    Mark& badge = mark.Add<Mark>();
    badge.menu = &button.Self();
    badge.markAnimation = motions;
}

/// The panels that the menu's buttons open.
struct MenuPanels {
    // Built before the menu, whose buttons keep pointers to these nodes.
    Node &achievements, &challenges, &gift, &settings;
};

// The callbacks keep references to the garage, start and exit components, so these must live as
// long as the menu; WireScene() puts all three on the same canvas.
Node& AddMainMenu(Node& canvas, MainMenu& garage, StartMenu& start, const MenuPanels& panels, ExitMenu& exit) {
    Node& menu = AddGroup(canvas, "Menu");
    Node& title = AddGroup(menu, "Title", {360, 1010});
    AddLabel(title, "Snack Run", {.size = {520, 110}, .fontSize = 92, .color = kWhite, .outline = kCoral.Darker(0.3f)});
    AddIcon(title, "🍩", {-250, 30}, 80);
    AddIcon(title, "🍕", {250, 30}, 80);
    Sway(title, {0, 10, 0}, 2.2f);
    AddBackButton(menu, "OpenExitMenu", [&exit] {
        GameSounds::ButtonClicked();
        exit.OpenMenu();
    });

    // The garage, around the car on the road.
    Button& before =
        AddRoundButton(menu, "BeforeCar", Icons::kBack, {70, 560}, kSun, Bind(garage, &MainMenu::BeforeCar), 100);
    Button& next =
        AddRoundButton(menu, "NextCar", Icons::kNext, {650, 700}, kSun, Bind(garage, &MainMenu::NextCar), 100);
    (void)before, (void)next;
    // Play and Buy share the place (360, 330), so one at a time can be shown. Buy starts hidden,
    // and MainMenu is given both nodes to switch between them.
    Button& play =
        AddButton(menu, "Play", {.at = {360, 330}, .icon = Icons::kPlay, .color = kGrass, .size = 170}, [&start] {
            GameSounds::ButtonClicked();
            start.Play();
        });
    Beckon(play.Self().Child("Body"));
    garage.play = play.Self();
    Button& buy =
        AddButton(menu, "Buy",
                  {.at = {360, 330}, .icon = "snack_run/coin", .color = kSun, .size = 150, .width = 300, .text = "0"},
                  Bind(garage, &MainMenu::Buy));
    // Renamed before the two lookups of "Price" below, which would not find the label otherwise.
    buy.Self().Child("Body/Label").Name = "Price";
    garage.buy = buy.Self();
    garage.price = buy.Self().FindBelow("Price")->Get<Label>();
    AddButtonText(buy);
    buy.Self().SetActive(false);

    // The row of the game's other rooms.
    Node& row = AddGroup(menu, "Rooms", {360, 150});
    struct Room {
        const char* name;
        const char* icon;
        Color color;
        // Empty for the leaderboard, which opens through its own OpenMenu().
        Node* panel;
        bool marked;
    };
    const Room rooms[] = {{"Achievements", "🏆", kSun, &panels.achievements, true},
                          {"Challenges", "🎯", kCoral, &panels.challenges, true},
                          {"Gifts", "🎁", kPink, &panels.gift, true},
                          {"Leaderboard", "👑", kGrape, nullptr, false},
                          {"Settings", "⚙️", kSky, &panels.settings, false}};
    for (int i = 0; i < 5; ++i) {
        const Room& room = rooms[i];
        // The callback below copies this pointer and the name, since `rooms` is gone once the
        // function returns.
        Node* panel = room.panel;
        Button& button = AddRoundButton(
            row, room.name, room.icon, GridCell(i, 5, 5, {132, 0}), room.color, [panel, name = std::string(room.name)] {
                // The lists are refreshed before their panel opens, so it shows the progress made
                // since the last visit.
                if (name == "Achievements") Find<AchievementsMenu>()->LoadAchievementsMenu();
                if (name == "Challenges") Find<ChallengesMenu>()->LoadData();
                if (panel) MenuState::Open(panel);
                if (name == "Leaderboard" && LeaderboardsMenu::leaderboards) LeaderboardsMenu::leaderboards->OpenMenu();
                // Opening a room clears its mark. The lookup goes by the button's node name, which
                // is the room's name; for a room without a mark it finds no badge and does
                // nothing.
                if (Node* mark = MainMenu::mainMenu ? MainMenu::mainMenu->Self().FindBelow(name) : nullptr)
                    if (Mark* badge = mark->GetInChildren<Mark>(true)) badge->DisableMark();
            });
        if (room.marked) AddMark(button);
    }
    return menu;
}

// The panels.

Panel AddGamePanel(Node& scene, const std::string& name, const PanelDef& def) {
    // Adds "MenuShrink" to the kit's panel, so the panels made through this function share one way
    // of closing.
    Panel panel = AddPanel(scene, name, def);
    AddPanelClips(panel.root);
    return panel;
}

Button& AddClose(const Panel& panel, const std::string& name = "CloseMenu") {
    // Holds the panel's root and not `panel` itself, which is a small value of the building
    // function and gone by the time of the click.
    return AddCloseButton(panel, name, [root = Ref(&panel.root)] {
        GameSounds::ButtonClicked();
        MenuState::Close(root.Get());
    });
}

Panel AddNamePanel(Node& scene, StartMenu& start) {
    const Panel panel = AddGamePanel(scene, "NamePanel",
                                     {.size = {620, 440}, .icon = "🙂", .title = "Your name?", .at = Vec2(360, 820)});
    TextField& field = AddTextField(panel.card, "Username", {0, 10}, 440, "Name");
    field.MaxLetters = 16;
    start.usernameUI = field;
    start.namePanel = &panel.root;
    AddButton(panel.card, "SaveUsername", {.at = {0, -150}, .icon = Icons::kYes, .color = kGrass}, [&start] {
        GameSounds::ButtonClicked();
        start.SaveUsername();
    });
    AddClose(panel);
    return panel;
}

Panel AddRewardPanel(Node& scene, Rewards& rewards) {
    const Panel panel =
        AddGamePanel(scene, "RewardPanel", {.size = {560, 540}, .icon = "🎉", .title = "Hooray!", .accent = kSun});
    Image& coin = AddIcon(panel.card, "snack_run/coin", {0, 10}, 120);
    Sway(coin.Self(), {0, 8, 0}, 1.1f);
    // `rewardUI` and `rewardMenu` are static, so Rewards::ShowReward() can be called without the
    // component at hand, as ChallengesMenu::Reward() does.
    Rewards::rewardUI = AddLabel(panel.card, "", {.at = {0, -95}, .size = {460, 60}, .fontSize = 48});
    AddButton(panel.card, "GetReward", {.at = {0, -195}, .icon = Icons::kYes, .color = kGrass},
              [&rewards, &panel = panel.root] {
                  GameSounds::ButtonClicked();
                  // (600, 1204) is where WireScene() puts the coin counter; move one and the other
                  // must follow.
                  BurstCoins({360, 640}, {600, 1204}, 8);
                  rewards.GetReward();
                  (void)panel;
              });
    Rewards::rewardMenu = &panel.root;
    return panel;
}

Panel AddGiftPanel(Node& scene, GiftMenu& gift) {
    const Panel panel =
        AddGamePanel(scene, "GiftPanel", {.size = {560, 560}, .icon = "🎁", .title = "Gift", .accent = kPink});
    Node& box = AddGroup(panel.card, "Frame", {0, 10});
    AddIcon(box, "🎁", {}, 140);
    Motions& frame = MotionsOf(box);
    // Both clips start by killing the frame's tweens, because "GiftAvailable" loops: without that
    // it would go on under the other clip, and a second play would run on top of the first.
    frame.clips["GiftLocked"] = [](Node& node) {
        Tween::KillAll(node);
        Tween::Shake(node, {6, 0, 0}, 0.5f).Unscaled();
    };
    frame.clips["GiftAvailable"] = [](Node& node) {
        Tween::KillAll(node);
        Tween::Punch(node, Vec3(0.2f), 0.6f).Unscaled().Loop();
    };
    gift.frameAnim = frame;
    Label& timer = AddLabel(panel.card, "", {.at = {30, -180}, .size = {240, 60}, .fontSize = 46, .name = "Timer"});
    AddIcon(timer.Self(), Icons::kTime, {-160, 0}, 60);
    gift.giftTimerUI = timer;
    // This button and the ad button below share one place, and the timer lies across it, so they
    // have to take turns. The button for doubling stands apart at x 170.
    gift.getReward = AddButton(panel.card, "Reward", {.at = {0, -180}, .icon = Icons::kYes, .color = kGrass}, [&gift] {
                         GameSounds::ButtonClicked();
                         gift.Reward();
                     }).Self();
    gift.adReward = AddButton(panel.card, "AdReward", {.at = {0, -180}, .icon = "📺", .color = kSky},
                              Bind(gift, &GiftMenu::AdReward))
                        .Self();
    gift.doubleReward = AddButton(panel.card, "SetDoubleAdReward", {.at = {170, -180}, .icon = "📺", .color = kSky},
                                  Bind(gift, &GiftMenu::SetDoubleAdReward))
                            .Self();
    AddClose(panel);
    panel.root.Add<MenuState>();
    return panel;
}

Panel AddDailyGiftPanel(Node& scene, DailyGift& daily) {
    const Panel panel = AddGamePanel(scene, "DailyGiftPanel",
                                     {.size = {600, 560}, .icon = "📅", .title = "A gift for today!", .accent = kGrape});
    Image& box = AddIcon(panel.card, "🎁", {0, 20}, 130);
    Tween::Punch(box.Self(), Vec3(0.15f), 0.8f).Unscaled().Loop();
    Node& amount = AddGroup(panel.card, "Amount", {0, -85});
    AddIcon(amount, "snack_run/coin", {-70, 0}, 64);
    daily.reward = AddLabel(amount, "", {.at = {30, 0}, .size = {160, 64}, .fontSize = 52});
    daily.getRewardButton =
        AddButton(panel.card, "Reward", {.at = {0, -185}, .icon = Icons::kYes, .color = kGrass}, [&daily] {
            GameSounds::ButtonClicked();
            daily.Reward();
        }).Self();
    daily.getDoubleReward =
        AddButton(panel.card, "DoubleAdReward",
                  {.at = {175, -185}, .icon = "📺", .color = kSky, .size = 96, .width = 150, .text = "×2"},
                  Bind(daily, &DailyGift::DoubleAdReward))
            .Self();
    // Closed untaken, the gift waits for the next visit, and the menu comes in.
    AddCloseButton(panel, "CloseMenu", [root = Ref(&panel.root)] {
        GameSounds::ButtonClicked();
        MenuState::Close(root.Get());
        // Reads and clears the flag in one go, so the menu's entrance is played for the closing
        // that finds it set, and a later closing returns here.
        if (!std::exchange(*StartMenu::startGame, false)) return;
        ScreenChanger::ToStartAnim();
    });
    daily.dailyGiftMenu = &panel.root;
    return panel;
}

/// Stars under a badge: how hard the achievement is.
Node& AddBadge(Node& parent, Vec2 at, float size) {
    Image& badge = AddIcon(parent, "⭐", at, size);
    badge.Self().Name = "Badge";
    // LoadBadge() takes the badge's first child and the toast asks for "Badge/Image", so this
    // picture must keep both its place and its name. On a badge of 150 it is 54 large and 24 below
    // the middle.
    AddIcon(badge.Self(), "🔒", {0, -size * 0.16f}, size * 0.36f).Self().Name = "Image";
    return badge.Self();
}

Panel AddAchievementsPanels(Node& scene, AchievementsMenu& menu) {
    // Built before the list, because the rows open this window.
    // AchievementButton::LoadAchievementPanel() fills its labels by their names, "Name",
    // "Description" and "Score".
    const Panel window = AddGamePanel(scene, "AchievementWindow", {.size = {600, 560}, .icon = "🏆", .accent = kSun});
    AddBadge(window.card, {0, 120}, 150);
    AddLabel(window.card, "", {.at = {0, 10}, .size = {520, 56}, .fontSize = 40, .name = "Name"});
    AddLabel(window.card, "", {.at = {0, -60}, .size = {520, 80}, .fontSize = 30, .name = "Description"});
    AddLabel(window.card, "", {.at = {0, -160}, .size = {300, 64}, .fontSize = 52, .color = kGood, .name = "Score"});
    AddClose(window);

    const Panel panel =
        AddGamePanel(scene, "AchievementsPanel", {.size = {660, 980}, .icon = "🏆", .title = "Badges", .accent = kSun});
    ScrollList& list = AddScrollList(panel.card, "AchievementsList", {0, -90}, {620, 760});
    menu.list = list.Content;
    menu.makeRow = [windowRoot = Ref(&window.root)](Node& content, int index) -> Node& {
        // Three to a row, rows 190 apart: index 4 is the middle column of the second row, at a
        // height of 290 - 190 = 100.
        const Vec2 at = GridCell(index % 3, 3, 3, {200, 0}) + Vec2(0, 290 - 190.f * static_cast<float>(index / 3));
        Node& cell = AddGroup(content, "Row", at, {190, 180});
        AddBadge(cell, {0, 18}, 140);
        // How far along it is, for a child who cannot read the numbers.
        const Achievement& entry = Initialization::data->achievements[index];
        // The name matters: LoadAchievementsMenu() refreshes this bar through "Progress/Fill".
        Image& fill = AddBar(cell, "Progress", {0, -74}, {130, 26}, kGood);
        // The casts come first, as 5 / 20 in whole numbers would be 0 and not 0.25; a goal of 0 is
        // treated as 1.
        fill.SetFill(static_cast<float>(Tools::Progress(entry.name)) /
                     static_cast<float>(std::max(entry.scoreToReach, 1)));
        // The component sits on the cell that also carries the button, so the reference in the
        // callback lives as long as the button does.
        AchievementButton& row = cell.Add<AchievementButton>();
        row.window = windowRoot.Get();
        row.position = index;
        MakeButton(cell, [&row] {
            GameSounds::ButtonClicked();
            row.LoadAchievementPanel();
        });
        return cell;
    };
    AddClose(panel);
    return panel;
}

Panel AddChallengesPanels(Node& scene, ChallengesMenu& menu, StartMenu& start) {
    const Panel window = AddGamePanel(scene, "ChallengeWindow", {.size = {600, 600}, .icon = "🎯", .accent = kCoral});
    // Image, state, name and description are filled by name in
    // ChallengesButton::LoadChallengePanel(); until then the state has no picture.
    AddIcon(window.card, "🎯", {0, 150}, 130).Self().Name = "Image";
    AddIcon(window.card, "", {170, 170}, 70).Self().Name = "State";
    AddLabel(window.card, "", {.at = {0, 40}, .size = {520, 56}, .fontSize = 40, .name = "Name"});
    AddLabel(window.card, "", {.at = {0, -50}, .size = {520, 90}, .fontSize = 30, .name = "Description"});
    AddButton(window.card, "StartChallenge", {.at = {0, -190}, .icon = Icons::kPlay, .color = kGrass, .size = 130},
              [&menu, &start, root = Ref(&window.root)] {
                  GameSounds::ButtonClicked();
                  // The order counts: the challenge is switched on first, then the open panels are
                  // closed, the detail window and the list under it, and the run starts last. The
                  // loop has no body, as it just repeats until CloseTop() returns false.
                  menu.StartChallenge();
                  while (MenuState::CloseTop()) {
                  }
                  start.Play();
                  (void)root;
              });
    AddClose(window);

    const Panel panel = AddGamePanel(scene, "ChallengesPanel",
                                     {.size = {660, 980}, .icon = "🎯", .title = "Challenges", .accent = kCoral});
    ScrollList& list = AddScrollList(panel.card, "ChallengesList", {0, -90}, {620, 760});
    menu.list = list.Content;
    menu.makeRow = [&menu, windowRoot = Ref(&window.root)](Node& content, int index) -> Node& {
        // Rows go down from 320 in steps of 112, so index 2 lies at 96. The name "Row" lasts until
        // ChallengesMenu::LoadData() puts the challenge's name in its place.
        Node& row =
            AddCard(content,
                    {.at = {0, 320 - 112.f * index}, .size = {580, 100}, .color = kWhite, .radius = 30, .name = "Row"});
        AddIcon(row, "🎯", {-230, 0}, 72).Self().Name = "Image";
        AddLabel(row, "", {.at = {-20, 0}, .size = {330, 56}, .fontSize = 32, .align = Align::Left, .name = "Name"});
        ChallengesButton& button = row.Add<ChallengesButton>();
        button.window = windowRoot.Get();
        button.position = index;
        MakeButton(row, [&button] {
            GameSounds::ButtonClicked();
            // Chooses this challenge before the window opens, since the window's start button
            // plays whichever was chosen last.
            button.Down();
            button.LoadChallengePanel();
        });
        Image& state = AddIcon(row, "", {230, 0}, 76);
        state.Self().Name = "State";
        // A button within the row's own button. It starts unusable, and LoadInformation() turns it
        // on while a reward waits to be taken.
        MakeButton(state.Self(), [&menu, index] {
            GameSounds::ButtonClicked();
            menu.Reward(index);
        }).Usable = false;
        return row;
    };
    AddClose(panel);
    return panel;
}

Panel AddLeaderboardPanel(Node& scene, LeaderboardsMenu& board) {
    const Panel panel = AddGamePanel(scene, "LeaderboardPanel",
                                     {.size = {660, 980}, .icon = "👑", .title = "Best drivers", .accent = kGrape});
    ScrollList& list = AddScrollList(panel.card, "LeaderboardList", {0, 40}, {620, 680});
    board.list = list.Content;
    board.makeRow = [](Node& content) -> Node& {
        // The number of rows already there gives the new row its place, so rows must be made in
        // order of rank: the first lies at 300, the fourth at 72, and the first three get medals.
        const int index = content.ChildCount();
        Node& row = AddCard(content, {.at = {0, 300 - 76.f * index},
                                      .size = {580, 68},
                                      .color = index < 3 ? Color(0xFFF0B8) : kWhite,
                                      .radius = 24,
                                      .name = "Row"});
        if (index < 3) AddIcon(row, index == 0 ? "🥇" : index == 1 ? "🥈" : "🥉", {-250, 0}, 52);
        AddLabel(row, "", {.at = {-180, 0}, .size = {90, 50}, .fontSize = 32, .name = "Place"});
        AddLabel(row, "", {.at = {20, 0}, .size = {300, 50}, .fontSize = 32, .align = Align::Left, .name = "Name"});
        AddLabel(row, "", {.at = {230, 0}, .size = {110, 50}, .fontSize = 32, .name = "Score"});
        return row;
    };
    // The player's own line stands at the foot of the card, outside the list, so it stays in view
    // while the list scrolls.
    Node& mine =
        AddCard(panel.card,
                {.at = {0, -370}, .size = {580, 80}, .color = Color(0xDFF6C8), .radius = 26, .name = "PlayerScore"});
    AddIcon(mine, "🚗", {-250, 0}, 52);
    board.playerPlace = AddLabel(mine, "", {.at = {-180, 0}, .size = {90, 50}, .fontSize = 34, .name = "Place"});
    board.playerName =
        AddLabel(mine, "", {.at = {20, 0}, .size = {300, 50}, .fontSize = 34, .align = Align::Left, .name = "Name"});
    board.playerScore = AddLabel(mine, "", {.at = {230, 0}, .size = {110, 50}, .fontSize = 34, .name = "Score"});
    Image& loading = AddIcon(panel.card, "⏳", {0, 40}, 110);
    loading.Self().Name = "Loading";
    Tween::Spin(loading.Self(), {0, 0, 360}, 1.5f).Unscaled().Loop(Tween::kForever, Tween::Restart);
    board.loading = loading.Self();
    board.panel = &panel.root;
    AddClose(panel);
    return panel;
}

Panel AddOfflinePanel(Node& scene) {
    const Panel panel = AddGamePanel(scene, "NoInternetConnection",
                                     {.size = {560, 480}, .icon = "📡", .title = "Offline", .accent = kSky});
    AddIcon(panel.card, "👑", {-60, -30}, 110);
    AddIcon(panel.card, "💤", {70, 0}, 70);
    AddLabel(panel.card, "The leaderboard is not switched on.", {.at = {0, -140}, .size = {480, 60}, .fontSize = 30});
    AddClose(panel);
    panel.root.Add<NoInternetConnection>();
    // Static, and set here, so the panel is known as soon as the scene is wired.
    NoInternetConnection::panel = &panel.root;
    return panel;
}

Panel AddSettingsPanel(Node& scene, SettingsMenu& settings) {
    const Panel panel = AddGamePanel(scene, "SettingsPanel",
                                     {.size = {600, 620}, .icon = "⚙️", .title = "Settings", .accent = kSky});
    AddIcon(panel.card, "🎵", {-220, 60}, 64);
    Slider& music = AddSlider(panel.card, "ChangeMusicVolume", {40, 60}, 380, {0, 1}, 1);
    AddIcon(panel.card, "🔊", {-220, -60}, 64);
    Slider& sound = AddSlider(panel.card, "ChangeSoundVolume", {40, -60}, 380, {0, 1}, 1);
    settings.musicSlider = music;
    settings.soundSlider = sound;
    // Connected after the sliders have been built with their starting value of 1, so building them
    // does not reach SettingsMenu as a change.
    music.Changed.Add(&settings, &SettingsMenu::ChangeMusicVolume);
    sound.Changed.Add(&settings, &SettingsMenu::ChangeSoundVolume);

    // The vibration switch: a shake of the screen when the car is hit.
    AddIcon(panel.card, "📳", {-220, -180}, 64);
    Node& toggle = AddGroup(panel.card, "Switching", {0, -180}, {180, 84});
    Image& back = AddBox(toggle, {{}, {180, 84}, 0xC9B9A6, 42, {}, 0, "Background"});
    Node& handle = AddGroup(toggle, "Handle", {}, {72, 72});
    AddBox(handle, {{}, {72, 72}, kWhite, 36, Color(0xE8E0D4)});
    // Both icons sit on the handle in the same place, so one at a time should show;
    // ToggleController is given both.
    Image& on = AddIcon(handle, Icons::kYes, {}, 40);
    Image& off = AddIcon(handle, Icons::kClose, {}, 36);
    ToggleController& controller = toggle.Add<ToggleController>();
    controller.toggleBgImage = back;
    controller.handle = handle;
    controller.toggle = toggle;
    controller.onIcon = on;
    controller.offIcon = off;
    MakeButton(toggle, [&controller] {
        GameSounds::ButtonClicked();
        controller.Switching();
    });
    AddClose(panel);
    return panel;
}

Panel AddRatePanel(Node& scene, ExitMenu& exit) {
    const Panel panel =
        AddGamePanel(scene, "RatePanel", {.size = {640, 500}, .icon = "💛", .title = "Do you like it?", .accent = kSun});
    // The stars stand from -220 to 220 in steps of 110, and `position` counts them from 0 to 4.
    // The callback refers to the RateStars component on the star's own node, not to a variable of
    // the loop, so it stays valid afterwards.
    for (int i = 0; i < 5; ++i) {
        Node& place = AddGroup(panel.card, fmt::format("Star {}", i), {-220.f + 110 * i, 40}, {100, 100});
        Image& star = AddIcon(place, "☆", {}, 92);
        RateStars& rate = place.Add<RateStars>();
        rate.star = "🤍";
        rate.starFill = "⭐";
        rate.image = star;
        rate.position = i;
        MakeButton(place,
                   [&rate] {
                       GameSounds::ButtonClicked();
                       rate.Pressed();
                   })
            .Self()
            .Name = fmt::format("Pressed:{}", i);
    }
    Node& mark = AddGroup(panel.card, "Mark", {200, -150});
    AddIcon(mark, "snack_run/coin", {-40, 0}, 56);
    exit.markLabel = AddLabel(mark, "", {.at = {30, 0}, .size = {100, 56}, .fontSize = 40});
    exit.mark = mark;
    AddButton(panel.card, "RateGame", {.at = {0, -150}, .icon = Icons::kYes, .color = kGrass}, [&exit] {
        GameSounds::ButtonClicked();
        exit.RateGame();
    });
    AddCloseButton(panel, "DeclineRate", [&exit, root = Ref(&panel.root)] {
        GameSounds::ButtonClicked();
        // The refusal is stored and the rate panel closed before the exit menu is opened again.
        Prefs::SetInt("RateGame", 1);
        MenuState::Close(root.Get());
        exit.OpenMenu();
    });
    exit.rateMenu = &panel.root;
    return panel;
}

Panel AddContinuePanel(Node& scene, Game& game) {
    const Panel panel = AddGamePanel(scene, "ContinuePanel",
                                     {.size = {600, 560}, .icon = "🚗", .title = "Keep driving?", .accent = kCoral});
    Node& gauge = AddGroup(panel.card, "Gauge", {50, 20});
    AddBox(gauge, {{0, 0}, {340, 40}, kTrack, 20});
    // The node lies at the bar's left end and the bar starts there, so scaling its x from 1 to 0
    // empties it towards the left: at 0.5 it covers -165 to 0.
    Node& fill = AddGroup(gauge, "Heart", {-165, 0});
    AddBox(fill, {{165, 0}, {330, 30}, kGood, 15, Color(kGood.Darker(0.2f))});
    game.heart = fill;
    game.startScale = {1, 1};
    game.endScale = {0, 1};
    Node& clock = AddGroup(panel.card, "Clock", {-215, 20});
    AddBox(clock, {{}, {96, 96}, kCoral, 48, Color(kCoral.Darker(0.25f))});
    game.countUI = AddLabel(clock, "10", {.size = {80, 70}, .fontSize = 52, .color = kWhite});
    game.videoButton =
        AddButton(panel.card, "ContinueGame", {.at = {-100, -140}, .icon = "📺", .color = kGrass, .size = 130}, [&game] {
            GameSounds::ButtonClicked();
            game.ContinueGame();
        }).Self();
    // Stands in the place of a plain close button, so that a refusal reaches Game as well and the
    // run can go on to its end.
    AddButton(panel.card, "DeclineContinue", {.at = {110, -140}, .icon = Icons::kClose, .color = kCoral, .size = 110},
              [&game] {
                  GameSounds::ButtonClicked();
                  game.DeclineContinue();
              });
    game.continueMenu = &panel.root;
    return panel;
}

Panel AddBonusPanel(Node& scene, End& end) {
    const Panel panel = AddGamePanel(
        scene, "BonusPanel", {.size = {600, 500}, .icon = "🪙", .title = "Double your coins?", .accent = kSun});
    Label& reward =
        AddLabel(panel.card, "", {.at = {0, 60}, .size = {520, 80}, .fontSize = 56, .outline = kInk.WithAlpha(0.6f)});
    reward.ColourMarks = true;
    end.rewardUI = reward;
    end.bonusVideoButton =
        AddButton(panel.card, "CollectBonus", {.at = {-100, -120}, .icon = "📺", .color = kGrass, .size = 130}, [&end] {
            GameSounds::ButtonClicked();
            end.CollectBonus();
        }).Self();
    // As on the continue panel, a refusal is a step of its own: both buttons lead through End, and
    // no plain close button is added that would bypass it.
    AddButton(panel.card, "DeclineBonus", {.at = {110, -120}, .icon = Icons::kClose, .color = kCoral, .size = 110},
              [&end] {
                  GameSounds::ButtonClicked();
                  end.DeclineBonus();
              });
    end.bonusMenu = &panel.root;
    return panel;
}

Panel AddCompletedPanel(Node& scene) {
    const Panel panel = AddGamePanel(scene, "ChallengeCompleted",
                                     {.size = {600, 600}, .icon = "🏁", .title = "Challenge done!", .accent = kGood});
    // The groups are named after the paths in ChallengesCompleted::ShowChallengePanel(), "Image
    // Background/Image" and "Background/Name", which it finds under the panel's "Card".
    Node& art = AddGroup(panel.card, "Image Background", {0, 60});
    AddIcon(art, "🎯", {}, 110).Self().Name = "Image";
    Node& words = AddGroup(panel.card, "Background", {0, -60});
    AddLabel(words, "", {.at = {0, 20}, .size = {520, 56}, .fontSize = 42, .name = "Name"});
    AddLabel(words, "", {.at = {0, -60}, .size = {520, 80}, .fontSize = 30, .name = "Description"});
    // The run waits for this button: ShowChallengePanel() does not call Game::End() when it opens
    // the panel, so it has to happen here, after the panel is closed.
    AddButton(panel.card, "End", {.at = {0, -210}, .icon = Icons::kNext, .color = kGrass}, [root = Ref(&panel.root)] {
        GameSounds::ButtonClicked();
        MenuState::Close(root.Get());
        Game::End();
    });
    panel.root.Add<ChallengesCompleted>();
    // While `panel` is empty, ShowChallengePanel() skips the panel and ends the run, so it is set
    // here and not left to OnCreate().
    ChallengesCompleted::panel = &panel.root;
    ChallengesCompleted::window = panel.card;
    return panel;
}

void AddAchievementToast(Node& scene) {
    // Three orders above the panels, so the toast shows over an open one.
    Node& canvas = AddCanvas(scene, "AchievementUnlocked", kPanelOrder + 3);
    Node& card =
        AddCard(canvas, {.at = {360, 1340}, .size = {560, 130}, .color = kCream, .radius = 40, .name = "Toast"});
    AddBadge(card, {-210, 0}, 96);
    AddLabel(card, "", {.at = {50, 0}, .size = {400, 60}, .fontSize = 36, .name = "Description"});
    card.Add<AchievementUnlocked>();
    AchievementUnlocked::achievementPanel = card; // it is made at its first showing
    Motions& motions = MotionsOf(card);
    motions.clips["ShowAchievementUnlocked"] = [](Node& node) {
        // A second achievement may come while the toast is still out. Killing the tweens keeps the
        // first showing's end from hiding the second, and the card starts again from above the
        // screen.
        Tween::KillAll(node);
        node.SetLocalPosition({360, 1340, 0});
        SparkleOnScreen({360, 1060});
        // In for 0.4 s, 2 s of rest and out for 0.3 s: 2.7 s in all, at any time scale. The card
        // then hides itself, and ShowAchievementUnlocked() switches it on again before the next
        // play.
        Tween::MoveLocal(node, {360, 1060, 0}, 0.4f).With(Ease::OutBack).Unscaled().Then([&node] {
            Tween::MoveLocal(node, {360, 1340, 0}, 0.3f).Delay(2).Unscaled().Then([&node] { node.SetActive(false); });
        });
    };
    card.SetActive(false);
}

void AddFlash(Node& scene) {
    Node& canvas = AddCanvas(scene, "Flash", kEffectOrder);
    // Covers the whole 720 by 1280 canvas and stays active; with an alpha of 0 it cannot be seen
    // until the clip runs.
    Image& white = AddBox(canvas, {{360, 640}, {720, 1280}, kWhite.WithAlpha(0), 0, {}, 0, "Flash"});
    Motions& motions = white.Self().Add<Motions>();
    motions.clips["Flash"] = [&white](Node& node) {
        // Drops a flash that is still fading, so the new one starts from 0.85 again. The fade is
        // unscaled and finishes even while game time stands still.
        Tween::KillAll(node);
        white.Tint = kWhite.WithAlpha(0.85f);
        Tween::Value(node, white.Tint, kWhite.WithAlpha(0), 0.35f).Unscaled();
    };
    white.Self().Add<Flash>();
}

/// The result's camera: it takes the picture with a flash, and then says that sending it is not here.
void AddShare(Node& scene, Node& result) {
    const Panel window =
        AddGamePanel(scene, "NotSupported", {.size = {560, 500}, .icon = "📷", .title = "Not here yet", .accent = kSky});
    AddIcon(window.card, "📷", {-70, -20}, 120);
    AddIcon(window.card, "📤", {80, -30}, 84);
    AddIcon(window.card, "🚫", {80, -30}, 120);
    AddLabel(window.card, "Pictures cannot be sent from here.", {.at = {0, -160}, .size = {480, 60}, .fontSize = 30});
    AddClose(window);
    window.root.Add<NotSupported>();
    NotSupported::window = &window.root;

    // On the card's lower edge, below the ways on, where no other button stands.
    Node& card = result.FindBelow("Card") ? *result.FindBelow("Card") : result;
    // The button's own action is empty: AddRoundButton() plays the click, and the ShareButton
    // connected below does the rest. Flash and window wait for its `Captured` signal and not for
    // the press.
    Button& button = AddRoundButton(card, "ShareScreenshot", "📷", {0, -370}, kSun, [] {});
    ShareButton& share = button.Self().Add<ShareButton>();
    button.Clicked.Add(&share, &ShareButton::ShareScreenshot);
    share.Captured.Add(&share, [] {
        Flash::Show();
        NotSupported::OpenWindow();
    });
}

Panel AddNewCarPanel(Node& scene) {
    const Panel panel =
        AddGamePanel(scene, "NewCar", {.size = {620, 520}, .icon = "🔑", .title = "A new car!", .accent = kGood});
    // This node is named "Display" and not "Traffic", so a car made under it is a picture and its
    // PlayerController switches itself off. At a scale of 3.6 a body of 62 is about 223 pixels
    // wide.
    DisplayCar& display = panel.card.AddChild("Display", {0, -60, 0}).Add<DisplayCar>();
    DisplayCar::instance = display;
    display.Self().SetScale(3.6f);
    // The root already has a Motions from AddGamePanel(); "DisplayCarIn" is added to that one, so
    // the panel keeps its "MenuShrink".
    Motions& motions = MotionsOf(panel.root);
    motions.clips["DisplayCarIn"] = [](Node& node) {
        node.SetActive(true);
        ThrowConfetti();
    };
    display.anim = motions;
    AddButton(panel.card, "DisplayCarOut", {.at = {0, -190}, .icon = Icons::kYes, .color = kGrass},
              [&display, root = Ref(&panel.root)] {
                  GameSounds::ButtonClicked();
                  // The car on show is removed before the panel closes, so it is not left under
                  // the display for the next showing.
                  display.DestroyVehicle();
                  MenuState::Close(root.Get());
              });
    return panel;
}

// The run's screens.

Node& AddGameScreen(Node& canvas, Game*& made) {
    Node& screen = AddGroup(canvas, "Game");
    Game& game = screen.Add<Game>();
    // Hands the Game back beside the screen that is returned, since WireScene() needs it for the
    // continue panel.
    made = &game;
    screen.Add<Pause>();
    AddButton(screen, "PauseGame", {.at = {76, 1204}, .icon = Icons::kPause, .color = kSky}, [] {
        GameSounds::ButtonClicked();
        if (Pause::instance) Pause::instance->PauseGame();
    });
    Node& score = AddCard(screen, {.at = {360, 1196}, .size = {230, 110}, .name = "ScoreCard"});
    AddIcon(score, Icons::kScore, {-70, 0}, 64);
    AddLabel(score, "0", {.at = {30, 4}, .size = {130, 80}, .fontSize = 64, .name = "Score"}).Self().Add<Score>();
    AddLabel(
        screen, "",
        {.at = {360, 1110}, .size = {300, 44}, .fontSize = 32, .color = kWhite, .outline = kInk, .name = "Highscore"})
        .Self()
        .Add<Highscore>();
    // Punches the label's parent, the score card, so icon and number jump together.
    Score::Increased.Add(&screen, [] {
        if (Score::scoreUI) Tween::Punch(*Score::scoreUI->Self().Parent(), Vec3(0.12f), 0.25f);
    });
    // On the first runs a hand shows the swipes.
    if (Prefs::GetInt("Highscore") < 3) {
        Node& hints = AddGroup(screen, "Hints");
        AddHandHint(hints, {560, 420}, {560, 640});
        hints.Destroy(6);
    }
    return screen;
}

void AddSounds(Node& scene) {
    Node& sounds = scene.AddChild("Sounds");
    sounds.Add<GameSounds>();
    SoundSource& music = scene.AddChild("Music").Add<SoundSource>();
    music.Self().Add<GameMusic>();
}

RoundDef SnackRound() {
    // After a restart the round begins in play and skips the menu. The back steps are Nothing
    // because WireScene() gives the back key to TakeBackKey, and the panels' buttons work through
    // callbacks into the game's own classes. WireScene() reads `values` by position: 0 is the
    // score, 1 the best, 2 the coins.
    return {.first = StartMenu::restarted ? RoundPhase::Play : RoundPhase::Menu,
            .back = {Step::Nothing, Step::Nothing, Step::Nothing, Step::Nothing},
            .byAd = false,
            .click = Initialization::data->sounds.buttonClick,
            .exitButton = "",
            .yes = "",
            .pause = RoundDef::PausePanel{.name = "PausePanel",
                                          .icon = "🚗",
                                          .home = {"ToMenuAnim", Step::Nothing,
                                                   [] {
                                                       // The static reference may be empty, so it is
                                                       // checked; the change of screen follows in either
                                                       // case.
                                                       if (DeadMenu::instance) DeadMenu::instance->NotRestarted();
                                                       ScreenChanger::ToMenuAnim();
                                                   }},
                                          .resume = {"ResumeGame", Step::Nothing,
                                                     [] {
                                                         if (Pause::instance) Pause::instance->ResumeGame();
                                                     }},
                                          .again = {}},
            .result = RoundDef::ResultPanel{.name = "DeadMenu",
                                            .title = "Delivered!",
                                            .values = {Icons::kScore, Icons::kBest, "snack_run/coin"},
                                            .again = {"Restart", Step::Nothing,
                                                      [] {
                                                          if (Game::instance) Game::instance->Restart();
                                                      }},
                                            .home = {"ToMenuAnim", Step::Nothing, [] {
                                                         if (DeadMenu::instance) DeadMenu::instance->NotRestarted();
                                                         ScreenChanger::ToMenuAnim();
                                                     }}}};
}

/// The screen changer's clips, with the events that switch the screens.
void AddScreenClips(Motions& motions, Node& menu, Node& curtain) {
    Image& veil = curtain.Need<Image>();
    // Hides the menu through its opacity and leaves its node active, ready for "ToStart" to fade
    // it in.
    motions.clips["StartPose"] = [&menu](Node&) { menu.Need<Widget>().Opacity = 0; };
    motions.clips["ToStart"] = [&menu](Node&) {
        menu.Need<Widget>().Opacity = 0;
        Tween::Custom(menu, 0.4f, [&menu](float t) { menu.Need<Widget>().Opacity = t; }).Unscaled();
    };
    motions.clips["ToGame"] = [&menu](Node& node) {
        // "ToGame" goes out once the menu has faded for 0.3 s, and the controls follow 0.4 s
        // later. The fade ignores the time scale, while the wait for the controls counts game time
        // and stands still with it.
        Tween::Custom(menu, 0.3f, [&menu](float t) { menu.Need<Widget>().Opacity = 1 - t; }).Unscaled().Then([&node] {
            node.Send("ToGame");
            Tween::Custom(node, 0.4f, [](float) {}).Then([&node] { node.Send("EnableControls"); });
        });
    };
    // A bare wait of 1.2 s at any time scale, after which the end screen's message goes out.
    EventClip(motions, "ToEnd", 1.2f, "ToEnd");
    motions.clips["ToResume"] = [](Node& node) {
        // There is no menu to fade here, so the message goes out at once; the controls follow
        // after 1 s of game time.
        node.Send("ToGame");
        Tween::Custom(node, 1, [](float) {}).Then([&node] { node.Send("EnableControls"); });
    };
    for (const auto& [clip, event] :
         {std::pair{"ToMenu", "ToMenu"}, {"ToExit", "ToExit"}, {"ToTutorial", "ToTutorial"}}) {
        // Copied into a string, so the callbacks own the text of the message.
        const std::string message = event;
        motions.clips[clip] = [&veil, message](Node& node) {
            // The curtain is switched on, closes over 0.3 s and then the message goes out, so
            // whatever it changes happens behind the closed curtain. These clips do not open it
            // again.
            veil.Self().SetActive(true);
            Tween::Value(veil.Self(), veil.Tint, kCream, 0.3f).Unscaled().Then([&node, message] {
                node.Send(message);
            });
        };
    }
}

} // namespace

void WireScene(Node& scene) {
    // Comes first: the round's click sound and the rows of the lists are read from the data loaded
    // here.
    scene.Add<Initialization>().Load();
    RegisterThings();

    Node& canvas = AddCanvas(scene);
    Tools& tools = canvas.Add<Tools>();
    (void)tools;
    AddSounds(scene);
    canvas.Add<VideoAds>();
    Wallet& wallet = canvas.Add<Wallet>();
    AddCountryside(canvas);
    const Road road = AddRoad(canvas);

    // Built before the run's screens, because the end screen takes its value labels and the share
    // button its result panel.
    Round& round = AddGameRound(scene, SnackRound());
    Tools::round = round;
    round.TakesBackKey = TakeBackKey;

    ScreenChanger& changer = canvas.Add<ScreenChanger>();
    // Still without clips: they need the menu and the curtain, so AddScreenClips() fills them in
    // further down. Until then Play() finds no clip and does nothing.
    changer.Self().Add<Motions>();
    ScreenChanger::anim = changer.Self().Get<Motions>();
    MainMenu& garage = canvas.Add<MainMenu>();
    // This must be the node named "Traffic", since a car made under it drives and one made
    // elsewhere is a picture.
    garage.traffic = road.traffic;
    StartMenu& start = canvas.Add<StartMenu>();
    ExitMenu& exit = canvas.Add<ExitMenu>();
    DailyGift& daily = canvas.Add<DailyGift>();
    GiftMenu& gift = canvas.Add<GiftMenu>();
    SettingsMenu& settings = canvas.Add<SettingsMenu>();
    LeaderboardsMenu& board = canvas.Add<LeaderboardsMenu>();
    AchievementsMenu& achievements = canvas.Add<AchievementsMenu>();
    ChallengesMenu& challenges = canvas.Add<ChallengesMenu>();
    Rewards& rewards = canvas.Add<Rewards>();

    // The panels come after the components above because they store themselves in them, and their
    // callbacks keep references to them.
    AddNamePanel(scene, start);
    AddRewardPanel(scene, rewards);
    const Panel giftPanel = AddGiftPanel(scene, gift);
    AddDailyGiftPanel(scene, daily);
    const Panel achievementsPanel = AddAchievementsPanels(scene, achievements);
    const Panel challengesPanel = AddChallengesPanels(scene, challenges, start);
    AddLeaderboardPanel(scene, board);
    AddOfflinePanel(scene);
    const Panel settingsPanel = AddSettingsPanel(scene, settings);
    AddRatePanel(scene, exit);
    const Panel exitPanel = AddConfirmPanel(scene, "ExitPanel", "🚪", "Leave the road?",
                                            {"Exit",
                                             [&exit] {
                                                 GameSounds::ButtonClicked();
                                                 exit.Exit();
                                             }},
                                            {"Stay", [&exit] {
                                                 GameSounds::ButtonClicked();
                                                 exit.Stay();
                                             }});
    AddCompletedPanel(scene);
    AddNewCarPanel(scene);
    exit.exitMenu = &exitPanel.root;
    const MenuPanels panels{achievementsPanel.root, challengesPanel.root, giftPanel.root, settingsPanel.root};

    Node& menu = AddMainMenu(canvas, garage, start, panels, exit);
    round.MenuPanel = menu;
    // Filled by AddGameScreen(), so it may be used by the continue panel after that call and not
    // before.
    Game* game = nullptr;
    Node& play = AddGameScreen(canvas, game);
    round.PlayPanel = play;
    AddContinuePanel(scene, *game);
    Node& endScreen = AddGroup(canvas, "End");
    End& end = endScreen.Add<End>();
    // In the order of `values` in SnackRound(): a change there must be made here too.
    end.scoreUI = round.Values[0];
    end.highscoreUI = round.Values[1];
    end.coinsUI = round.Values[2];
    end.coinsUI->ColourMarks = true; // the game's own "Got:" text
    canvas.Add<DeadMenu>();
    AddBonusPanel(scene, end);
    endScreen.SetActive(false);

    changer.menu = menu;
    changer.game = play;
    changer.end = endScreen;
    // One order above the flash, so the closed curtain covers that as well.
    Node& curtainCanvas = AddCanvas(scene, "Curtain", kEffectOrder + 1);
    Image& curtain = AddBox(curtainCanvas, {{360, 640}, {720, 1280}, kCream.WithAlpha(0), 0, {}, 0, "Curtain"});
    curtain.Self().SetActive(false);
    AddScreenClips(*ScreenChanger::anim, menu, curtain.Self());

    // The coins of the reward panel fly to this place, which AddRewardPanel() repeats as numbers.
    Wallet::coinsUI = AddPill(canvas, "Coins", "snack_run/coin", {600, 1204}, 200);
    (void)wallet;
    AddAchievementToast(scene);
    AddFlash(scene);
    AddShare(scene, *round.ResultPanel);
    // The signal is static and so outlives a scene; the canvas is passed as its listener. The
    // vibration switch is read at the moment of the crash, so a change in the settings counts at
    // once. The shake takes 0.35 s.
    PlayerController::Crashed.Add(&canvas, [&canvas] {
        if (SettingsMenu::isVibration) Tween::Shake(canvas, {12, 8, 0}, 0.35f);
    });
    // An achievement is told twice: the mark stays on the menu's button until that room is opened,
    // while the toast leaves by itself.
    Tools::AchievementReached.Add(&canvas, [](int index) {
        MainMenu::ActivateMark("Achievements");
        AchievementUnlocked::ShowAchievementUnlocked(index);
    });
    // During the run a reached challenge shows in the score's colour and the menu's mark; the
    // panel for it is opened separately by ChallengesCompleted.
    Tools::ChallengeReached.Add(&canvas, [](int) {
        Score::ChangeColor();
        MainMenu::ActivateMark("Challenges");
    });
    Tools::ChallengeCounted.Add(&canvas, [] { Score::UpdateText(); });
}

// The lesson.

void WireTutorial(Node& scene) {
    // The lesson is a scene of its own, so it loads the data and registers the prefabs for itself.
    scene.Add<Initialization>().Load();
    RegisterThings();
    Node& canvas = AddCanvas(scene);
    AddSounds(scene);
    AddCountryside(canvas);
    Node& space = AddGroup(canvas, "RoadSpace", kRoadCentre);
    space.SetScale(kUnit);
    AddRoadBand(space);
    // Under "Lesson" the car neither drives in nor takes input, because both ask for a parent
    // named "Traffic". No spawner is added, so the road stays empty but for the cone below.
    Node& traffic = AddGroup(space, "Lesson");
    for (int lane = 0; lane < 3; ++lane)
        AddGroup(traffic, fmt::format("Road Lane {}", lane), {0, kLaneGap * (1 - lane)});
    // Calls the template directly and not through the registered prefabs, so the lesson shows the
    // first car whichever one the player owns.
    Node& car = PlayerCar(kCars[0])(traffic);

    Node& lesson = AddGroup(canvas, "Tutorial");
    Node& circle = AddGroup(lesson, "Circle", {360, 300});
    AddCard(circle, {.size = {600, 220}, .radius = 60, .name = "Card"});
    Label& words =
        AddLabel(circle, "Swipe up or down to change lanes", {.at = {0, 30}, .size = {520, 90}, .fontSize = 36});
    Node& hand = AddHandHint(lesson, {560, 480}, {560, 700});
    // The demo jump moves "Vehicle", while the tween on the root moves the whole car between the
    // lanes, so the two can run at the same time.
    Node& demo = car.Child("Vehicle");
    Tutorial& tutorial = lesson.Add<Tutorial>();
    Motions& anim = MotionsOf(circle);
    // Sends "Change" to the lesson's node, where the Tutorial sits, once the circle is down to
    // 0.05 of its size.
    anim.clips["CircleShrink"] = [&lesson](Node& node) {
        Tween::Scale(node, 0.05f, 0.25f).With(Ease::InBack).Then([&lesson] { lesson.Send("Change"); });
    };
    anim.clips["Jumping"] = [&demo, &words, &hand, &lesson, &car, &circle](Node&) {
        // The buttons are looked up when the clip is played, as they are added further down. The
        // clip is good for one play: it destroys `hand`, to which it keeps a reference.
        circle.Child("Next").SetActive(false);
        circle.Child("Next:Jump").SetActive(true);
        words.Text = "Swipe right to jump over traps";
        hand.DestroyNow();
        AddHandHint(lesson, {420, 560}, {640, 560});
        car.Child("Square-Shadow");
        Tween::Jump(demo, demo.Position(), 70, 1, 0.7f).Delay(0.3f).Loop(Tween::kForever, Tween::Restart);
    };
    Motions& own = MotionsOf(lesson);
    // Kept on the lesson's own Motions, apart from the circle's clips; it brings the circle back
    // from the 0.05 that "CircleShrink" leaves.
    own.clips["CircleGrow"] = [&circle](Node&) { Tween::Scale(circle, 1, 0.3f).With(Ease::OutBack); };
    tutorial.anim = anim;
    tutorial.own = own;
    // A car drives up and down between the lanes, as the child's will.
    Tween::MoveLocal(car, {0, kLaneGap, 0}, 0.5f).Delay(0.6f).Loop();
    // A picture without a Trap or a collider: it shows what to jump over and cannot be hit.
    AddPicture(traffic.Child("Road Lane 1"), "Cone", "snack_run/traps/cone", {70, 8}, {20, 24});
    // One button for each of the two steps, so that each has a name of its own.
    for (const char* step : {"Next", "Next:Jump"}) {
        // Both buttons lie in the same place and do the same, so one at a time is active;
        // "Jumping" swaps them.
        Button& next = AddButton(circle, step, {.at = {0, -80}, .icon = Icons::kNext, .color = kGrass}, [&tutorial] {
            GameSounds::ButtonClicked();
            tutorial.Next();
        });
        // Compares the text by way of std::string; two plain char pointers would compare
        // addresses.
        next.Self().SetActive(step == std::string("Next"));
    }
    // Leaving the lesson loads the main scene anew, by this button or by the back key.
    AnswersBackKey(AddBackButton(canvas, "ToGame", [] { Scenes::Load("Snack Run"); }));
}

} // namespace chirpo::Snackrun
