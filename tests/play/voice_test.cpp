/*
 * Runs the pet's repeat loop, the settings and the film recorder inside the whole app, by tapping
 * buttons by name and feeding sound to the microphone. Voice goes into the living room and waits
 * for Idle before a test starts; Film reuses its helpers but stays in the yard. A repeat runs from
 * Idle through Listen to Speak, and the sound heard back is compared with the words put in. Waits
 * for a state have a time limit, so a loop that hangs ends as a failed check.
 */
#include "core/pet/repeat_state_machine.h"
#include "core/prefs/player_prefs_key.h"
#include "core/ui/ui_recording.h"
#include "engine/audio/microphone.h"
#include "engine/time/time.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "tests/support/play.h"
#include "tests/support/utterance.h"

#include <filesystem>

namespace chirpo {
namespace {

using enum RepeatStateMachine::RepeatStates;

/// The median pitch of the loud parts, by autocorrelation.
float PitchOf(const Samples& sound) {
    // Lags run from 8000 / 400 = 20 to 8000 / 150 = 53 samples, so the pitches found lie between
    // about 151 and 400 Hz. A window of 320 samples lasts 40 ms.
    constexpr size_t kRate = 8000, kWindow = 320, kLowest = 150, kHighest = 400;
    const std::vector<float> v = sound.Resampled(kRate).values;
    const float loud = sound.Peak() / 2;
    std::vector<float> pitches;
    // Two whole windows must remain, because the lagged read goes past the first one, up to at +
    // 319 + 53.
    for (size_t at = 0; at + 2 * kWindow < v.size(); at += kWindow) {
        if (Samples{{&v[at], &v[at + kWindow]}}.Peak() < loud) continue;
        std::pair<float, size_t> best;
        for (size_t lag = kRate / kHighest; lag <= kRate / kLowest; ++lag) {
            float likeness = 0;
            for (size_t i = at; i < at + kWindow; ++i) likeness += v[i] * v[i + lag];
            // Pairs compare by likeness first, so the lag at which the sound best matches itself
            // wins: a lag of 40 gives 200 Hz.
            best = std::max(best, {likeness, lag});
        }
        pitches.push_back(static_cast<float>(kRate) / static_cast<float>(best.second));
    }
    std::ranges::sort(pitches);
    // at() throws if the sound was too short to yield a single window.
    return pitches.at(pitches.size() / 2);
}

/// In the hub's living room, whose pet repeats; the yard's pet chats instead.
class Voice : public testing::Test {
protected:
    void SetUp() override { GoIndoors(); }
    // Kept apart from SetUp because a test that relaunches the app has to go in again.
    void GoIndoors() {
        app.Tap("OpenLivingRoomScene");
        ASSERT_TRUE(Becomes(Idle, 10));
    }
    // Looked up anew on each call, as changing the scene or relaunching can put another loop in
    // charge.
    RepeatStateMachine& Loop() { return *Find<RepeatStateMachine>(); }
    bool Becomes(RepeatStateMachine::RepeatStates state, float seconds) {
        return app.Until([&] { return Loop().currentState() == state; }, seconds);
    }
    // Needs an idle loop. It returns what is heard in the two seconds after Speak begins; if
    // Listen is never reached, the wait for Speak is skipped and the check fails.
    Samples Repeated() {
        app.Wait(1);
        Microphone::Hear(words);
        EXPECT_TRUE(Becomes(Listen, 1) && Becomes(Speak, 5));
        return app.Listen(2);
    }

