#pragma once

#include "scenes/rooms.h"

namespace chirpo {

/// A tub with soap and a shower, and a close-up for brushing teeth.
Room AddBathroom(Node& scene);

} // namespace chirpo
