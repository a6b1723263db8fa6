/*
 * Runs the pet's voice-started activities as components with one life cycle: a typical `doAction`
 * raises the dispatcher's `isDoAction` flag and starts the work, and the ending paths report
 * through `EndAction`. `OnStart` subscribes a module to the `StopAll` broadcast if it owns a
 * status, and `StopIfMine` filters what arrives. Songs end by a named timer, while stories advance
 * by one `TellNext` call per sentence, with `story` and `tellListIndex` keeping the place between
 * calls.
 */
#include "chat/voice/action_modules.h"

#include "chat/chatbot_mobile_web.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "rooms/dance/ui_dance.h"

namespace chirpo {
namespace {

constexpr float kMethodDelay = 0.5f;

} // namespace

void BaseActionDefinition::doMethodByName(const std::string& name) {
    // The lambda copies `name`, since the caller's string may be gone by the time the timer fires.
    After("doMethodByName", kMethodDelay, [this, name] { Self().Send(name); });
}

void BaseActionDefinition::OnStart() {
    // Modules whose `Own` is empty, such as `Chat1`, never subscribe. An override of `OnStart` has
    // to call this one, or a module with a status would miss its stops.
    if (Own()) PlayerListenController::StopAll.Add(this, &BaseActionDefinition::StopIfMine);
}

void BaseActionDefinition::StopIfMine() {
    // `StopAll` reaches all subscribed modules, so the status comparison picks out the running
    // one: the song module ignores a stop sent while a story is current.
    if (PlayerListenController* ears = Listener(); ears && Own() && ears->currentStatus == *Own()) OnStopAll();
}

void BaseActionDefinition::ButtonState(bool on) const {
    if (PlayerListenController* ears = Listener()) ears->SetStopButtonState(on);
}

void BaseActionDefinition::EndAction() const {
    if (PlayerListenController* ears = Listener()) ears->EndOfAction();
}

void BaseActionDefinition::Doing(bool on) const {
    if (PlayerListenController* ears = Listener()) ears->isDoAction = on;
}

// ---- Chat1

void Chat1::OnStart() {
    BaseActionDefinition::OnStart();
    After("DelayInit", kInitAfter, &Chat1::DelayInit);
}

void Chat1::DelayInit() {
    // A set flag alone is not enough: if no chat window is found, control falls through to
    // `Instance` and runs `InitBot` again.
    if (PlayerPrefsKey::isBotInited && (chatBot = Find<ChatWindowExampleMobileWeb>())) return;
    chatBot = ChatWindowExampleMobileWeb::Instance();
    if (!chatBot) return Log::Warn("{}: no chatbot", Self().Name);
    chatBot->InitBot();
    PlayerPrefsKey::isBotInited = true;
}

void Chat1::doAction() {
    Log::Info("Chat1 doAction");
    Doing(true);
}

std::string Chat1::SendQuestionToBot(const std::string& question) {
    // A question asked before the three-second timer has fired builds the bot early.
    if (!chatBot) DelayInit();
    return chatBot ? chatBot->SendQuestionToRobot(question) : std::string();
}

// ---- Cognize

void Cognize::doAction() { Log::Info("{}doAction", TAG); }

void Cognize::OnStopAll() {
    Log::Info("{}stop", TAG);
    Doing(false);
    EndAction();
}

// ---- Dancing

void Dancing::OnCreate() {
    Method("Next", &Dancing::Next);
    Method("Stop", &Dancing::Stop);
}

void Dancing::doAction() {
    Log::Info("Dancing doAction");
    if (!canDance || !dance) {
        // A refused dance still lowers the flag and reports its end, just as a finished one would.
        Doing(false);
        return EndAction();
    }
    Doing(true);
    ButtonState(true);
    dance->ShowDance();
}

void Dancing::Next() {
    if (dance) dance->ButtonRight();
}

void Dancing::Stop() {
    if (dance) dance->HideDance();
    EndAction();
}

void Dancing::OnStopAll() {
    Doing(false);
    Stop();
}

// ---- PlayerAction

void PlayerAction::OnCreate() {
    Method("BrushTeeth", &PlayerAction::BrushTeeth);
    Method("TakeBath", &PlayerAction::TakeBath);
    Method("ToEat", &PlayerAction::ToEat);
    Method("ToRestroom", &PlayerAction::ToRestroom);
}

void PlayerAction::doAction() { Log::Info("PlayerAction doAction"); }
void PlayerAction::BrushTeeth() { Log::Info("PlayerAction BrushTeeth"); }
void PlayerAction::TakeBath() { Log::Info("PlayerAction TakeBath"); }
void PlayerAction::ToEat() { Log::Info("PlayerAction ToEat"); }
void PlayerAction::ToRestroom() { Log::Info("PlayerAction ToRestroom"); }

// ---- Repeat

void Repeat::doAction() {
    Log::Info("Repeat doAction");
    Doing(true);
}

// ---- SingSong

void SingSong::OnCreate() {
    Method("Next", &SingSong::Next);
    Method("Stop", &SingSong::Stop);
}

void SingSong::doAction() {
    Log::Info("SingSong doAction");
    if (!source || playlist.empty()) {
        Log::Warn("{}: nothing to sing", Self().Name);
        Doing(false);
        return EndAction();
    }
    Doing(true);
    ButtonState(true);
    RandomPlay();
}

void SingSong::RandomPlay() {
    // Needs a source and a filled playlist; `doAction` checks both before it calls this.
    nextIndex = Random.Int(0, static_cast<int>(playlist.size()));
    source->Clip = playlist[static_cast<size_t>(nextIndex)];
    Play();
}

void SingSong::Play() {
    if (!source || !source->Clip) return;
    // A skip starts a new song while the old one's timer is still pending. Left alone, a 60-second
    // song skipped at 50 seconds would end its successor after 10.
    CancelTimer("SongEnd");
    source->Play();
    After("SongEnd", source->Clip->Seconds(), &SingSong::SongEnd);
}

void SingSong::Next() {
    if (!source || playlist.empty()) return;
    if (!source->Clip) Log::Warn("No Clip!");
    // `nextIndex` is the song last chosen, and the remainder wraps it: with three songs, 2 goes to
    // 0.
    nextIndex = (nextIndex + 1) % static_cast<int>(playlist.size());
    source->Clip = playlist[static_cast<size_t>(nextIndex)];
    Play();
}

void SingSong::Stop() {
    if (source) source->Stop();
    CancelTimers();
}

void SingSong::SongEnd() {
    Doing(false);
    if (source) source->Stop();
    EndAction();
    After("SetIdleState", kIdleAfter, &SingSong::SetIdleState);
}

// ---- TallStory

void TallStory::OnCreate() {
    Method("Next", &TallStory::Next);
    Method("TellNext", &TallStory::TellNext);
    Method("Stop", &TallStory::forceStopSpeech);
}

void TallStory::doAction() {
    Log::Info("{}doAction", TAG);
    if (storysList.empty()) {
        Doing(false);
        return EndAction();
    }
    Doing(true);
    ButtonState(true);
    // `TellAStory` appends to `story`, so leftovers must go first or old sentences would be told
    // again.
    story.clear();
    tellListIndex = 0;
    currentStoryIndex = Random.Int(0, static_cast<int>(storysList.size()));
    TellAStory();
}

void TallStory::doMethodByName(const std::string& name) {
    Doing(true);
    BaseActionDefinition::doMethodByName(name);
}

void TallStory::TellAStory() {
    const StoryData& told = storysList.at(static_cast<size_t>(currentStoryIndex));
    currentStoryName = told.name;
    currentStoryContent = told.story;
    tempstory.clear();
    // Cuts at each `mEnter`, which is dropped. With '.', "Hi. Bye." gives "Hi", " Bye" and a last
    // empty piece, because `from` reaches 8, the text's size; `from` then becomes 9 and the loop
    // ends. Empty pieces stay in `tempstory` but are kept out of `story`.
    for (size_t from = 0; from <= currentStoryContent.size();) {
        const size_t to = std::min(currentStoryContent.find(mEnter, from), currentStoryContent.size());
        tempstory.push_back(currentStoryContent.substr(from, to - from));
        from = to + 1;
    }
    for (const std::string& piece : tempstory)
        if (!piece.empty()) story.push_back(piece);
    // Only the title is spoken here; the sentences wait for `TellNext`.
    if (PlayerListenController* ears = Listener()) ears->SpeekOut(currentStoryName, false, ears->storyId);
}

void TallStory::TellNext() {
    PlayerListenController* ears = Listener();
    // For a story of two sentences, two calls speak and the third comes in here to finish.
    if (tellListIndex >= std::ssize(story)) {
        Log::Info("{}the end of \"{}\"", TAG, currentStoryName);
        Doing(false);
        EndAction();
        After("SetIdleState", kIdleAfter, &TallStory::SetIdleState);
        return;
    }
    const std::string& sentence = story[static_cast<size_t>(tellListIndex++)];
    if (ears) ears->SpeekOut(sentence, false, ears->storyId);
}

void TallStory::Next() {
    if (storysList.empty()) return;
    currentStoryIndex = (currentStoryIndex + 1) % static_cast<int>(storysList.size());
    story.clear();
    tellListIndex = 0;
    TellAStory();
}

void TallStory::forceStopSpeech() {
    EndAction();
    CancelTimers();
}

void TallStory::OnStopAll() {
    Log::Info("{}stop", TAG);
    Doing(false);
    forceStopSpeech();
}

} // namespace chirpo