    const Samples words = Utterance("hello, I love you");
    Driver app{{.ads = false, .scene = "GameScene"}};
};

TEST_F(Voice, ThePetRepeatsInAHighVoiceAlsoAcrossTheEndOfTheRing) {
    // Words at 200 Hz have to come back between 270 and 330 Hz.
    EXPECT_NEAR(PitchOf(Repeated()) / PitchOf(words), 1.5f, 0.15f);
    ASSERT_TRUE(Becomes(Idle, 4));
    ASSERT_TRUE(app.Until([] { return Microphone::Position() > 183000; }, 20));
    EXPECT_NEAR(PitchOf(Repeated()) / PitchOf(words), 1.5f, 0.15f);
    EXPECT_TRUE(Becomes(Idle, 4));
}

TEST_F(Voice, EndlessTalkIsCutOffATouchInterruptsAndStopHolds) {
    app.Wait(1);
    // Thirty seconds of steady sound, longer than the loop will listen, so the silence after it
    // cannot be what ends the listening.
    Microphone::Hear({std::vector<float>(30 * 10000, 0.5f), 10000});
    ASSERT_TRUE(Becomes(Listen, 1));
    // This check uses up its whole 13.7 seconds, so together with the next one it places the cut
    // between 13.7 and 14.1 seconds after Listen was seen.
    EXPECT_FALSE(Becomes(Speak, 13.7f));
    ASSERT_TRUE(Becomes(Speak, 0.4f));
    app.Tap("LivingRoom/Pet/Root/Hips");
    EXPECT_FALSE(Loop().AudioSoucePlay->IsPlaying());

    // Stop refuses Idle, so an ordinary change of state cannot wake the loop; Restart is what
    // leads out of it.
    Loop().SetCurrentState(Stop);
    Loop().SetCurrentState(Idle);
    EXPECT_EQ(Loop().currentState(), Stop);
    Loop().SetCurrentState(Restart);
    EXPECT_EQ(Loop().currentState(), Idle);
}

TEST_F(Voice, SettingsPauseTheGameAndAreKept) {
    const float loud = Repeated().Peak();
    app.Tap("OpenOutDoorScene");
    app.Tap("OpenSettingPanel");
    app.Wait(0.5f);
    EXPECT_EQ(Time::Scale(), 0);
    app.Tap("OnLocaleSliderChange:8");
    app.Tap("OnRepeatVolumeSliderChange");
    for (const char* button : {"ShowMessagePanel", "HideMessagePanel", "CloseSettingPanel"}) {
        app.Tap(button);
        app.Wait(0.5f);
    }
    EXPECT_EQ(Time::Scale(), 1);

    // After a relaunch the values have to come from storage and not from memory.
    app.Relaunch();
    EXPECT_EQ(*PlayerPrefsKey::Locale, "de");
    GoIndoors();
    // Measured against the repeat before the slider was tapped: a first peak of 0.8 must now lie
    // between 0.352 and 0.448.
    EXPECT_NEAR(Repeated().Peak() / loud, 0.5f, 0.06f);
}

TEST(Settings, TheFirstRunTakesTheDevicesLanguage) {
    // The stored name can differ from the device's code, as "jp" does for "ja", and "es" ends up
    // as "en". Each pair gets its own Driver, so each is a first run.
    for (const auto& [device, locale] : {std::pair("ja", "jp"), std::pair("es", "en")}) {
        Driver app({.language = device, .scene = "GameScene"});
        EXPECT_EQ(*PlayerPrefsKey::Locale, locale);
    }
}

/// Films are made in the yard, whose pet chats and never repeats: its loop waits for actions.
class Film : public Voice {
protected:
    void SetUp() override { app.Wait(1); }
};

TEST_F(Film, AFilmIsRecordedPlayedBackAndSavedWithItsSound) {
    app.Tap("StartRecording");
    Microphone::Hear(words);
    app.Wait(0.8f);
    // The same button ends the film that it began.
    app.Tap("StartRecording");
    app.Wait(0.5f);
    app.Tap("Preview");
    EXPECT_GT(app.Listen(1).Peak(), 0.1f);

    std::string shared;
    const Object listener;
    Desktop::Requested.Add(&listener, [&](const std::string& path) { shared = path; });
    app.Tap("SharePreview");
    app.Wait(0.2f);
    app.Tap("SavePreview");
    // If nothing was shared, the text is empty and the next check fails. "avc1" and "mp4a" are the
    // MP4 names for H.264 video and AAC sound, so both tracks must be there.
    const std::string film = ReadFile(shared).value_or("");
    EXPECT_TRUE(film.find("avc1") != film.npos && film.find("mp4a") != film.npos) << shared;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Files::PathOf("Videos")), {}), 1);
    EXPECT_EQ(Loop().currentState(), PlayAction);
    EXPECT_FALSE(Loop().InVideoMode());
}

TEST_F(Film, WithoutAnEncoderTheFilmFailsAndThePetStillListens) {
    // Copied into a string, since the pointer from getenv may not survive the setenv that follows.
    // PATH is empty just for the tap, so that no encoder program can be found.
    const std::string path = std::getenv("PATH");
    setenv("PATH", "", 1);
    app.Tap("StartRecording");
    setenv("PATH", path.c_str(), 1);
    EXPECT_TRUE(IsShown("Toast"));
    EXPECT_FALSE(Loop().InVideoMode());
    EXPECT_TRUE(Becomes(PlayAction, 2));
}

TEST_F(Film, LeavingTheYardWhileFilmingStopsTheFilmAndOffersNothing) {
    app.Tap("StartRecording");
    // Holds on to the yard's own loop, because Loop() could find the living room's after the move.
    const Ref<RepeatStateMachine> yard = Loop();
    ASSERT_TRUE(yard->InVideoMode());
    const RepeatStateMachine::RepeatStates state = yard->currentState();
    app.Tap("OpenLivingRoomScene");
    EXPECT_FALSE(yard->InVideoMode());
    EXPECT_EQ(yard->currentState(), state);
    app.Tap("OpenOutDoorScene");
    app.Wait(1);
    EXPECT_FALSE(IsShown("Panel_Record"));
    app.Tap("StartRecording");
    EXPECT_TRUE(yard->InVideoMode()) << "a new film starts, as the last one had stopped";
}

TEST(FilmButton, ShowsOnlyOnceTheRecorderHasStartedUp) {
    const std::string path = std::getenv("PATH");
    // PATH is empty while the app starts and back before the checks, so it takes the second
    // Initialise below to bring the button.
    setenv("PATH", "", 1);
    Driver app({.ads = false, .scene = "GameScene"});
    setenv("PATH", path.c_str(), 1);
    app.Wait(1);
    EXPECT_FALSE(IsShown("StartRecording")) << "no encoder, no button";
    Find<UIRecording>()->Initialise();
    app.Step();
    EXPECT_TRUE(IsShown("StartRecording"));
}

} // namespace
} // namespace chirpo
