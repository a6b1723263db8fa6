#include "tools/driver/hearing.h"

#include "chat/chat_content.h"
#include "chat/speech_to_text.h"
#include "chat/vectorizer.h"
#include "chat/voice/player_listen_controller.h"
#include "engine/audio/microphone.h"
#include "engine/scene/scenes.h"
#include "platform/http.h"
#include "platform/speech_recogniser.h"
#include "platform/stand_ins.h"
#include "tools/driver/driver.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <sstream>

namespace chirpo {
namespace {

/// The yard records at this rate, and uploads what it recorded.
constexpr int kYardRate = 16000;
/// Longest wait for the end of a turn, past the end of its recording.
constexpr float kTurnSeconds = 20, kSettleSeconds = 0.5f;

/// The dispatcher of the room, as far as the recogniser's wrapper needs one; the room's own table says what the
/// words would start.
class Taker : public ListenDispatcher {
public:
    // Does nothing with the words: `SayToTheRoom` takes them from the listener instead, and
    // `ActionOf` says what they would start.
    void handle(const std::string&) override {}
    void SpeekOut(const std::string&, bool, const std::string&) override {}
    void SpeechTimeoutReaction() override {}
    bool UsesDeviceRecogniser() const override { return true; }
};

/// What the turn under way ended with.
struct Outcome {
    bool ended = false;
    std::string words;
};
// File-wide because the listener's callbacks capture nothing. `SayToTheRoom` must clear it before
// each turn.
Outcome outcome;

std::vector<std::string> WordsOf(const std::string& text) {
    std::istringstream in(Hearing::Plain(text));
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

} // namespace

Hearing::Hearing() {
    app_ = std::make_unique<Driver>(DriverDef{.ads = false, .wire = [](Node& scene) {
                                                  Node& ears = scene.AddChild("Ears");
                                                  ears.Add<PlayerListenCommands>().commands = LoadVoiceCommands();
                                                  auto& table = ears.Add<PlayerListenController>();
                                                  table.textCompare = ears.Add<vectorizer>();
                                                  Node& room = scene.AddChild("Room");
                                                  auto& taker = room.Add<Taker>();
                                                  room.Add<SpeechToText>().controller = taker;
                                              }});
    // Static, since `AddListener` is given its address and the listener must outlive this
    // constructor.
    static const SpeechRecogniser::Listener listener{
        .onError = [](int) { outcome = {.ended = true}; },
        .onResults =
            [](const std::string& text) {
                // Keeps what precedes the first comma: "sing a song,sing along" gives "sing a
                // song". Without a comma `find` returns `npos` and the whole text is kept.
                outcome = {true, text.substr(0, text.find(','))};
            },
    };
    SpeechRecogniser::AddListener(&listener);
}

// Defaulted here, where `Driver` is a complete type; the header only declares it, and `unique_ptr`
// could not delete it there.
Hearing::~Hearing() = default;

std::string Hearing::AskTheYard(const Samples& recording) {
    const Http::Response answer = StandIns::RecognitionUpload({.body = recording.Resampled(kYardRate).EncodeWav()});
    // With exceptions off, a malformed body parses to a discarded value, which is no object, so
    // the answer is an empty string.
    const nlohmann::json reply = nlohmann::json::parse(answer.body, nullptr, false);
    return reply.is_object() && reply["text"].is_string() ? reply["text"].get<std::string>() : "";
}

Hearing::Command Hearing::SayToTheRoom(const Samples& recording) {
    auto* stt = Scenes::Root().GetInChildren<SpeechToText>();
    if (!SpeechRecogniser::IsListening()) stt->StartListeningNoBeep();
    app_->Step();
    Microphone::Hear(recording);
    // Counted from the frame at which the recording is handed over; 90 frames later `seconds`
    // gives 1.5.
    const int64_t start = app_->Frames();
    const auto seconds = [&] { return static_cast<float>(app_->Frames() - start) / 60.f; };
    Command heard;
    // As in the room, a turn that heard nothing it could place is followed by another while the child speaks.
    while (seconds() < recording.Seconds() + kTurnSeconds) {
        // An `ended` left from the turn before would satisfy `Until` at once.
        outcome = {};
        // All turns share one allowance. For a 3 s recording it is 23 s, so a turn that fails at 2
        // s leaves 21 s for the next. Running out leaves the words empty.
        if (!app_->Until([] { return outcome.ended; }, recording.Seconds() + kTurnSeconds - seconds())) break;
        heard.seconds = seconds();
        // With a 3 s recording, an empty turn that ends at 2 s is followed by another, while one
        // that ends at 3.5 s is the last.
        if (!outcome.words.empty() || heard.seconds >= recording.Seconds()) break;
        app_->Step();
        if (!SpeechRecogniser::IsListening()) stt->StartListeningNoBeep();
    }
    heard.words = outcome.words;
    heard.action = ActionOf(heard.words);
    // What is left of the recording must not reach the next turn.
    if (seconds() < recording.Seconds()) app_->Wait(recording.Seconds() - seconds());
    app_->Wait(kSettleSeconds);
    if (SpeechRecogniser::IsListening()) SpeechRecogniser::Cancel();
    return heard;
}

std::string Hearing::ActionOf(const std::string& words) const {
    if (words.empty()) return "";
    auto* table = Scenes::Root().GetInChildren<PlayerListenController>();
    const std::optional<CommandReactionData> command = table->MatchCommand(words);
    if (!command) return "";
    // Indexed by the value of `actionType`, so the names must keep the order of its enumerators.
    static constexpr const char* kTypes[] = {"Idle",    "Chat",    "Singing", "TallStory",
                                             "Dancing", "Cognize", "Repeat",  "PlayerAction"};
    std::string action = kTypes[static_cast<int>(command->actionType)];
    if (!command->ReactionName.empty()) action += " " + command->ReactionName;
    return action;
}

std::string Hearing::Plain(const std::string& text) {
    std::string plain;
    for (const char c : text) {
        // The cast matters: `isalnum` and `tolower` are undefined for negative values, which a
        // plain `char` may hold.
        const bool kept = std::isalnum(static_cast<unsigned char>(c)) || c == '\'';
        // A run of other characters becomes one blank, and none at the start: " Don't  stop, Rex!"
        // becomes "don't stop rex".
        if (kept) plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!plain.empty() && plain.back() != ' ') plain += ' ';
    }
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    return plain;
}

Hearing::Errors Hearing::WordErrors(const std::string& said, const std::string& heard) {
    const std::vector<std::string> a = WordsOf(said), b = WordsOf(heard);
    // Edit distance over words in two rows: `row[j]` is the cost of turning the words of `said`
    // taken so far into the first j of `heard`. For "sing a song" heard as "sing song" the rows
    // are 0 1 2, 1 0 1, 2 1 1 and 3 2 1, so the result is 1 error in 3 words. With nothing said,
    // each word heard is an error and the word count is 0.
    std::vector<int> row(b.size() + 1), next(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
    for (size_t i = 1; i <= a.size(); ++i) {
        next[0] = static_cast<int>(i);
        for (size_t j = 1; j <= b.size(); ++j)
            next[j] = std::min({row[j] + 1, next[j - 1] + 1, row[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        std::swap(row, next);
    }
    return {row[b.size()], static_cast<int>(a.size())};
}

} // namespace chirpo
