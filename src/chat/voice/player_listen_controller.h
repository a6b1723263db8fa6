#pragma once

#include "chat/listen_dispatcher.h"
#include "core/pet/player_ani_controller.h"
#include "engine/base/per_run.h"
#include "engine/ui/controls.h"

/// The voice-command road: what the child said is matched against the scene's command table, and the matching command
/// picks an action module, runs a pet action or answers with a line. Unmatched words go to the chatbot, if the scene
/// has one, or are repeated.
///
///     PlayerListenCommands& table = room.Add<PlayerListenCommands>();
///     table.commands = LoadVoiceCommands();                  // appended to `CommanList::commands` at creation
///     PlayerListenController& ears = room.Add<PlayerListenController>();
///     ears.Replied.Add(&label, &VoiceReplyLabel::Show);       // replies are shown, not voiced
///
/// Everything runs on the main thread; translation and encyclopedia answers arrive there too.
namespace chirpo {

class AIGLMicController;
class BaseActionDefinition;
class BaiduTranslateUtile;
class SpeechToText;
class vectorizer;

enum class PlayerListenStatus { Idle, Chat, Singing, TallStory, Dancing, Cognize, Repeat, PlayerAction };

/// One voice command.
struct CommandReactionData {
    /// The English phrase that an utterance is compared with. It needs words that are not stop words.
    std::string instruction;
    PlayerListenStatus actionType = PlayerListenStatus::Idle;
    /// One is picked at random; none says nothing.
    std::vector<std::string> reply;
    /// For `PlayerAction` commands: the pet action's method.
    std::string ReactionName;
    /// The node that carries the command's module, found by name when the command matches.
    std::string scriptObjectName;
};

/// A follow-up command of a module, such as "next song".
struct SubAction {
    std::string instruction, ActionMethodName;
    std::vector<std::string> reply;
};

struct InititiveData {
    std::string prompt, actionName;
};

/// The command table of the run. Every scene load appends its scene's commands; the first match in list order wins.
struct CommanList {
    static inline PerRun<std::vector<CommandReactionData>> commands;
};

/// Appends its commands to the table when it is created.
class PlayerListenCommands : public Component {
public:
    std::string info;
    std::vector<CommandReactionData> commands;

private:
    void OnCreate() override;
};

class PlayerListenController : public ListenDispatcher {
public:
    static constexpr const char* TAG = "[PlayerListenController]: ";
    static constexpr float kMatchAbove = 0.5f;
    static inline Ref<PlayerListenController> main;

    Ref<BaiduTranslateUtile> baiduTranslate;
    Ref<vectorizer> textCompare;
    PlayerListenStatus currentStatus = PlayerListenStatus::Idle;
    Ref<SpeechToText> STT;
    Ref<BaseActionDefinition> actionDefinition;
    std::optional<SubAction> subA;
    std::vector<InititiveData> inititives;
    std::vector<std::string> speechTimeout;
    /// Stops every module; each acts only when the status is its own.
    static inline Signal<> StopAll;
    std::string singleId = "singleaction", utteranceReplyId = "ReplyId", utteranceSubActionId = "SubActionId",
                repeatId = "RepeatId", storyId = "Story", wikiId = "Wiki";
    Ref<AIGLMicController> _micctl;
    /// Makes the voice loop replay the child's words.
    Signal<> RepeatVoiceDelegate;
    Ref<PlayerAniController> _Aniset;
    Ref<Button> StopActionButton;
    /// The encyclopedia: asks for a term's leading paragraphs in a language and answers once, with a text that
    /// contains "error" on failure. Without one, every look-up fails.
    std::function<void(const std::string& term, const std::string& locale, int paragraphs,
                       std::function<void(const std::string&)> answer)>
        WikiLookUp;
    int welcomeWordTag = 0;
    std::optional<CommandReactionData> currentCom;
    bool hasSubCommand = false;

    /// Every line that the pet answers with, and its utterance id. Replies are not voiced, so whoever shows them also
    /// reports when they have been delivered, through `DOAction`, `DOSubAction`, the story's `TellNext` or
    /// `EndOfAction`.
    Signal<const std::string&, const std::string&> Replied;

    void handle(const std::string& result) override;
    void TranslateRequestResult(const std::string& result, const std::string& id, bool isAnwser);
    void SpeekOut(const std::string& text, bool isAnwser, const std::string& id) override;
    void stopAllAction();
    void EndOfAction();
    void SetStopButtonState(bool value);
    void RepeatVoice();
    void SpeechTimeoutReaction() override;
    bool UsesDeviceRecogniser() const override;
    /// The child is being heard: the device recogniser's turn has heard speech begin and not yet ended, or the voice
    /// loop records. Whatever would stop listening waits for the turn to end.
    bool IsHearingChild() const;
    void DOAction();
    void DOSubAction();
    void OnVariableChange(int value);
    void EndOfListen();
    void EndOfSpeech();
    void SetPlayerObject(Ref<AIGLMicController> m, Ref<PlayerAniController> p);
    void ResetState();
    /// While a panel takes over the screen: every action stops and nothing listens until it closes.
    void Hush(bool hushed);
    std::optional<CommandReactionData> MatchCommand(const std::string& command) const;
    std::optional<SubAction> MatchSubCommand(const std::string& command) const;
    void wikiInfoDelegate(const std::string& text);

    static constexpr const char* kNotUnderstood = "Sorry, I do not understand what you're saying!";

private:
    void OnCreate() override { main = this; }
    void OnStart() override;
    void OnDestroy() override;

    void welcomeWord();
    void InitiativeAction();
    void SelectModule(const std::string& objectName);
    const std::string& RandomLine(const std::vector<std::string>& lines) const;
};

} // namespace chirpo
