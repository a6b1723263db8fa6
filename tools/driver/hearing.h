#pragma once

#include "engine/audio/sound.h"

#include <string>
#include <vector>

/// Measures how well the pet hears: recordings go through the app's own roads, and what was heard is scored against
/// what was said.
///
///     Hearing ears;
///     const std::string words = ears.AskTheYard(recording);      // the talk button's road
///     const Hearing::Command heard = ears.SayToTheRoom(recording); // the voice commands' road
///
/// The yard's road is the recording as the talk button uploads it, heard by the recognition upload's stand-in. The
/// room's road is the device recogniser listening to the microphone for one turn, then the room's command table.
/// Main thread; one `Hearing` at a time, since it runs the app.
namespace chirpo {

class Driver;

class Hearing {
public:
    struct Command {
        /// What the recogniser handed on; empty when the turn ended with an error.
        std::string words;
        /// The command that those words start, as "Singing" or "PlayerAction BrushTeeth"; empty for none.
        std::string action;
        /// Seconds from the start of the recording to the end of the turn.
        float seconds = 0;
    };

    Hearing();
    ~Hearing();

    std::string AskTheYard(const Samples& recording);
    Command SayToTheRoom(const Samples& recording);
    /// The command that written words start, by the room's table.
    std::string ActionOf(const std::string& words) const;

    /// Word substitutions, insertions and deletions that turn `said` into `heard`, and the words of `said`.
    struct Errors {
        int errors = 0, words = 0;
    };
    static Errors WordErrors(const std::string& said, const std::string& heard);
    /// Lower case, letters, digits and apostrophes, single blanks.
    static std::string Plain(const std::string& text);

private:
    std::unique_ptr<Driver> app_;
};

} // namespace chirpo
