#pragma once

#include "chat/voice/player_listen_controller.h"
#include "engine/audio/sound_source.h"

/// What a voice command sets going: a song, a story, a dance, a chatbot answer, a pet action. The dispatcher finds a
/// module by the name of its node and drives it through the four operations of `BaseActionDefinition`; the module
/// reports back through the dispatcher's `EndOfAction`, `SetStopButtonState` and `isDoAction`.
///
/// A module's follow-up methods ("Next", "Stop") are reached by name through `doMethodByName`, which runs them half a
/// second later. A name that the module lacks does nothing.
namespace chirpo {

class ChatWindowExampleMobileWeb;
class UIDance;

struct StoryData {
    std::string name, story;
};

class BaseActionDefinition : public Component {
public:
    Ref<PlayerListenController> ListionController;
    std::vector<SubAction> subInstructions;

    virtual void doAction() = 0;
    virtual void doMethodByName(const std::string& name);
    virtual void SetIdleState() {}
    virtual void StopInvokeSetIdle() {}

protected:
    /// The status whose stop this module obeys, or none for modules that ignore `StopAll`.
    virtual std::optional<PlayerListenStatus> Own() const { return std::nullopt; }
    virtual void OnStopAll() {}
    /// Registers a method for `doMethodByName`.
    template <class Derived> void Method(const std::string& name, void (Derived::*method)()) {
        Handle(name, [self = static_cast<Derived*>(this), method] { (self->*method)(); });
    }
    PlayerListenController* Listener() const {
        return ListionController ? ListionController.Get() : PlayerListenController::main.Get();
    }
    void ButtonState(bool on) const;
    void EndAction() const;
    void Doing(bool on) const;

    void OnStart() override;
    void OnDestroy() override { PlayerListenController::StopAll.Remove(this); }

private:
    void StopIfMine();
};

class Chat1 : public BaseActionDefinition {
public:
    static constexpr float kInitAfter = 3;
    Ref<ChatWindowExampleMobileWeb> chatBot;

    void doAction() override;
    /// The chatbot's answer; empty until the bot has been built.
    std::string SendQuestionToBot(const std::string& question);
    void Stop() {}

private:
    void OnStart() override;
    void DelayInit();
};

class Cognize : public BaseActionDefinition {
public:
    static constexpr const char* TAG = "[Cognize]: ";
    void doAction() override;

private:
    std::optional<PlayerListenStatus> Own() const override { return PlayerListenStatus::Cognize; }
    void OnStopAll() override;
};

class Dancing : public BaseActionDefinition {
public:
    Ref<UIDance> dance;
    bool canDance = true;

    void doAction() override;
    void SetIdleState() override { ButtonState(false); }
    void Next();
    void Stop();

private:
    void OnCreate() override;
    std::optional<PlayerListenStatus> Own() const override { return PlayerListenStatus::Dancing; }
    void OnStopAll() override;
};

class PlayerAction : public BaseActionDefinition {
public:
    void doAction() override;
    void BrushTeeth();
    void TakeBath();
    void ToEat();
    void ToRestroom();

private:
    void OnCreate() override;
};

class Repeat : public BaseActionDefinition {
public:
    void doAction() override;
    void SetIdleState() override { ButtonState(false); }
    void Stop() {}

private:
    std::optional<PlayerListenStatus> Own() const override { return PlayerListenStatus::Repeat; }
    void OnStopAll() override { Doing(false); }
};

class SingSong : public BaseActionDefinition {
public:
    static constexpr float kIdleAfter = 30;
    Ref<SoundSource> source;
    std::vector<SoundPtr> playlist;
    int nextIndex = 0;

    void doAction() override;
    void SetIdleState() override { ButtonState(false); }
    void StopInvokeSetIdle() override { CancelTimer("SetIdleState"); }
    void RandomPlay();
    void Play();
    void Next();
    void Stop();
    void SongEnd();

private:
    void OnCreate() override;
    std::optional<PlayerListenStatus> Own() const override { return PlayerListenStatus::Singing; }
    void OnStopAll() override { Stop(); }
};

class TallStory : public BaseActionDefinition {
public:
    static constexpr const char* TAG = "[TallStory]: ";
    static constexpr float kIdleAfter = 30;
    std::vector<StoryData> storysList;
    char mEnter = '.';
    int currentStoryIndex = 0;
    std::string currentStoryName, currentStoryContent;
    std::vector<std::string> tempstory;
    int tellListIndex = 0;
    std::vector<std::string> story;

    void doAction() override;
    void doMethodByName(const std::string& name) override;
    void SetIdleState() override { ButtonState(false); }
    void StopInvokeSetIdle() override { CancelTimer("SetIdleState"); }
    void TellAStory();
    void TellNext();
    void Next();
    void forceStopSpeech();

private:
    void OnCreate() override;
    std::optional<PlayerListenStatus> Own() const override { return PlayerListenStatus::TallStory; }
    void OnStopAll() override;
};

} // namespace chirpo
