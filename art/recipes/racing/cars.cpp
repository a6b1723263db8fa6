// Toy cars, all from one recipe: a row of the table picks the body, the colours, the wheels and the extras. The race
// models and the pictures of the garage tiles are baked under "Cars/<name>". A car faces +z with its wheels on y = 0.

#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

// Builds toy cars from a table of looks and registers a model and a photo for each row. The recipe
// at the end walks the table and hands each row to Car, which joins a shell, lights and an
// optional spoiler into one body part and adds four wheels as parts of their own. The wheel radius
// ties the pieces together: the body builders measure heights up from it and the wheels are
// centred at it, so bigger wheels lift the whole car.
enum class Body { Kart, Buggy, Coupe, Truck, Formula, Bubble };

// The rows of kCars fill these fields by position, so their order matters: swapping two of the
// colours would still compile and quietly repaint the cars. The wheel radius comes last with a
// default, which lets most rows leave it out. A new field is easiest to add at the end, with a
// default too.
struct CarLook {
    const char* name;
    Body body;
    Color paint, accent, wheel;
    bool spoiler;
    int number;
    /// Wheel radius.
    float wheels = 0.42f;
};

/// The showroom's name cards (scenes/cards.cpp) call each of its cars by the paint and the body given here.
constexpr CarLook kCars[] = {
    {"Car_1A", Body::Kart, kCoral, kSun, 0x4A4A58, false, 1},
    {"Car_1B", Body::Bubble, kSky, kCream, 0x4A4A58, false, 2},
    {"Car_2A", Body::Buggy, kGrass, kSun, 0x3A3A44, true, 3, 0.48f},
    {"Car_2B", Body::Coupe, kGrape, kPink, 0x3A3A44, true, 4},
    {"Car_3A", Body::Truck, kSun, kCoral, 0x33333C, false, 5, 0.5f},
    {"Car_3B", Body::Formula, kRed, kCream, 0x2E2E36, true, 6},
    // The rest of the picture cards' showroom.
    {"Car_2C", Body::Buggy, kSky, kCoral, 0x3A3A44, false, 7, 0.48f},
    {"Car_4A", Body::Coupe, kSun, kSky, 0x3A3A44, false, 8},
    {"Car_4B", Body::Coupe, kPink, kCream, 0x3A3A44, true, 9},
    {"Car_4C", Body::Coupe, kGrass, kCream, 0x3A3A44, false, 10},
    {"Car_5A", Body::Kart, kGrape, kSun, 0x4A4A58, true, 11},
    {"Car_6A", Body::Truck, kCoral, kCream, 0x33333C, false, 12, 0.5f},
    {"Car_6C", Body::Truck, kSky, kSun, 0x33333C, true, 13, 0.5f},
    {"Car_7A", Body::Bubble, kPink, kSky, 0x4A4A58, false, 14},
    {"Car_8A", Body::Formula, kSky, kSun, 0x2E2E36, true, 15},
    {"Car_8C", Body::Formula, kGrass, kCream, 0x2E2E36, true, 16},
    {"Car_9A", Body::Bubble, kSun, kCoral, 0x4A4A58, false, 17},
    {"Car_10A", Body::Kart, kSky, kPink, 0x4A4A58, false, 18},
    {"Car_10B", Body::Kart, kGrass, kGrape, 0x4A4A58, true, 19},
    {"Car_11A", Body::Buggy, kCoral, kSky, 0x3A3A44, true, 20, 0.48f},
    {"Car_12A", Body::Truck, kGrape, kCream, 0x33333C, false, 21, 0.5f},
    {"Car_13A", Body::Coupe, kRed, kSun, 0x3A3A44, true, 22},
    {"Car_13B", Body::Bubble, kGrass, kSun, 0x4A4A58, false, 23},
    {"Car_15A", Body::Formula, kGrape, kPink, 0x2E2E36, true, 24},
};

// Distances from the car's middle to a wheel's centre, sideways and lengthways, shared by all
// bodies. A tyre is 0.34 wide, so it covers 0.65 to 0.99 to the side.
constexpr float kTrackHalf = 0.82f, kAxle = 1.15f;

