/*
 * Plays sounds and music through the bubble game's AudioManager and checks which nodes and sources
 * exist as time passes. A sound gets a node below the manager and an entry in its active list; the
 * node goes with the clip, and a regular sweep then drops the entry. Music plays instead on a
 * child of the node that asks for it. The switches for both are static values in CommonDataBubble,
 * so the tests set them before each part that depends on them.
 */
#include "bubble/board/audio_manager.h"
#include "bubble/board/constants.h"
#include "engine/audio/mixer.h"
#include "engine/scene/world.h"
#include "tests/support/play.h"

namespace chirpo::BubbleShooter {
namespace {

// The clip's name is part of the node's name, so sounds that play at the same time can be counted
// separately.
int SoundNodes(const std::string& clip) {
    int count = 0;
    for (Node* child : AudioManager::Instance().Self().Children()) count += child->Name == "Audio: " + clip;
    return count;
}

TEST(BubbleAudio, EachSoundHasANodeOfItsOwnThatGoesWithItsClipAndTheSweepForgetsIt) {
    Driver app({.ads = false, .wire = [](Node&) {}});
    AudioManager& audio = AudioManager::Instance();
    CommonDataBubble::game_sound = 0;
    audio.PlaySound("boom0");
    EXPECT_EQ(SoundNodes("boom0"), 0) << "sounds off: nothing at all";
    CommonDataBubble::game_sound = 1;
    audio.PlaySound("boom0");
    audio.PlaySound("boom0");
    ASSERT_EQ(SoundNodes("boom0"), 2) << "two at once overlap";
    EXPECT_EQ(audio.ActiveAudio().size(), 2u);
    // The source goes with its node when the clip ends, so it is read before any time passes.
    const SoundSource& pop = *audio.ActiveAudio().front().source;
    EXPECT_TRUE(pop.Spatial);
    EXPECT_EQ(pop.RollOff, SoundSource::Falloff::Logarithmic);
    EXPECT_EQ(pop.MinDistance, 150);
    EXPECT_EQ(pop.MaxDistance, 1500);

    // Heard in full where the game plays it.
    app.Wait(0.05f);
    // A spatial sound fades with distance, so the mixed samples are measured: the loudest, of
    // either sign, must exceed 0.1.
    const std::vector<float> mix = Mixer::Output(2048);
    EXPECT_GT(std::ranges::max(mix, {}, [](float v) { return std::abs(v); }), 0.1f);

    // A looping sound stays until it is stopped; a sound whose node goes is forgotten within a sweep.
    SoundSource* hum = audio.PlayLoop("winflower", audio.Self(), 0.5f);
    ASSERT_TRUE(hum);
    app.Wait(0.5f);
    EXPECT_EQ(SoundNodes("boom0"), 0) << "gone with the clip";
    EXPECT_EQ(audio.ActiveAudio().size(), 1u);
    audio.PauseFX();
    EXPECT_FALSE(hum->IsPlaying());
    audio.UnpauseFX();
    EXPECT_TRUE(hum->IsPlaying());
    audio.Stop(hum);
    // Stopping leaves the entry to the next sweep, so the wait is a little longer than one
    // interval.
    app.Wait(AudioManager::kSweep + 0.05f);
    EXPECT_TRUE(audio.ActiveAudio().empty());
}

TEST(BubbleAudio, MusicOffStartsNoneAndMusicPlayingIsNotRestarted) {
    Driver app({.ads = false, .wire = [](Node&) {}});
    Node& owner = World::PersistentRoot().AddChild("Owner");
    AudioManager& audio = AudioManager::Instance();
    CommonDataBubble::game_music = 0;
    audio.PlayMusic(owner, "bubble/gamebgclip1");
    EXPECT_FALSE(audio.IsMusicPlaying());
    CommonDataBubble::game_music = 1;
    audio.PlayMusic(owner, "bubble/gamebgclip1");
    // The music need not sound in the frame that asks for it, so this polls for up to three
    // seconds.
    ASSERT_TRUE(app.Until([&audio] { return audio.IsMusicPlaying(); }, 3));
    app.Wait(0.5f);
    const SoundSource& music = owner.Child("Music").Need<SoundSource>();
    // Half a second into the piece. A restart would put the position back near 0, below this
    // value.
    const float at = music.PlaybackTime();
    audio.UnpauseMusic();
    audio.PlayMusic(owner, "bubble/gamebgclip1");
    app.Step();
    EXPECT_GE(music.PlaybackTime(), at) << "neither restarts what plays already";
    audio.PauseMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.stopMusic();
}

} // namespace
} // namespace chirpo::BubbleShooter
