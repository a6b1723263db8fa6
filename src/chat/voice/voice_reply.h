#pragma once

#include "chat/voice/player_listen_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/label.h"

namespace chirpo {

/// Shows what the pet answers to a voice command in a speech bubble, since those answers are not voiced, and carries
/// on once the child has had time to hear it read: a module's reply starts the module's action, a follow-up's runs
/// the follow-up, a story's line brings the next line, and any other line ends the wait, so the pet listens again.
/// What the child is saying comes first: while a turn hears the child, the bubble closes but the carrying on waits
/// for the turn to end, so that nothing stops listening in the middle of the child's words.
///
///     VoiceReply& reply = bubble.Add<VoiceReply>();
///     reply.Listener = listener;
///     reply.Text = label;
class VoiceReply : public Component {
public:
    static constexpr float kShortest = 1.6f, kPerLetter = 0.055f, kLongest = 7;

    Ref<PlayerListenController> Listener;
    /// Shown while a line is.
    Ref<Node> Bubble;
    Ref<Label> Text;

    /// How long a line stays up.
    static float SecondsFor(const std::string& line);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnReplied(const std::string& text, const std::string& id);
    void Delivered();
    void CarryOn();
    std::string Shown(const std::string& text, const std::string& id) const;

    std::string id_;
    /// Delivered while the child was being heard.
    bool waiting_ = false;
};

/// Shows that the pet sings: notes float while its song plays, and it takes its talking pose.
class SingingLook : public Component {
public:
    Ref<SoundSource> Song;
    Ref<Node> Notes;
    Ref<PlayerAniController> Pet;

private:
    void OnFrame() override;

    bool singing_ = false;
};

} // namespace chirpo
