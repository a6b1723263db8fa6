#include "scenes/voice_commands.h"

#include "chat/baidu_stt.h"
#include "chat/baidu_translate_utile.h"
#include "chat/chat_content.h"
#include "chat/speech_to_text.h"
#include "chat/vectorizer.h"
#include "chat/voice/action_modules.h"
#include "chat/voice/ai_gl_mic_controller.h"
#include "chat/voice/voice_reply.h"
#include "core/prefs/player_prefs_key.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "kit/pet/pet_face.h"
#include "platform/encyclopedia.h"
#include "platform/settings.h"
#include "scenes/dance.h"

namespace chirpo {
namespace {

constexpr Vec2 kDanceAt{640, 540};
constexpr std::array kSongs{"songs/Puddles", "songs/Sleepy Moon", "songs/Busy Bee"};

/// Asks the encyclopedia for `term` and hands its answer, or a text containing "error", to `answer`.
Routine LookUp(std::string term, std::string locale, int paragraphs, std::function<void(const std::string&)> answer) {
    std::string text;
    co_await Encyclopedia::Extract(std::move(term), std::move(locale), paragraphs, text);
    answer(text);
}

/// The pet's answers to spoken commands, in a bubble over its head, and the button that stops what it does.
void AddVoiceReply(Room& room, PlayerListenController& listener) {
    Node& bubble = AddCard(room.canvas,
                           {.at = {330, 970}, .size = {500, 200}, .color = kWhite, .radius = 60, .name = "VoiceReply"});
    AddBox(bubble, {.at = {30, -118}, .size = {44, 44}, .color = kWhite});
    Label& text = AddLabel(bubble, "", {.size = {450, 170}, .fontSize = 36});
    VoiceReply& reply = bubble.Add<VoiceReply>();
    reply.Listener = listener;
    reply.Bubble = bubble;
    reply.Text = text;

    Button& stop =
        AddButton(room.canvas, "stopAllAction", {.at = {640, 420}, .icon = "⏹", .color = kCoral, .size = 96},
                  Bind(listener, &PlayerListenController::stopAllAction));
    listener.StopActionButton = stop;
}

/// Notes that rise and sway beside the pet's head while it sings.
void AddSingingNotes(Room& room, SingSong& song, PlayerAniController& pet) {
    Node& notes = AddGroup(room.canvas, "SingingNotes", {360, 900}, {400, 200});
    constexpr std::array kNotes{"🎵", "🎶", "🎵"};
    for (size_t i = 0; i < kNotes.size(); ++i) {
        const float side = -150.f + 150.f * static_cast<float>(i);
        Image& note = AddIcon(notes, kNotes[i], {side, 20.f * static_cast<float>(i % 2)}, 72);
        Sway(note.Self(), {20, 50, 0}, 0.8f + 0.2f * static_cast<float>(i));
    }
    notes.SetActive(false);
    auto& look = room.root.AddChild("SingingLook").Add<SingingLook>();
    look.Song = song.source;
    look.Notes = notes;
    look.Pet = pet;
}

} // namespace

void AddVoiceCommands(Room& room) {
    Node& pet = *room.pet;
    auto& avatar = pet.Need<PlayerAniController>();
    Node& ears = room.root.AddChild("VoiceCommands");
    ears.Add<PlayerListenCommands>().commands = LoadVoiceCommands();
    auto& listener = ears.Add<PlayerListenController>();
    listener.textCompare = ears.Add<vectorizer>();
    // Words heard in another language are translated to English before they are matched, and the replies back. The
    // translation service has no stand-in, so without its address the words are matched as they were heard.
    if (!Settings::Get("services.translation").empty()) listener.baiduTranslate = ears.Add<BaiduTranslateUtile>();
    auto& recogniser = ears.Add<SpeechToText>();
    recogniser.controller = listener;
    listener.STT = recogniser;
    listener._Aniset = avatar;
    listener.inititives = LoadInitiatives();
    listener.speechTimeout = LoadSpeechTimeouts();
    // "Tell me about apples": the look-up runs on the listener, so it ends with the room.
    listener.WikiLookUp = [&listener](const std::string& term, const std::string& locale, int paragraphs,
                                      std::function<void(const std::string&)> answer) {
        listener.Run(LookUp(term, locale, paragraphs, std::move(answer)));
    };

    auto& mic = pet.AddChild("VoiceLoop").Add<AIGLMicController>();
    mic.AudioSouceSet = mic.Self().Add<SoundSource>();
    mic.AudioSouceSet->Pitch = 1.5f;
    mic.baiduStt = mic.Self().Add<BaiduSTT>();
    mic.hasAI = true;
    // The settings panel sets this again whenever the language changes.
    mic.currentSttType =
        *PlayerPrefsKey::Locale == "zh" ? AIGLMicController::STTType::BaiduSTT : AIGLMicController::STTType::GoogleSTT;
    mic._dbgMode = false;
    mic.playerLCon = listener;
    listener._micctl = mic;
    PetMouth* mouth = pet.GetInChildren<PetMouth>();
    if (mouth) mouth->Voices.push_back(mic.AudioSouceSet);
    auto& stepper = pet.Add<AIGLIptController>();
    stepper._micctl = mic;
    stepper._Aniset = avatar;

    // The modules keep the same names in every scene, since commands find them by name.
    auto& song = room.root.AddChild("SingSong").Add<SingSong>();
    song.source = song.Self().Add<SoundSource>();
    for (const char* tune : kSongs) song.playlist.push_back(LoadSound(tune));
    // The pet sings: its mouth follows the song.
    if (mouth) mouth->Voices.push_back(song.source);
    song.subInstructions = {{"next song", "Next", {"Here is another one!"}}, {"stop singing", "Stop", {"Okay!"}}};
    AddSingingNotes(room, song, avatar);
    auto& story = room.root.AddChild("TallStory").Add<TallStory>();
    story.storysList = LoadStories();
    story.subInstructions = {{"another story", "Next", {"Here is another story!"}}};
    auto& dancing = room.root.AddChild("Dancing").Add<Dancing>();
    dancing.dance = AddDanceMode(room, room.canvas, nullptr, kDanceAt);
    dancing.subInstructions = {{"next dance", "Next", {"Here is another dance!"}}, {"stop dancing", "Stop", {"Phew!"}}};
    // However the dance ends, the pet listens again.
    dancing.dance->Switched.Add(&listener, [ears = Ref(listener)](bool on) {
        if (on || !ears || ears->currentStatus != PlayerListenStatus::Dancing) return;
        ears->isDoAction = false;
        ears->EndOfAction();
    });
    room.root.AddChild("Chat").Add<Chat1>();
    room.root.AddChild("PlayerAction").Add<PlayerAction>();
    room.root.AddChild("Repeat").Add<class Repeat>();

    AddVoiceReply(room, listener);
}

} // namespace chirpo
