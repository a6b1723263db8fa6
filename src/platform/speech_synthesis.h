#pragma once

#include "engine/audio/sound.h"

#include <mutex>
#include <string>

namespace chirpo {
class Node;
}

/// The device's voice: Flite's for English, eSpeak NG's for the other languages of the app.
///
///     SpeechSynthesis::InitTextToSpeech(chat);              // chat hears "onInitResult" with "Success"
///     SpeechSynthesis::StartSynthesizeToFile("Hello!", Files::DataFolder(), "en", chat);
///     // chat hears "onSynthesisBegin", "onSynthesizeStart", then "onSynthesizeDone" once "speech.wav" is written
///
/// The answers are messages sent to the receiving node on the main thread, each with the text as its argument; a
/// receiver that has gone by then hears nothing. Synthesis runs on another thread, one sentence at a time.
namespace chirpo::SpeechSynthesis {

/// An answer longer than this is cut short, so that a server that answers at length neither keeps the child waiting
/// nor fills the memory.
constexpr float kMostSecondsSpoken = 60;

/// Languages are the app's codes ("en", "zh", "fra", "de", "it", "jp", "kor"); an unknown one is spoken as English.
/// Any thread. Empty samples if the voice could not speak.
Samples Speak(const std::string& text, const std::string& language);
/// Says `text` a sentence at a time, for at most `kMostSecondsSpoken`, in memory that does not grow with its length.
Samples SpeakAnswer(std::string_view text, const std::string& language);

/// Answers "onInitResult" with "Success" when both voices are ready, else with what is missing.
void InitTextToSpeech(Node& receiver);
/// Writes what `SpeakAnswer` says to `folder`/speech.wav, replacing the last one. Fails with "onSynthesizeError" and a
/// reason.
void StartSynthesizeToFile(const std::string& text, const std::string& folder, const std::string& language,
                           Node& receiver);
/// A synthesis that has not begun yet is dropped; one under way still finishes.
void StopTextToSpeech();

/// Both voices keep state of their own for the whole process, so any other code that speaks through them, such as
/// the tests' own speech, holds this while it does.
std::mutex& VoiceLock();

} // namespace chirpo::SpeechSynthesis
