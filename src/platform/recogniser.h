#pragma once

#include "engine/audio/sound.h"

#include <string>
#include <vector>

/// The device's own English speech recogniser, which needs no network.
///
///     const std::string words = Recogniser::Recognise(recording); // "what is your name", or ""
///
/// It knows English at large, and the pet's own world of words better: what the chatbot answers, the voice commands,
/// numbers, greetings and what children ask. Its model takes about 100 MB and a second to load, so it loads on the
/// first recognition, on the thread that asks: never ask from the main thread. One recognition runs at a time; others
/// wait their turn. Any thread.
namespace chirpo::Recogniser {

/// The words heard, in lower case and separated by single blanks; empty when none were, when the recogniser is less
/// sure of them than `kLeastConfidence`, or when the model is missing. An unsure guess is no answer: a child who is
/// not understood can say it again, but one who is misheard gets an answer to something never said.
///
/// What is heard is matched against a table (the room's voice commands, the dialogue's answers) when the heed is
/// `Table`: then the tables' own phrases are likelier words, and a guess whose unsure words all lie at its ends, as a
/// breath or the room's noise makes them, is heard as its sure words (`SureWords`), and the table decides whether they
/// mean anything.
enum class Heed {
    /// Anything a child may say: the talk button's questions, answered as they are heard.
    Anything,
    /// Words that a table of phrases must match before anything is done with them.
    Table,
};
///
/// `room` is the whole recording that the speech was cut from, when there is one: the recogniser takes the measure
/// of the room's noise from all of it, before and after the child spoke.
std::string Recognise(const Samples& speech, Heed heed = Heed::Anything, const Samples* room = nullptr);

struct Hypothesis {
    std::string words;
    /// How likely the recogniser thinks it is that each of these words was said, 0 to 1: that of its least likely.
    float confidence = 0;
    struct Word {
        std::string text;
        float confidence = 0;
    };
    /// Each word in the order said, with how likely the recogniser thinks it is that it was said.
    std::vector<Word> each;
};
/// The recogniser's best guess however unsure it is, for measuring it.
Hypothesis Hear(const Samples& speech, Heed heed = Heed::Anything, const Samples* room = nullptr);

/// The words of a guess between its first and last sure word; empty when an unsure word lies between them, or when
/// they are fewer than half of its words.
std::string SureWords(const Hypothesis& heard);

/// Below this, a guess is no answer.
constexpr float kLeastConfidence = 0.03f;

/// Whether the model has been loaded in this run.
bool IsLoaded();

/// The rate the recogniser hears at; other recordings are resampled.
constexpr int kRate = 16000;

} // namespace chirpo::Recogniser
