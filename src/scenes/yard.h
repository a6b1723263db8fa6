#pragma once

#include "scenes/rooms.h"

namespace chirpo {

Room AddYard(Node& scene);

} // namespace chirpo
