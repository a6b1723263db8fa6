#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// Shows each `Desktop::Toasted` message for a few seconds, over everything. The app makes one, for the whole run.
Node& AddToasts(Node& parent);

} // namespace chirpo
