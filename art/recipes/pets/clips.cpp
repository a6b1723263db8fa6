/*
 * Fits the shared animation scripts to one pet. The scripts are written into a scratch Model, and
 * each clip is then performed on the real pet with a Bearing that describes its build. The results
 * are appended to the clips that the pet already has.
 */
#include "art/recipes/pets/clips.h"

#include "art/recipes/pets/head.h"
#include "art/recipes/pets/posing.h"
#include "art/recipes/pets/script_daily_life.h"
#include "art/recipes/pets/script_props.h"
#include "art/recipes/pets/script_runner.h"
#include "art/recipes/pets/script_steps.h"
#include "art/recipes/pets/script_tricks.h"

namespace chirpo::art {
namespace {

posing::Bearing BearingOf(const pets::Species& species) {
    using pets::Ears;
    const bool longEars = species.ears == Ears::Long, mane = species.hair == pets::Hair::Mane;
    const Vec3 head = pets::HeadCentre(species);
    const float size = species.headSize, girth = species.girth;
    // A mane takes precedence over long ears for armLift. The solids follow the species: with neck
    // 0.1 and headSize 1 the head's centre is at 1.275 and its solid's at 1.175.
    posing::Bearing bearing{
        .earsHang = longEars || species.ears == Ears::Floppy || species.ears == Ears::Woolly,
        .earSwing = species.ears == Ears::Round ? 0.55f : 1,
        .headSwing = mane || species.neck > 0 ? 0.82f : 1,
        .armLift = mane       ? 0.85f
                   : longEars ? 0.5f
                              : 1,
        .earsReachArms = longEars,
        .solids = {{"Hips", {0, 0.43f, 0.01f}, {0.255f * girth, 0.25f, 0.22f * girth}},
                   {"Head", head - kUp * (0.1f * size), Vec3(species.cheeks, 0.27f, 0.37f) * size}}};
    // A mane and woolly ears stand well out from the skull, and the paws go round them.
    if (mane) bearing.solids.push_back({"Head", head + Vec3(0, 0.04f, -0.1f) * size, Vec3(0.5f, 0.46f, 0.36f) * size});
    if (species.ears == Ears::Woolly)
        for (const auto& [ear, side] : {std::pair("EarL", -1.f), std::pair("EarR", 1.f)})
            bearing.solids.push_back(
                {ear, head + Vec3(0.47f * side, -0.02f, 0) * size, Vec3(0.16f, 0.25f, 0.17f) * size});
    return bearing;
}

} // namespace

void AddPetClips(Model& pet, const pets::Species& species) {
    // Holds the written clips only until they are performed, so the unfitted versions do not end
    // up in the pet.
    Model script;
    posing::WriteDailyLife(script);
    posing::WriteTricks(script);
    posing::WriteSteps(script);
    posing::WriteRunner(script);
    posing::WritePropTricks(script, species);
    for (const Clip& written : script.Clips) pet.Clips.push_back(posing::Perform(written, pet, BearingOf(species)));
}

} // namespace chirpo::art
