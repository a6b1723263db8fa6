#pragma once

#include "art/recipes/palette.h"

/// The zoo's animals: soft vinyl toys on four legs, all on one rig so that one set of clips fits them all.
namespace chirpo::art::zoo {

enum class Ears { None, Round, Pointed, Flaps, Tubes };
enum class Tail { Tuft, Long, Stub, Croc };
enum class Coat { Plain, Zebra, Tiger, Panda };

/// All that tells one animal from another. Lengths are in the model's units; it stands on y = 0 and faces +z.
struct Beast {
    std::string name;
    Color coat;
    /// Belly and muzzle.
    Color pale;
    /// Stripes, patches, the tail's tuft, hooves.
    Color dark;
    Color feet;
    Coat marks = Coat::Plain;
    Ears ears = Ears::Round;
    float earSize = 1;
    Tail tail = Tail::Tuft;

    /// From the ground to the hips.
    float legs = 0.8f;
    float legRadius = 0.15f;
    /// Half the way from the hips to the shoulders.
    float reach = 0.42f;
    Vec3 torso{0.45f, 0.42f, 0.7f};
    float neck = 0.3f;
    /// Degrees above level.
    float neckRise = 45;
    Vec3 head{0.3f, 0.28f, 0.32f};
    Vec3 snout{0.17f, 0.14f, 0.17f};
    float eyeSize = 1;

    bool trunk = false, tusks = false, horn = false, antlers = false, mane = false, teeth = false, scutes = false,
         hooves = false;
    /// How many humps: a camel's.
    int humps = 0;
};

const std::vector<Beast>& AllBeasts();

/// The parts that hold the near skin and a lighter one, on the same bones, for one seen from afar.
inline constexpr const char* kNearSkin = "Skin";
inline constexpr const char* kFarSkin = "FarSkin";

/// Sculpted and rigged, at rest, without clips, with both skins.
Model Figure(const Beast& beast);
/// How high the snout is above the ground, and how far it is ahead of the neck's root: for clips that reach down.
Vec2 SnoutReach(const Beast& beast);

} // namespace chirpo::art::zoo
