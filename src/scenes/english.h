#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// The English hub "EnglishStudyMain": a button for each lesson that is there, and the letter corner.
void WireEnglishStudyMain(Node& scene);
/// Word study "EnglishWord": a word's letters, its thing, and the pet that travels past them.
void WireEnglishWord(Node& scene);
/// The spoken dialogue "EnglishDialogue_ICode": a friend asks, the child answers into the microphone.
void WireEnglishDialogue(Node& scene);

} // namespace chirpo