// A wheel about its own centre, its axle along x. The cylinders stand on their base, so each is
// first lowered by half its height and then laid over; turning first would leave the wheel off to
// one side. The hub is 0.36 long against the tyre's 0.34 and so stands out 0.01 at each end. Both
// ends carry a bolt, which lets one mesh serve either side of the car.
Mesh Wheel(const CarLook& car) {
    const float r = car.wheels;
    const Mesh tyre = Cylinder(r, 0.34f, 0.09f, 18).At(0, -0.17f, 0).Turn(0, 0, 90).Paint(car.wheel);
    const Mesh hub =
        Cylinder(r * 0.5f, 0.36f, 0.04f, 12).At(0, -0.18f, 0).Turn(0, 0, 90).Paint(car.accent).Glossy(0.6f);
    const Mesh bolt = Ball(r * 0.14f, 8).At(0.19f, 0, 0).Paint(kCream);
    return tyre + hub + bolt + bolt.Mirrored();
}

Mesh Driver(Color helmet) {
    return Ball(0.3f, 14).At(0, 0.32f, 0).Paint(helmet).Glossy() +
           Box({0.42f, 0.12f, 0.12f}, 0.05f).At(0, 0.3f, 0.27f).Paint(0x3A4A6A).Glossy() +
           Box({0.5f, 0.36f, 0.3f}, 0.14f).Paint(kCream);
}

// A round plate with a mark, not written digits: an upright bar and a small square that slides
// along z by the remainder of the number by 3. Number 5 leaves 2 and moves it 0.14, number 6
// leaves 0, and numbers 1 and 4 look alike.
Mesh Number(const CarLook& car, float y, float z) {
    return Cylinder(0.2f, 0.03f, 0.01f, 16).At(0, y, z).Paint(kCream) +
           Box({0.06f, 0.22f, 0.02f}, 0.01f).Turn(90, 0, 0).At(0, y + 0.035f, z).Paint(0x3A3A44) +
           Box({0.06f, 0.06f, 0.02f}, 0.01f)
               .Turn(90, 0, 0)
               .At(-0.05f, y + 0.035f, z + 0.07f * (car.number % 3))
               .Paint(0x3A3A44);
}

Mesh Shell(const CarLook& car) {
    const float h = car.wheels;
    switch (car.body) {
    case Body::Kart:
        // The plate's height follows the panel beneath it: the nose is 0.36 high about h + 0.18,
        // so its top is at h + 0.36 and the plate starts at h + 0.37. Move the plate along when
        // the nose changes.
        return Box({1.5f, 0.32f, 2.9f}, 0.14f).At(0, h + 0.05f, 0).Paint(car.paint) +
               Box({1.1f, 0.5f, 0.9f}, 0.22f).At(0, h + 0.3f, -0.55f).Paint(car.accent) +
               Box({1.2f, 0.36f, 0.9f}, 0.16f).At(0, h + 0.18f, 1.05f).Paint(car.paint) +
               Driver(car.accent).At(0, h + 0.55f, -0.3f) + Number(car, h + 0.37f, 1.05f);
    case Body::Buggy:
        return Box({1.55f, 0.45f, 3.0f}, 0.2f).At(0, h + 0.15f, 0).Paint(car.paint) +
               Rod({-0.6f, h + 0.35f, -0.8f}, {-0.6f, h + 1.1f, -0.2f}, 0.06f).Paint(car.accent) +
               Rod({0.6f, h + 0.35f, -0.8f}, {0.6f, h + 1.1f, -0.2f}, 0.06f).Paint(car.accent) +
               Rod({-0.6f, h + 1.1f, -0.2f}, {0.6f, h + 1.1f, -0.2f}, 0.06f).Paint(car.accent) +
               Driver(kSun).At(0, h + 0.4f, -0.35f) + Number(car, h + 0.38f, 0.9f);
    case Body::Coupe:
        // The glass is one block through the cabin, 1.38 wide against 1.35, so it stands out 0.015
        // on each side and shows as side windows. At equal widths the two surfaces would coincide
        // and flicker.
        return Box({1.65f, 0.55f, 3.3f}, 0.25f, 2).At(0, h + 0.2f, 0).Paint(car.paint) +
               Box({1.35f, 0.55f, 1.5f}, 0.3f, 2).At(0, h + 0.65f, -0.25f).Paint(car.paint) +
               Box({1.38f, 0.36f, 1.3f}, 0.16f).At(0, h + 0.7f, -0.25f).Paint(0x9FDDF5).Glossy() +
               Number(car, h + 0.48f, 1.0f);
    case Body::Truck:
        return Box({1.75f, 0.6f, 3.4f}, 0.22f).At(0, h + 0.25f, 0).Paint(car.paint) +
               Box({1.6f, 0.8f, 1.2f}, 0.28f, 2).At(0, h + 0.9f, 0.45f).Paint(car.paint) +
               Box({1.62f, 0.4f, 1.0f}, 0.14f).At(0, h + 1.0f, 0.5f).Paint(0x9FDDF5).Glossy() +
               Box({1.5f, 0.25f, 1.3f}, 0.1f).At(0, h + 0.65f, -0.95f).Paint(car.accent) +
               Number(car, h + 0.56f, 1.35f);
    case Body::Formula:
        return Box({0.9f, 0.4f, 3.6f}, 0.18f).At(0, h + 0.05f, 0).Paint(car.paint) +
               Box({1.7f, 0.16f, 0.5f}, 0.06f).At(0, h - 0.08f, 1.75f).Paint(car.accent) +
               Box({0.5f, 0.3f, 0.9f}, 0.14f).At(0.75f, h + 0.02f, -0.1f).Mirrored().Paint(car.paint) +
               Driver(kSky).At(0, h + 0.25f, -0.2f) + Number(car, h + 0.26f, 0.9f);
    // Leaves the switch for the shape below it. A body added to the enum without a case of its own
    // would get this shape too.
    case Body::Bubble: break;
    }
    return Ball({0.85f, 0.55f, 1.5f}, 22).At(0, h + 0.35f, 0).Paint(car.paint) +
           Ball({0.62f, 0.45f, 0.7f}, 18).At(0, h + 0.72f, -0.15f).Paint(0x9FDDF5).Glossy() +
           Box({1.6f, 0.22f, 2.9f}, 0.1f).At(0, h + 0.05f, 0).Paint(car.accent) + Number(car, h + 0.72f, 0.9f);
}

