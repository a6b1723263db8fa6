#pragma once

#include "engine/scene/component.h"

#include <string>

namespace chirpo {

/// What the device recogniser's wrapper needs of the voice-command dispatcher, `PlayerListenController`, which
/// derives from this.
class ListenDispatcher : public Component {
public:
    /// The pet is speaking a reply; the recogniser holds while it is set.
    bool isSpeaking = false;
    /// A voice action runs; the recogniser does not start while it is set.
    bool isDoAction = false;

    /// Recognised text.
    virtual void handle(const std::string& result) = 0;
    virtual void SpeekOut(const std::string& text, bool isAnwser, const std::string& id) = 0;
    virtual void SpeechTimeoutReaction() = 0;
    /// False when the scene's voice loop records for the online recogniser instead.
    virtual bool UsesDeviceRecogniser() const = 0;
};

} // namespace chirpo
