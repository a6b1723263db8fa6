#pragma once

#include <array>
#include <string>

/// Which build of the app this run stands for.
namespace chirpo::Product {

constexpr std::array<const char*, 10> kPets{"Basset",  "Bear",     "Cat",  "Chihuahua", "Dalmatian",
                                            "Giraffe", "Labrador", "Lion", "Poodle",    "Seal"};

/// Takes one of `kPets` in any case. Throws with a line for the user at any other word.
void Choose(const std::string& pet, const std::string& deviceLanguage);

/// "Labrador".
const std::string& Pet();
/// "Chirpo Labrador".
std::string Name();
/// "com.chirpo.labrador".
std::string PackageId();
/// A two-letter code such as "en".
const std::string& DeviceLanguage();

} // namespace chirpo::Product
