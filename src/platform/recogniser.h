#pragma once

#include "engine/audio/sound.h"

#include <string>

/// The device's own English speech recogniser, which needs no network.
///
///     const std::string words = Recogniser::Recognise(recording); // "what is your name", or ""
///
/// Its model takes about 100 MB and a second to load, so it loads on the first recognition, on the thread that asks:
/// never ask from the main thread. One recognition runs at a time; others wait their turn. Any thread.
namespace chirpo::Recogniser {

/// The words heard, in lower case and separated by single blanks; empty when none were, or the model is missing.
std::string Recognise(const Samples& speech);

/// Whether the model has been loaded in this run.
bool IsLoaded();

/// A running recognition of a stream, for listening as the child speaks. Main thread or one other, not both.
class Stream {
public:
    /// Waits its turn for the recogniser, loading it if need be.
    Stream();
    ~Stream();
    Stream(const Stream&) = delete;

    /// False if the recogniser could not be loaded.
    bool Ready() const;
    /// Samples at the recogniser's own rate, `kRate`.
    void Feed(const std::vector<float>& samples);
    /// Whether it hears speech just now.
    bool InSpeech() const;
    /// Ends the utterance and gives its words, as `Recognise` does.
    std::string Finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

constexpr int kRate = 16000;

} // namespace chirpo::Recogniser
