/*
 * A fixed table that gives the tricks a species does with props, looked up by exact name and built
 * anew for each call.
 */
#include "art/recipes/pets/prop_tricks.h"

namespace chirpo::art::pets {

// The moments are those of the props' sequences in the yard.
std::vector<PropTrick> PropTricksOf(const std::string& species) {
    // In each entry the moments in the inner braces rise and stay below the number before them; an
    // empty list means that the trick has none.
    if (species == "Labrador")
        return {{1, Trick::KeepyUppy, 5.2f, {1.4f, 2.1f, 2.8f, 3.5f}},
                {3, Trick::CatchInMouth, 4.2f, {1.3f}},
                {4, Trick::ScoopUp, 5.4f, {3.5f}}};
    if (species == "Basset") return {{1, Trick::Chase, 5.4f, {}}, {3, Trick::FetchBone, 5.4f, {}}};
    if (species == "Cat") return {{3, Trick::Munch, 5.6f, {1.8f, 3.2f, 5.4f}}, {4, Trick::PawCatch, 4.6f, {2.1f}}};
    if (species == "Lion") return {{4, Trick::Munch, 6.3f, {2, 3.6f, 5.6f}}};
    if (species == "Seal")
        return {
            {1, Trick::NoseBalance, 5.6f, {}}, {3, Trick::CatchInMouth, 4.2f, {1.1f}}, {5, Trick::Splash, 4.6f, {}}};
    if (species == "Giraffe")
        return {
            {3, Trick::Munch, 5.9f, {2.3f, 4.1f, 5.5f}}, {4, Trick::Thirsty, 3.7f, {}}, {5, Trick::Admire, 4.6f, {}}};
    if (species == "Bear") return {{1, Trick::PawCatch, 4, {1.6f}}};
    // A species without an entry is no error: it simply has no tricks.
    return {};
}

} // namespace chirpo::art::pets
