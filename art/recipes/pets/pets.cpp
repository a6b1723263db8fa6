// The ten pets, their pictures, and the app's icon.

#include "art/recipes/pets/body.h"
#include "art/recipes/pets/clips.h"
#include "art/recipes/pets/head.h"

namespace chirpo::art::pets {
namespace {

// The body's bones must come first, because the head's bones are hung under "Neck".
Model Figurine(const Species& species) {
    Model pet;
    AddBodyBones(pet);
    AddHeadAndSkin(pet, species, Body(species));
    return pet;
}

Model Pet(const Species& species) {
    Model pet = Figurine(species);
    AddPetClips(pet, species);
    return pet;
}

// It starts from the figurine and not from `Pet`, since a still photo needs no clips.
Picture Waving(const Species& species) {
    const Pose wave{{"Head", {.turn = {0, 0, 6}}},
                    {"ArmL", {.turn = {0, 0, 14}}},
                    {"ArmR", {.turn = {0, -20, 35}}},
                    {"ForearmR", {.turn = {0, 0, 45}}},
                    {"Tail", {.turn = {0, 50, 0}}}};
    return Photo(Figurine(species).Posed(wave), {.width = 384, .height = 384, .yaw = 190, .pitch = 5});
}

Picture Portrait(const Species& species) {
    Model head;
    AddBodyBones(head);
    // The empty mesh leaves just the head in the skin; the body's bones are still needed for it to
    // hang from.
    AddHeadAndSkin(head, species, {});
    return Photo(head.Posed().Turn(0, 0, 6), {.width = 256, .height = 256, .yaw = 184, .pitch = -4});
}

// The recipes hold their species by reference, so the list from `AllSpecies` has to live for as
// long as they may run.
const Recipes kPets([](Book& book) {
    for (const Species& species : AllSpecies()) {
        const std::string name = "pets/" + species.name;
        book.AddModel(name, [&species] { return Pet(species); });
        book.AddPicture(name, [&species] { return Waving(species); });
        book.AddPicture(name + "_face", [&species] { return Portrait(species); });
        if (species.name != "Labrador") continue;
        // The icon takes its own portrait, so it does not depend on the "_face" picture having
        // been made before it.
        book.AddPicture("app/icon", [&species] {
            return Picture(256, 256)
                .Fill(Slab({1.9f, 1.9f}, 0.45f), kSky, kGrape)
                .Stamp(Portrait(species), {0, 0.02f}, 1.95f);
        });
    }
});

} // namespace
} // namespace chirpo::art::pets
