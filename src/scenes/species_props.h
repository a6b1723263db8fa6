#pragma once

#include "scenes/rooms.h"

#include <set>

namespace chirpo {

/// Puts this run's species' own props in the yard, each timed to the big action that was animated for it, and answers
/// which of the five actions they take, so that the yard's common effects keep to the others.
///
///     const PetRig rig = AddRoomPet(room);
///     const std::set<int> taken = AddSpeciesProps(room, rig);
std::set<int> AddSpeciesProps(Room& yard, const PetRig& rig);

/// The pictures of the five action buttons: a species' own props show on the buttons that bring them out.
std::array<const char*, 5> ActionIcons();

} // namespace chirpo
