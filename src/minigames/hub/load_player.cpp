/*
 * Looks for a known species in the product name once, at start, and has `MakePet` build it; a name
 * that holds none spawns no pet.
 */
#include "minigames/hub/load_player.h"

#include "engine/scene/scenes.h"
#include "platform/product.h"

namespace chirpo {

std::optional<std::string> LoadPlayer::SpeciesIn(std::string_view productName) {
    for (const char* species : Product::kPets)
        if (productName.find(species) != std::string_view::npos) return species;
    return {};
}

void LoadPlayer::OnStart() {
    const auto species = SpeciesIn(Product::Name());
    if (!species) return;
    Node& pet = Spawn([&](Node& parent) -> Node& { return MakePet(parent, *species); }, &Self(), Vec3(0));
    // Only the poodle's node takes a lower-case suffix.
    pet.Name = *species + (*species == "Poodle" ? "_game" : "_Game");
    pet.SetLocalRotation({});
}

} // namespace chirpo
