#include "art/recipes/pets/clips.h"

#include "art/recipes/pets/posing.h"
#include "art/recipes/pets/script_daily_life.h"
#include "art/recipes/pets/script_steps.h"
#include "art/recipes/pets/script_tricks.h"

namespace chirpo::art {
namespace {

const std::map<std::string, posing::Bearing> kBearings{
    {"Basset", {.earsHang = true, .earSwing = 0.9f, .armLift = 0.5f}},
    {"Bear", {.earSwing = 0.6f}},
    {"Cat", {}},
    {"Chihuahua", {.earSwing = 1.2f}},
    {"Dalmatian", {.earsHang = true}},
    {"Giraffe", {.headSwing = 0.85f}},
    {"Labrador", {.earsHang = true}},
    {"Lion", {.earSwing = 0.5f, .headSwing = 0.8f, .armLift = 0.3f}},
    {"Poodle", {.earsHang = true, .earSwing = 0.8f, .armLift = 0.5f}},
    {"Seal", {.earSwing = 0}},
};

} // namespace

void AddPetClips(Model& pet, const std::string& species) {
    Model script;
    posing::WriteDailyLife(script);
    posing::WriteTricks(script);
    posing::WriteSteps(script);
    for (const Clip& written : script.Clips) pet.Clips.push_back(posing::Perform(written, pet, kBearings.at(species)));
}

} // namespace chirpo::art
