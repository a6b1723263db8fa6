/*
 * Tells live objects from dead ones without touching their memory. Each object holds a slot and
 * the generation that slot had at its birth; expiry raises the slot's generation, so every older
 * id stops matching.
 */
#include "engine/base/ref.h"

#include "engine/base/log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace chirpo {
namespace {

struct Slots {
    std::vector<uint32_t> generations{1}; // slot 0 is never handed out, so a default id is dead
    std::vector<uint32_t> vacant;
};

Slots& TheSlots() {
    static Slots* slots = new Slots; // never freed: static objects expire after any static table would
    return *slots;
}

} // namespace

// An object with slot 5, generation 1 expires and the slot goes to 2: the old id is dead, and the
// slot's next object gets 5 and 2.
bool ObjectId::IsAlive() const { return TheSlots().generations[slot] == generation; }

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
    }
    id_ = {slots.vacant.back(), slots.generations[slots.vacant.back()]};
    slots.vacant.pop_back();
}

Object::~Object() { Expire(); }

void Object::Expire() {
    // The destructor comes here again after an early `Expire`. Without this test the slot would be
    // listed as vacant twice, and two objects would share an id.
    if (!id_.IsAlive()) return;
    ++TheSlots().generations[id_.slot];
    TheSlots().vacant.push_back(id_.slot);
}

void ThrowEmptyRef(const std::type_info& handle) {
    // The demangled name is allocated with `malloc`, hence `std::free`; it is null if demangling
    // fails.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(handle.name(), nullptr, nullptr, nullptr),
                                                std::free);
    throw std::runtime_error(fmt::format("empty {}", name ? name.get() : "Ref"));
}

void LogException(const Object* where) {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled to find its type; with none in flight this would
        // end the program.
        throw;
    } catch (const std::exception& exception) {
        what = exception.what();
    } catch (...) {
    }
    const std::string place = where ? where->Describe() : "";
    Log::Error("{}{}{}", place, place.empty() ? "" : ": ", what);
}

} // namespace chirpo
