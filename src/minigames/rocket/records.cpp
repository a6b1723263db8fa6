/*
 * Turns the climb's records into XML text and back, and keeps the wallet, the inventory and the
 * worn items in memory during a run. Write and Parse are a pair for each record type, and Read
 * turns any failure of Parse into no record. Loaded fills a cached record on first use; the
 * functions that change it do so in place and then save the whole record at once. The best height
 * is not cached but read from the store on each call.
 */
#include "minigames/rocket/records.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "platform/prefs.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace chirpo::Rocket {
namespace {

// The shortest text that reads back as the same float: 3 gives "3" and 0.1f gives "0.1".
std::string Number(float value) { return fmt::format("{}", value); }

/// The document's text, one character per byte: so the bytes are those of the document itself.
std::string Document(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

// The declaration has to come before the root element. As the document then has its own, pugixml
// does not add its default one, which names no encoding. The returned node is a handle into
// `document` and is good only while that lives.
pugi::xml_node Root(pugi::xml_document& document, const char* name) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    return document.append_child(name);
}

// pugixml escapes the text when it saves, so an item name with an ampersand or an angle bracket
// comes back unchanged.
void Field(pugi::xml_node parent, const char* name, const std::string& value) {
    parent.append_child(name).text().set(value.c_str());
}

/// A field that must be there and hold a number.
float NumberIn(const pugi::xml_node& parent, const char* name) {
    const pugi::xml_node field = parent.child(name);
    if (!field) throw std::runtime_error(fmt::format("no {}", name));
    const std::string text = field.text().get();
    size_t used = 0;
    const float value = std::stof(text, &used);
    // stof stops at the first character that does not fit, so "12x" uses 2 of 3 characters and is
    // refused here. It also accepts "inf" and "nan", which the second test refuses. Text without a
    // number makes stof itself throw.
    if (used != text.size() || !std::isfinite(value)) throw std::runtime_error(fmt::format("{} is {}", name, text));
    return value;
}

// load_buffer works on its own copy of the text, but the returned node points into `document`,
// which is why each caller declares the document first and finishes reading before it goes.
pugi::xml_node Parsed(pugi::xml_document& document, const std::string& stored, const char* root) {
    const pugi::xml_parse_result parsed = document.load_buffer(stored.data(), stored.size());
    if (!parsed) throw std::runtime_error(parsed.description());
    const pugi::xml_node node = document.child(root);
    if (!node) throw std::runtime_error(fmt::format("no {}", root));
    return node;
}

// Each record type has its own specialization below. They report bad input by throwing, which Read
// catches.
template <class Record> Record Parse(const std::string& stored);

// All three fields are required: one missing or unreadable number rejects the whole record.
template <> EconomyData Parse(const std::string& stored) {
    pugi::xml_document document;
    const pugi::xml_node root = Parsed(document, stored, "EconomyData");
    return {NumberIn(root, "FM"), NumberIn(root, "PM"), NumberIn(root, "Energy")};
}
template <> Score Parse(const std::string& stored) {
    pugi::xml_document document;
    return {NumberIn(Parsed(document, stored, "Score"), "amount")};
}
template <> std::vector<InventoryEntry> Parse(const std::string& stored) {
    pugi::xml_document document;
    std::vector<InventoryEntry> entries;
    // A missing name reads as an empty one, but one bad amount rejects the entire list. A root
    // without entries is a valid empty list.
    for (const pugi::xml_node& entry : Parsed(document, stored, "ArrayOfInventoryEntry").children("InventoryEntry"))
        entries.push_back({entry.child("name").text().get(), NumberIn(entry, "amount")});
    return entries;
}
template <> std::vector<std::string> Parse(const std::string& stored) {
    pugi::xml_document document;
    std::vector<std::string> ids;
    for (const pugi::xml_node& id : Parsed(document, stored, "ArrayOfString").children("string"))
        ids.emplace_back(id.text().get());
    return ids;
}

/// Loaded on first use in each run of the app.
template <class Record> Record& Loaded(PerRun<std::optional<Record>>& record, const char* key) {
    // When nothing readable is stored, a default record is saved at once and replaces whatever
    // text was there. Callers get the cached record itself and must save it after a change.
    if (!*record) {
        record = GameSerializer::GetElement<Record>(key);
        if (!*record) {
            record = Record{};
            GameSerializer::SaveElement(**record, key);
        }
    }
    return **record;
}

// Once one of these is filled, the stored text is not read again while it stays filled.
PerRun<std::optional<EconomyData>> economy;
PerRun<std::optional<std::vector<InventoryEntry>>> inventory;
PerRun<std::optional<std::vector<std::string>>> equipment;

EconomyData& Wallet() {
    if (!*economy) {
        // Only FM is reset, and only when the wallet is first loaded; PM and Energy keep their
        // stored values. The reset is not saved by itself: with 25 stored, the text still says 25
        // until a change, and AddFM(3) then stores 3.
        Loaded(economy, kEconomyKey).FM = 0;
    }
    return **economy;
}
void SaveWallet() { GameSerializer::SaveElement(Wallet(), kEconomyKey); }

} // namespace

