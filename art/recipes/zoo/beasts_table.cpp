/*
 * Holds the sizes, colours and features that tell the zoo's animals apart, as one constant table.
 * The table is built on the first call and the same one is handed out after that, so the recipes
 * for models and pictures can hold references to its entries until they run. An entry's position
 * matters as much as its content, because signs and their shared sheet of pictures find an animal
 * by its index. The name becomes part of a recipe's name, so two animals must not share one.
 */
#include "art/recipes/zoo/beasts.h"

namespace chirpo::art::zoo {

// A field that a row leaves out keeps its default from Beast: the zebra gives no reach and gets
// 0.42, the camel no tail and gets Tail::Tuft. The initialisers must follow the order of the
// fields in Beast. Moving a row changes what an index means: 4 is the tiger, drawn in the middle
// cell of the signs (column 4 % 3 = 1, row 4 / 3 = 1), and the yard asks for it by that number.
// The loops over the signs run to nine, so there must be at least nine rows.
const std::vector<Beast>& AllBeasts() {
    // In the order of the foods that bring them.
    // clang-format off
    static const std::vector<Beast> all{
        {.name = "Elephant", .coat = 0xA9B4CC, .pale = 0xC4CDE0, .dark = 0x6F7A94, .feet = 0xE8E2D2,
         .ears = Ears::Flaps, .earSize = 1.1f, .legs = 0.78f, .legRadius = 0.2f, .reach = 0.4f,
         .torso = {0.55f, 0.52f, 0.75f}, .neck = 0.12f, .neckRise = 30, .head = {0.4f, 0.38f, 0.38f},
         .snout = {0.16f, 0.16f, 0.12f}, .trunk = true, .tusks = true},
        {.name = "Zebra", .coat = 0xFFFFFF, .pale = 0xFFFFFF, .dark = 0x2E2A36, .feet = 0x2E2A36,
         .marks = Coat::Zebra, .ears = Ears::Pointed, .earSize = 1.05f, .legs = 0.95f, .legRadius = 0.11f,
         .torso = {0.36f, 0.36f, 0.66f}, .neck = 0.45f, .neckRise = 58, .head = {0.2f, 0.22f, 0.28f},
         .snout = {0.15f, 0.15f, 0.24f}, .mane = true, .hooves = true},
        {.name = "Hippo", .coat = 0x9C8FC4, .pale = 0xFFB3C6, .dark = 0x7A6CA6, .feet = 0x7A6CA6,
         .ears = Ears::Round, .earSize = 0.55f, .tail = Tail::Stub, .legs = 0.45f, .legRadius = 0.19f, .reach = 0.45f,
         .torso = {0.6f, 0.5f, 0.85f}, .neck = 0.08f, .neckRise = 15, .head = {0.42f, 0.34f, 0.36f},
         .snout = {0.4f, 0.3f, 0.36f}, .eyeSize = 0.9f, .teeth = true},
        {.name = "Rhino", .coat = 0xB4A89C, .pale = 0xCDC3B8, .dark = 0x857A70, .feet = 0x857A70,
         .ears = Ears::Tubes, .legs = 0.55f, .legRadius = 0.18f, .reach = 0.45f, .torso = {0.5f, 0.46f, 0.8f},
         .neck = 0.12f, .neckRise = 20, .head = {0.3f, 0.28f, 0.36f}, .snout = {0.24f, 0.22f, 0.28f},
         .eyeSize = 0.8f, .horn = true},
        {.name = "Tiger", .coat = 0xFF9A3C, .pale = 0xFFF4E4, .dark = 0x3A2A2A, .feet = 0xFFF4E4,
         .marks = Coat::Tiger, .ears = Ears::Round, .earSize = 0.8f, .tail = Tail::Long, .legs = 0.62f,
         .legRadius = 0.14f, .torso = {0.36f, 0.36f, 0.72f}, .neck = 0.18f, .neckRise = 35,
         .head = {0.34f, 0.31f, 0.3f}, .snout = {0.18f, 0.13f, 0.13f}, .eyeSize = 1.1f},
        {.name = "Panda", .coat = 0xFFFFFF, .pale = 0xFFFFFF, .dark = 0x33303A, .feet = 0x33303A,
         .marks = Coat::Panda, .ears = Ears::Round, .earSize = 1.1f, .tail = Tail::Stub, .legs = 0.5f,
         .legRadius = 0.18f, .reach = 0.35f, .torso = {0.5f, 0.48f, 0.62f}, .neck = 0.1f, .neckRise = 35,
         .head = {0.42f, 0.38f, 0.38f}, .snout = {0.16f, 0.12f, 0.12f}, .eyeSize = 1.05f},
        {.name = "Camel", .coat = 0xE4B774, .pale = 0xF6DDB0, .dark = 0xB8864A, .feet = 0xB8864A,
         .ears = Ears::Pointed, .earSize = 0.55f, .legs = 1.05f, .legRadius = 0.11f, .torso = {0.36f, 0.36f, 0.66f},
         .neck = 0.62f, .neckRise = 62, .head = {0.19f, 0.19f, 0.26f}, .snout = {0.15f, 0.13f, 0.2f}, .humps = 2},
        {.name = "Reindeer", .coat = 0xA86E45, .pale = 0xF4E6D2, .dark = 0x6E4428, .feet = 0x4A3020,
         .ears = Ears::Pointed, .earSize = 0.9f, .tail = Tail::Stub, .legs = 0.9f, .legRadius = 0.11f,
         .torso = {0.36f, 0.38f, 0.62f}, .neck = 0.34f, .neckRise = 60, .head = {0.21f, 0.21f, 0.25f},
         .snout = {0.14f, 0.13f, 0.17f}, .antlers = true, .hooves = true},
        {.name = "Crocodile", .coat = 0x5DB85A, .pale = 0xE6F2A0, .dark = 0x3E8C48, .feet = 0x4FA44E,
         .ears = Ears::None, .tail = Tail::Croc, .legs = 0.34f, .legRadius = 0.13f, .reach = 0.62f,
         .torso = {0.46f, 0.28f, 1.02f}, .neck = 0.14f, .neckRise = 0, .head = {0.33f, 0.22f, 0.38f},
         .snout = {0.25f, 0.13f, 0.62f}, .eyeSize = 1.15f, .teeth = true, .scutes = true},
    };
    // clang-format on
    return all;
}

} // namespace chirpo::art::zoo