Mesh Spoiler(const CarLook& car) {
    const float h = car.wheels;
    return Box({1.6f, 0.08f, 0.45f}, 0.04f).At(0, h + 1.0f, -1.45f).Paint(car.accent) +
           Box({0.08f, 0.5f, 0.2f}, 0.03f).At(0.5f, h + 0.72f, -1.4f).Mirrored().Paint(car.accent);
}

Mesh Lights(const CarLook& car) {
    const float h = car.wheels;
    // The lamps sit at a depth picked for the body. The truck is 3.4 long, so 1.7 is exactly its
    // front face and half of each lamp stands out of it.
    const float front = car.body == Body::Truck ? 1.7f : car.body == Body::Formula ? 1.6f : 1.45f;
    return Ball({0.16f, 0.12f, 0.06f}, 10).At(0.5f, h + 0.25f, front).Mirrored().Paint(0xFFF4B0).Unlit() +
           Ball({0.13f, 0.09f, 0.05f}, 10).At(0.5f, h + 0.25f, -1.45f).Mirrored().Paint(0xFF4A3A).Unlit();
}

Model Car(const CarLook& look) {
    Model car;
    // The gloss is applied before the sum, so it covers the shell and not the lights. The spoiler,
    // joined later, needs the same gloss of its own to match.
    Mesh shell = Shell(look).Glossy(0.45f) + Lights(look);
    if (look.spoiler) shell += Spoiler(look).Glossy(0.45f);
    car.Add("CarBody", shell, {0, look.wheels, 0});
    const Mesh wheel = Wheel(look);
    const struct {
        const char* name;
        float x, z;
    } wheels[] = {{"WheelFL", -kTrackHalf, kAxle},
                  {"WheelFR", kTrackHalf, kAxle},
                  {"WheelBL", -kTrackHalf, -kAxle},
                  {"WheelBR", kTrackHalf, -kAxle}};
    for (const auto& w : wheels) {
        // The centre is one radius above the ground, which puts the tyre's lowest point at y = 0
        // for a radius of 0.42 as for 0.5.
        const Vec3 at(w.x, look.wheels, w.z);
        // The mesh is moved to its place and the same point is passed along with it, so the two
        // must stay equal.
        car.Add(w.name, wheel.At(at), at);
    }
    return car;
}

const Recipes kRacingCars([](Book& book) {
    // The lambda keeps its own copy of the row and needs nothing from the loop when it is called.
    for (const CarLook& look : kCars)
        book.AddModel(
            std::string("Cars/") + look.name, [look] { return Car(look); },
            PhotoDef{.width = 256, .height = 192, .yaw = 215, .pitch = 18});
});

} // namespace
} // namespace chirpo::art