namespace GameSerializer {

void SaveString(const std::string& key, std::string value) { Prefs::SetString(key, std::move(value)); }
std::string GetString(const std::string& key) { return Prefs::GetString(key); }

// The root and field names here must match those that Parse asks for, or the saved record reads as
// none.
std::string Write(const EconomyData& record) {
    pugi::xml_document document;
    pugi::xml_node root = Root(document, "EconomyData");
    Field(root, "FM", Number(record.FM));
    Field(root, "PM", Number(record.PM));
    Field(root, "Energy", Number(record.Energy));
    return Document(document);
}
std::string Write(const Score& record) {
    pugi::xml_document document;
    Field(Root(document, "Score"), "amount", Number(record.amount));
    return Document(document);
}
// An empty list still writes its root element, so it reads back as an empty list and not as no
// record.
std::string Write(const std::vector<InventoryEntry>& record) {
    pugi::xml_document document;
    pugi::xml_node root = Root(document, "ArrayOfInventoryEntry");
    for (const InventoryEntry& entry : record) {
        pugi::xml_node node = root.append_child("InventoryEntry");
        Field(node, "name", entry.name);
        Field(node, "amount", Number(entry.amount));
    }
    return Document(document);
}
std::string Write(const std::vector<std::string>& record) {
    pugi::xml_document document;
    pugi::xml_node root = Root(document, "ArrayOfString");
    for (const std::string& id : record) Field(root, "string", id);
    return Document(document);
}

template <class Record> std::optional<Record> Read(const std::string& stored) {
    // Nothing stored is a normal case, so it gives no warning, unlike text that fails to parse.
    if (stored.empty()) return std::nullopt;
    try {
        return Parse<Record>(stored);
    } catch (const std::exception& error) {
        Log::Warn("a saved rocket record does not read ({}), so it counts as none", error.what());
        return std::nullopt;
    }
}
// The header only declares Read, so each record type that is read needs its line here, or the
// program does not link.
template std::optional<EconomyData> Read(const std::string&);
template std::optional<Score> Read(const std::string&);
template std::optional<std::vector<InventoryEntry>> Read(const std::string&);
template std::optional<std::vector<std::string>> Read(const std::string&);

} // namespace GameSerializer

namespace Economy {

// A negative amount lowers the balance, with no floor at zero. The whole wallet is written, so PM
// and Energy are stored along with it.
void AddFM(float amount) {
    Wallet().FM += amount;
    SaveWallet();
}
void AddPM(float amount) {
    Wallet().PM += amount;
    SaveWallet();
}
void AddEnergy(float amount) {
    Wallet().Energy += amount;
    SaveWallet();
}
float GetFM() { return Wallet().FM; }
float GetPM() { return Wallet().PM; }
float GetEnergy() { return Wallet().Energy; }

} // namespace Economy

namespace Inventory {

const std::vector<InventoryEntry>& Entries() { return Loaded(inventory, kInventoryKey); }

void AddItem(const std::string& name, float amount) {
    std::vector<InventoryEntry>& entries = Loaded(inventory, kInventoryKey);
    const auto found = std::ranges::find(entries, name, &InventoryEntry::name);
    if (found != entries.end()) found->amount += amount;
    else entries.push_back({name, amount});
    GameSerializer::SaveElement(entries, kInventoryKey);
}

bool ConsumeItem(const std::string& name) {
    std::vector<InventoryEntry>& entries = Loaded(inventory, kInventoryKey);
    const auto found = std::ranges::find(entries, name, &InventoryEntry::name);
    // Nothing is saved when there is none to take. An entry used up stays in the list at 0, where
    // a later AddItem finds it again.
    if (found == entries.end() || found->amount <= 0) return false;
    found->amount -= 1;
    GameSerializer::SaveElement(entries, kInventoryKey);
    return true;
}

int GetItemCount(const std::string& id) {
    const std::vector<InventoryEntry>& entries = Entries();
    const auto found = std::ranges::find(entries, id, &InventoryEntry::name);
    // The cast drops the fraction: 2.9 counts as 2.
    return found == entries.end() ? 0 : static_cast<int>(found->amount);
}

void Print() {
    for (const InventoryEntry& entry : Entries()) Log::Info("Entry : {} > {}", entry.name, entry.amount);
}

} // namespace Inventory

namespace PlayerEquip {

const std::vector<std::string>& Items() { return Loaded(equipment, kEquipKey); }

void Equip(const std::string& id) {
    Loaded(equipment, kEquipKey).push_back(id);
    // Items gives the same cached list that was just extended, so the new id is in what gets
    // saved.
    GameSerializer::SaveElement(Items(), kEquipKey);
}

void UnEquip(const std::string& id) {
    std::vector<std::string>& ids = Loaded(equipment, kEquipKey);
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end()) return;
    // An id put on twice is still equipped after this and needs a second call.
    ids.erase(found);
    GameSerializer::SaveElement(ids, kEquipKey);
}

bool IsEquipped(const std::string& id) { return std::ranges::find(Items(), id) != Items().end(); }

} // namespace PlayerEquip

// Unlike Loaded, this stores no default, so asking for the height leaves the saved text as it is.
float BestHeight() {
    const std::optional<Score> best = GameSerializer::GetElement<Score>(kBestHeightKey);
    return best ? best->amount : 0;
}

} // namespace chirpo::Rocket
