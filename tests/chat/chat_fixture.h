/*
 * Recording doubles and a scene builder for the chat tests. The brain appends each call it gets to
 * a list instead of acting on it, so a test can compare whole sequences, including how often
 * something arrived. The scene puts that brain and the client under test on one node, and tests
 * reach both through a search from the scene root.
 */
#pragma once

#include "chat/chat_brain.h"
#include "engine/scene/scenes.h"
#include "tests/support/loopback.h"
#include "tests/support/play.h"

namespace chirpo {

/// A chat brain that only writes down what reaches it.
class ListeningBrain : public ChatBrain {
public:
    struct Heard {
        std::string text;
        bool isError;
        bool operator==(const Heard&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Heard& heard) {
            return out << heard.text << (heard.isError ? " (error)" : "");
        }
    };
    struct Bubble {
        std::string sender, text;
        bool isError;
        bool operator==(const Bubble&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Bubble& bubble) {
            return out << bubble.sender << ": " << bubble.text << (bubble.isError ? " (error)" : "");
        }
    };

    std::vector<Heard> heard;
    std::vector<Bubble> bubbles;
    std::vector<AIState> states;

    // The state is the last one set, or Null before any was set, so the list doubles as a history
    // of transitions.
    AIState CurrentState() const override { return states.empty() ? AIState::Null : states.back(); }
    void CurrentState(AIState state) override { states.push_back(state); }
    void SendMessageByAudio(const std::string& msg, bool isError) override { heard.push_back({msg, isError}); }
    void AddMessagePrefab(const std::string& sender, const std::string& msg, bool isError) override {
        bubbles.push_back({sender, msg, isError});
    }
};

/// A scene with the chat object: the brain and the client under test, against a loopback server or a stand-in.
template <class Client> struct ChatClientScene {
    // With no services given, the config file name stays empty and the client is left without an
    // address.
    explicit ChatClientScene(std::initializer_list<std::pair<const std::string, std::string>> services = {})
        : app({.configFile = services.size() == 0 ? "" : server.Settings(services), .wire = [](Node& scene) {
                   Node& chat = scene.AddChild("ChatObject");
                   chat.Add<ListeningBrain>();
                   chat.Add<Client>();
               }}) {}

    ListeningBrain& Brain() { return *Scenes::Root().GetInChildren<ListeningBrain>(); }
    Client& Subject() { return *Scenes::Root().GetInChildren<Client>(); }

    // Must stay above the app: members are built in declaration order, and the app's initialiser
    // calls Settings on this server.
    Loopback server;
    Driver app;
};

} // namespace chirpo
