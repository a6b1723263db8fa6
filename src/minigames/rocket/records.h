#pragma once

#include <optional>
#include <string>
#include <vector>

/// The rocket climb's saved records, each an XML document kept in a saved text one character per byte: its currency FM,
/// the best height, the astronauts over all runs, the items bought and the items worn.
namespace chirpo::Rocket {

struct EconomyData {
    float FM = 0, PM = 0, Energy = 0;
};
struct Score {
    float amount = 0;
};
struct InventoryEntry {
    std::string name;
    float amount = 0;
};

/// The stored keys.
inline constexpr const char* kEconomyKey = "economy_data";
inline constexpr const char* kBestHeightKey = "lastScore";
inline constexpr const char* kAstronautsKey = "astronauts";
inline constexpr const char* kInventoryKey = "inventory_data";
inline constexpr const char* kEquipKey = "equip_data";
/// The block mode's best, kept apart from the climb's best height, which unlocks the shop.
inline constexpr const char* kBlockBestKey = "blockScore";

namespace GameSerializer {

void SaveString(const std::string& key, std::string value);
std::string GetString(const std::string& key);

/// The XML documents, as stored.
std::string Write(const EconomyData& record);
std::string Write(const Score& record);
std::string Write(const std::vector<InventoryEntry>& record);
std::string Write(const std::vector<std::string>& record);
/// No record for an empty text, nor for one that does not parse (which is logged).
template <class Record> std::optional<Record> Read(const std::string& stored);

template <class Record> void SaveElement(const Record& element, const std::string& key) {
    SaveString(key, Write(element));
}
template <class Record> std::optional<Record> GetElement(const std::string& key) {
    return Read<Record>(GetString(key));
}

} // namespace GameSerializer

/// The game's own currency. It starts at 0 with every launch of the app, whatever is stored, and the stored value is
/// overwritten by the next change.
namespace Economy {

void AddFM(float amount);
void AddPM(float amount);
void AddEnergy(float amount);
float GetFM();
float GetPM();
float GetEnergy();

} // namespace Economy

/// The items bought, by id, loaded on first use and saved at every change.
namespace Inventory {

/// Adds to the first entry of that name, or appends one.
void AddItem(const std::string& name, float amount);
/// Takes one, when there is one.
bool ConsumeItem(const std::string& name);
/// The whole number held.
int GetItemCount(const std::string& id);
void Print();
const std::vector<InventoryEntry>& Entries();

} // namespace Inventory

/// The items worn, in the order they were put on; an id may be there twice.
namespace PlayerEquip {

void Equip(const std::string& id);
/// Takes off its first occurrence.
void UnEquip(const std::string& id);
bool IsEquipped(const std::string& id);
const std::vector<std::string>& Items();

} // namespace PlayerEquip

/// The best height in metres, 0 when none is stored.
float BestHeight();

} // namespace chirpo::Rocket
