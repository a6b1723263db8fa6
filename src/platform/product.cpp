/*
 * Keeps the run's pet and language in file-wide variables; the name and package id are built from
 * the pet at each call.
 */
#include "platform/product.h"

#include "engine/base/text.h"

#include <stdexcept>

namespace chirpo {
namespace {

std::string chosenPet = "Labrador";
std::string language = "en";

} // namespace

void Product::Choose(const std::string& pet, const std::string& deviceLanguage) {
    language = deviceLanguage;
    std::string known;
    for (const char* candidate : kPets) {
        // Only a failed search gets through the whole list, so the error names every pet.
        known += std::string(known.empty() ? "" : ", ") + candidate;
        if (ToLower(candidate) != ToLower(pet)) continue;
        // Keeps the list's own spelling: "LABRADOR" is stored as "Labrador".
        chosenPet = candidate;
        return;
    }
    throw std::runtime_error("there is no pet \"" + pet + "\"; choose one of " + known);
}

const std::string& Product::Pet() { return chosenPet; }
std::string Product::Name() { return "Chirpo " + chosenPet; }
std::string Product::PackageId() { return "com.chirpo." + ToLower(chosenPet); }
const std::string& Product::DeviceLanguage() { return language; }

} // namespace chirpo
