#pragma once

#include "chat/ai_manager.h"
#include "chat/voice/action_modules.h"

/// What the chat and the voice commands say, written by hand in `data/chat/`. A file that is missing or damaged is
/// logged with its name and reads as empty, so the pet has less to say and nothing breaks.
namespace chirpo {

/// "data/chat/prompts.json": the prompt sets, as localisation terms.
std::vector<Chat::PromptArray> LoadPromptSets();
/// "data/chat/commands.json": the living room's voice commands.
std::vector<CommandReactionData> LoadVoiceCommands();
/// "data/chat/commands.json": what the pet says of itself now and then.
std::vector<InititiveData> LoadInitiatives();
/// "data/chat/commands.json": what the pet says when it heard nothing.
std::vector<std::string> LoadSpeechTimeouts();
/// "data/chat/stories.json".
std::vector<StoryData> LoadStories();

} // namespace chirpo
