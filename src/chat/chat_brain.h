#pragma once

#include "engine/scene/scenes.h"

#include <string>

namespace chirpo {

/// What the chat's service clients and its voice report to: the chat brain on the persistent chat object, which
/// derives from this. The clients find it when they start; without one, their results are logged and dropped.
class ChatBrain : public Component {
public:
    enum class AIState { Null, Record, WatingText, WatingAudioToText, WatingTextToAudio, Speaking, Stop, Repeat };

    virtual AIState CurrentState() const = 0;
    /// Also sets the bound pet's pose and the talk button's icons.
    virtual void CurrentState(AIState state) = 0;
    /// A recognised question, or an error text that is never shown.
    virtual void SendMessageByAudio(const std::string& msg, bool isError) = 0;
    /// A bubble for the child ("ME") or the pet ("Alpha"); an error reply is spoken without one.
    virtual void AddMessagePrefab(const std::string& sender, const std::string& msg, bool isError) = 0;

    /// The brain of a client: the one on the client's own node, which is the chat object, else the first found.
    static Ref<ChatBrain> Of(const Node& client) {
        if (ChatBrain* own = client.Get<ChatBrain>()) return own;
        return Find<ChatBrain>();
    }
};

/// The service account of the chat's online clients. Its values are settings; none is built in.
struct DefaultAuthArgs {
    std::string PrivateApiKey;
    std::string Organization;
};

} // namespace chirpo
