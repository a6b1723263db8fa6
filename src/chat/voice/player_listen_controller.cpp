/*
 * Turns recognised words into a reaction of the pet. Words enter at `handle`, are put into English
 * when a translator is needed and present, and reach `TranslateRequestResult`, which tries them on
 * the module's follow-ups, then the command table, then the chatbot. Lines leave through
 * `SpeekOut`, whose utterance id tells the receiver of `Replied` what comes next, such as
 * `DOAction` or `EndOfAction`. `currentStatus`, `actionDefinition`, `currentCom` and
 * `hasSubCommand` carry the state from one utterance to the next.
 */
#include "chat/voice/player_listen_controller.h"

#include "chat/baidu_translate_utile.h"
#include "chat/speech_to_text.h"
#include "chat/vectorizer.h"
#include "chat/voice/action_modules.h"
#include "chat/voice/ai_gl_mic_controller.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"

namespace chirpo {
namespace {

using Status = PlayerListenStatus;

constexpr const char* kTestId = "test-utteranceId";
constexpr const char* kGreeting = "Hello, I am a giraffe, my name is Pimsy. Glad to meet you!";
constexpr float kWelcomeAfter = 2, kInitiativeAfter = 30, kInitiativeEvery = 20, kEndAfterStop = 1;

bool IsEnglish() { return *PlayerPrefsKey::Locale == "en"; }

// An empty phrase is found at position 0 again and again with nothing to erase, so without the
// early return the loop would never end. Each search starts from the beginning, so a phrase that
// forms when a piece is cut out goes too: "aabb" without "ab" becomes "ab" and then nothing.
std::string Without(std::string text, const std::string& phrase) {
    if (phrase.empty()) return text;
    for (size_t at; (at = text.find(phrase)) != std::string::npos;) text.erase(at, phrase.size());
    return text;
}

} // namespace

void PlayerListenCommands::OnCreate() {
    for (const CommandReactionData& command : commands) CommanList::commands->push_back(command);
}

void PlayerListenController::OnStart() {
    if (baiduTranslate) baiduTranslate->TranslateDeleget.Add(this, &PlayerListenController::TranslateRequestResult);
    SetStopButtonState(false);
    After("welcomeWord", kWelcomeAfter, &PlayerListenController::welcomeWord);
}

void PlayerListenController::OnDestroy() {
    // A controller created since then has set `main` to itself in `OnCreate` and must keep it, so
    // it is cleared only while it still points here.
    if (main.Get() == this) main = nullptr;
}

const std::string& PlayerListenController::RandomLine(const std::vector<std::string>& lines) const {
    static const std::string none;
    return lines.empty() ? none : lines[static_cast<size_t>(Random.Int(0, static_cast<int>(lines.size())))];
}

void PlayerListenController::welcomeWord() {
    std::string line;
    if (PlayerPrefsKey::isStartGame) {
        if (inititives.empty()) return;
        line = inititives[static_cast<size_t>(Random.Int(0, static_cast<int>(inititives.size())))].prompt;
    } else {
        PlayerPrefsKey::isStartGame = true;
        // The fixed greeting names the giraffe, so only she says it; the others greet with a line of their own.
        const bool giraffe = _Aniset && _Aniset->CurrentPlayerType == PlayerAniController::PlayerType::Giraffe;
        if (giraffe) line = kGreeting;
        else if (!inititives.empty()) line = inititives.front().prompt;
        else return;
    }
    SpeekOut(line, false, kTestId);
}

void PlayerListenController::InitiativeAction() {
    if (currentStatus != Status::Idle || inititives.empty() || !_Aniset || !_Aniset->IsCanSpeak()) return;
    // The prompts are first said in list order, then at random: with three, the tags 0, 1 and 2
    // give one each, and from tag 3 on the pick is random.
    if (welcomeWordTag < std::ssize(inititives)) {
        SpeekOut(inititives[static_cast<size_t>(welcomeWordTag++)].prompt, false, kTestId);
        return;
    }
    SpeekOut(inititives[static_cast<size_t>(Random.Int(0, static_cast<int>(inititives.size())))].prompt, false,
             kTestId);
}

void PlayerListenController::handle(const std::string& result) {
    if (IsEnglish() || !baiduTranslate) return TranslateRequestResult(result, "", false);
    baiduTranslate->Translate(result, PlayerPrefsKey::Locale, "en", false, kTestId);
}

std::optional<CommandReactionData> PlayerListenController::MatchCommand(const std::string& command) const {
    if (!textCompare) return std::nullopt;
    // The first candidate above the threshold wins, not the closest: one that scores 0.6 is taken
    // before a later 0.9, and a score of exactly 0.5 is no match. The result is a copy, so it
    // stays valid when the table grows.
    for (const CommandReactionData& candidate : *CommanList::commands)
        if (textCompare->compare_texts(candidate.instruction, command) > kMatchAbove) return candidate;
    return std::nullopt;
}

std::optional<SubAction> PlayerListenController::MatchSubCommand(const std::string& command) const {
    if (!actionDefinition || !textCompare) return std::nullopt;
    for (const SubAction& candidate : actionDefinition->subInstructions)
        if (textCompare->compare_texts(candidate.instruction, command) > kMatchAbove) return candidate;
    return std::nullopt;
}

// Replaces the current module even when the lookup fails, so a failed command leaves
// `actionDefinition` null and not on the previous module.
void PlayerListenController::SelectModule(const std::string& objectName) {
    Node* holder = objectName.empty() ? nullptr : FindNode(objectName);
    actionDefinition = holder ? holder->Get<BaseActionDefinition>() : nullptr;
    if (!actionDefinition) Log::Warn("{}no module on \"{}\"", TAG, objectName);
}

void PlayerListenController::TranslateRequestResult(const std::string& result, const std::string& id, bool isAnwser) {
    // The answer was already raised through `Replied` in `SpeekOut`, so its translation is just
    // logged; going further would match the pet's own words as a command.
    if (isAnwser) return Log::Info("{}answer {}: {}", TAG, id, result);
    if (currentStatus == Status::Repeat) return Log::Info("{}repeating: {}", TAG, result);
    if (actionDefinition) actionDefinition->StopInvokeSetIdle();

    if (hasSubCommand) {
        subA = MatchSubCommand(result);
        if (!subA) {
            // The words are no follow-up, so they go round once more as an ordinary command. The
            // flag must be cleared first, or the second pass could come back here and go round
            // again without end.
            hasSubCommand = false;
            return handle(result);
        }
        if (actionDefinition) actionDefinition->StopInvokeSetIdle();
        return SpeekOut(RandomLine(subA->reply), false, utteranceSubActionId);
    }

    currentCom = MatchCommand(result);
    if (!currentCom) {
        Node* chat = FindNode("Chat");
        Chat1* bot = chat ? chat->Get<Chat1>() : nullptr;
        if (!bot) return RepeatVoice();
        currentStatus = Status::Chat;
        return SpeekOut(bot->SendQuestionToBot(result), false, kTestId);
    }

    const CommandReactionData& command = *currentCom;
    switch (command.actionType) {
    case Status::Chat:
        currentStatus = Status::Chat;
        if (FindNode(command.scriptObjectName)) SpeekOut(RandomLine(command.reply), false, kTestId);
        else EndOfAction();
        break;
    case Status::Singing:
    case Status::TallStory:
    case Status::Dancing:
        currentStatus = command.actionType;
        SelectModule(command.scriptObjectName);
        // Without a module nothing would start: say nothing, and listen again.
        if (actionDefinition) {
            // This id makes `VoiceReply` call `DOAction` when the reply has been read, so the
            // action starts after the line and not with it.
            SpeekOut(RandomLine(command.reply), false, utteranceReplyId);
        } else {
            isDoAction = false;
            EndOfAction();
        }
        break;
    case Status::Cognize: {
        currentStatus = Status::Cognize;
        // The command's own phrase is cut out to leave the term: "what is a giraffe" with the
        // instruction "what is" gives " a giraffe", which then goes through `remove_common_words`.
        const std::string query =
            textCompare ? textCompare->remove_common_words(Without(result, command.instruction)) : result;
        if (!WikiLookUp) {
            wikiInfoDelegate("error: no encyclopedia");
            break;
        }
        WikiLookUp(query, "en", 1, [self = Ref<PlayerListenController>(this)](const std::string& text) {
            if (self) self->wikiInfoDelegate(text);
        });
        break;
    }
    case Status::Repeat: SpeekOut(RandomLine(command.reply), false, repeatId); break;
    case Status::PlayerAction: {
        currentStatus = Status::PlayerAction;
        Node* holder = FindNode(command.scriptObjectName);
        auto* actions = holder ? holder->Get<chirpo::PlayerAction>() : nullptr;
        if (!actions) {
            isDoAction = false;
            EndOfAction();
            break;
        }
        actions->doMethodByName(command.ReactionName);
        SpeekOut(RandomLine(command.reply), false, kTestId);
        break;
    }
    default: break;
    }
    if (actionDefinition) hasSubCommand = !actionDefinition->subInstructions.empty();
}

void PlayerListenController::wikiInfoDelegate(const std::string& text) {
    if (text.find("error") != std::string::npos) return SpeekOut("Sorry, I do not know.", false, kTestId);
    if (currentCom) SelectModule(currentCom->scriptObjectName);
    SetStopButtonState(true);
    // Set while the text is being read, so that it counts as a running action; `VoiceReply` clears
    // it when the text is done.
    isDoAction = true;
    SpeekOut(text, false, wikiId);
}

void PlayerListenController::SpeekOut(const std::string& text, bool, const std::string& id) {
    // Handlers get the text as it was passed in, whatever the locale. The translation asked for
    // below returns to `TranslateRequestResult` marked as an answer.
    Replied.Raise(text, id);
    if (IsEnglish() || !baiduTranslate) return;
    baiduTranslate->Translate(text.empty() ? kNotUnderstood : text, "en", PlayerPrefsKey::Locale, true, id);
}

void PlayerListenController::stopAllAction() {
    if (!StopAll.HasHandlers()) return;
    SetStopButtonState(false);
    if (currentStatus == Status::Repeat) {
        currentCom.reset();
        hasSubCommand = false;
    }
    // The status is not changed before this, since each module looks at it to see whether the stop
    // is meant for it.
    StopAll.Raise();
    if (_micctl) _micctl->MStop();
    isDoAction = false;
    After("EndOfAction", kEndAfterStop, &PlayerListenController::EndOfAction);
}

void PlayerListenController::EndOfAction() {
    if (_micctl) _micctl->_Status = AIGLMicController::StatusEnum::NONE;
    if (_micctl && _micctl->currentSttType == AIGLMicController::STTType::GoogleSTT && STT) STT->StartListeningNoBeep();
}

void PlayerListenController::SetStopButtonState(bool value) {
    if (StopActionButton) StopActionButton->Self().SetActive(value);
}

void PlayerListenController::RepeatVoice() {
    if (_micctl && _micctl->isRepeat()) return RepeatVoiceDelegate.Raise();
    SpeekOut(kNotUnderstood, false, kTestId);
}

void PlayerListenController::SpeechTimeoutReaction() {
    if (!speechTimeout.empty()) SpeekOut(RandomLine(speechTimeout), false, kTestId);
    else EndOfAction();
}

bool PlayerListenController::UsesDeviceRecogniser() const {
    return !_micctl || (_micctl->hasAI && _micctl->currentSttType == AIGLMicController::STTType::GoogleSTT);
}

bool PlayerListenController::IsHearingChild() const {
    return (STT && STT->IsHearing()) || (_micctl && _micctl->_Status == AIGLMicController::StatusEnum::RECORD);
}

void PlayerListenController::DOAction() {
    // The module is tested again here because this call comes some seconds after it was chosen. If
    // it is gone, the wait ends.
    if (!actionDefinition) {
        isDoAction = false;
        return EndOfAction();
    }
    Log::Info("{}do {}", TAG, actionDefinition->Self().Name);
    actionDefinition->doAction();
}

void PlayerListenController::DOSubAction() {
    if (!actionDefinition || !subA) return EndOfAction();
    if (STT) STT->StopListening();
    actionDefinition->doMethodByName(subA->ActionMethodName);
}

// At 0 the pet becomes idle and its first prompt is due after 30 seconds, then one every 20: at
// 30, 50, 70. Any other value ends the prompts.
void PlayerListenController::OnVariableChange(int value) {
    if (value != 0) return CancelTimer("InitiativeAction");
    currentStatus = Status::Idle;
    Every("InitiativeAction", kInitiativeAfter, kInitiativeEvery, &PlayerListenController::InitiativeAction);
}

void PlayerListenController::EndOfListen() {
    if (_micctl) _micctl->PlayerLCon_EndOfListen();
}

void PlayerListenController::EndOfSpeech() {
    if (_micctl) _micctl->PlayerLCon_EndOfSpeech();
}

void PlayerListenController::SetPlayerObject(Ref<AIGLMicController> m, Ref<PlayerAniController> p) {
    _micctl = std::move(m);
    _Aniset = std::move(p);
    ResetState();
}

void PlayerListenController::Hush(bool hushed) {
    if (hushed) {
        stopAllAction();
        if (STT) STT->StopListening();
    }
    // Comes after `stopAllAction`, which can clear the flag; the other way round, a hushed
    // controller would not count as busy.
    isDoAction = hushed;
    if (!hushed) EndOfAction();
}

void PlayerListenController::ResetState() {
    stopAllAction();
    // Must stand between its neighbours: it drops the `EndOfAction` that `stopAllAction` may just
    // have scheduled, and would drop the welcome if it came after.
    CancelTimers();
    After("welcomeWord", kWelcomeAfter, &PlayerListenController::welcomeWord);
}

} // namespace chirpo
