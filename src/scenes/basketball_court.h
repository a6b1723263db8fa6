#pragma once

#include "scenes/rooms.h"

namespace chirpo {

/// The basketball court at the far end of the yard, inactive until it is taken out of the toy box: a hoop, a ball to
/// flick at it, a pet that watches, and a camera of its own.
Node& AddBasketballCourt(const Room& yard);

} // namespace chirpo
