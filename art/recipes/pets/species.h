#pragma once

#include "art/recipes/palette.h"

namespace chirpo::art::pets {

enum class Ears { None, Floppy, Long, Pointed, Round, Woolly, Leaf };
enum class Tail { Wagging, Curled, Stub, Tufted, Pompom, Fluke };
enum class Marks { None, Spots, Stripes, Patches, Freckles, Saddle };
enum class Hair { None, Tuft, Mane, Wool, Horns };
enum class Neckwear { Collar, Bow, Scarf };

/// All that tells one pet from another. Every species has the same bones and limbs, so one set of clips fits them all.
struct Species {
    std::string name;
    Color fur;
    /// Muzzle and belly.
    Color pale = 0xFFF4DE;
    /// Ears that hang, hair and markings.
    Color accent;
    Color paws = pale;
    Color iris = 0x9A5420;
    Color nose = 0x33211F;
    Color collar = kRed;

    Ears ears = Ears::None;
    float earSize = 1;
    Tail tail = Tail::Wagging;
    Marks marks = Marks::None;
    Hair hair = Hair::None;
    Neckwear neckwear = Neckwear::Collar;

    float girth = 1;
    float headSize = 1;
    /// Added between the collar and the head.
    float neck = 0;
    /// How far each cheek reaches from the middle.
    float cheeks = 0.44f;
    /// Radii.
    Vec3 muzzle{0.18f, 0.13f, 0.17f};
    /// Zero leaves two nostrils.
    float noseSize = 1;
    float eyeSize = 1;
    /// The half width of a pale stripe up the forehead.
    float blaze = 0;
    bool whiskers = false, lashes = false, flippers = false;
    /// Tufts on the cheeks.
    bool ruff = false;
    /// Two toes to a foot, and no pads.
    bool hooves = false;

    /// The blend shape that shuts its eyes, besides the one that does for every species.
    int sleepShape = 4;
};

const std::vector<Species>& AllSpecies();

} // namespace chirpo::art::pets
