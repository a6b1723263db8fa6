#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// The English hub "EnglishStudyMain": a button for each lesson that is there, and the letter corner.
void WireEnglishStudyMain(Node& scene);

} // namespace chirpo
