#pragma once

#include "chat/ai_manager.h"

/// What the chat say, written by hand in `data/chat/`. A file that is missing or damaged is
/// logged with its name and reads as empty, so the pet has less to say and nothing breaks.
namespace chirpo {

/// "data/chat/prompts.json": the prompt sets, as localisation terms.
std::vector<Chat::PromptArray> LoadPromptSets();

} // namespace chirpo
