/*
 * Plays the word-study scene by tapping its buttons through a Driver and checks what the live
 * EnglishStudyManager and its pet then show. The pet's playerState ties the tests together: 0 is
 * waiting at the start, 1 is travelling and 2 is arrived, and the next word or another speed is
 * taken only when it is not 1. A test therefore steps the app until the journey ends before it
 * taps on.
 */
#include "engine/scene/scenes.h"
#include "learning/english_study.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

EnglishStudyManager& Study() { return *Find<EnglishStudyManager>(); }
StudyEnglishPlayer& Pet() { return *Study().studyEnglish; }

/// The letters of the word on show, as its tiles spell it from left to right.
std::string Spelt() {
    const Node* row = Study().wordParent;
    std::vector<std::pair<float, char>> tiles;
    // Hidden tiles do not count, and a tile's letter is the last character of its node's name.
    for (Node* tile : row->Children())
        if (tile->IsActiveSelf()) tiles.emplace_back(tile->LocalPosition().x, tile->Name.back());
    // Pairs sort by x first, so the order of the children does not matter: C at 1, T at 3 and A at
    // 2 read "cat".
    std::ranges::sort(tiles);
    std::string word;
    for (const auto& [x, letter] : tiles) word += static_cast<char>(std::tolower(letter));
    return word;
}

/// "Next" waits for the pet, as a child would.
void Next(Driver& app) {
    // State 0 passes at once, so the first word, whose pet has not set off, needs no wait. A
    // failed ASSERT here leaves only this helper, not the calling test.
    ASSERT_TRUE(app.Until([] { return Pet().playerState != 1; }, 3));
    app.Tap("next");
    app.Step();
}

} // namespace

TEST(WordStudy, EachWordShowsItsTilesAndThingAndTheListComesRoundAgain) {
    Driver app({.ads = false, .scene = "GameScene"});
    GoFromYard(app, "StudyEnglish");
    app.UntilScene("EnglishStudyMain", 3);
    TapWhenReachable(app, "WordStudy");
    app.UntilScene("EnglishWord", 3);
    app.Step(2);

    EnglishStudyManager& study = Study();
    const std::vector<std::string> words = study.wordsName;
    ASSERT_GE(words.size(), 18u);
    // One pass more than there are words: with 18, pass 18 wraps round to word 0, and its Next
    // leaves word 1 on show for the check below.
    for (size_t i = 0; i <= words.size(); ++i) {
        const std::string& word = words[i % words.size()];
        EXPECT_EQ(Spelt(), word);
        ASSERT_TRUE(study.wordobj);
        EXPECT_TRUE(study.wordobj->FindBelow(word)) << word << " has its own thing";
        Next(app);
    }
    EXPECT_EQ(Spelt(), words[1]) << "the list starts again after its last";

    app.PressKey(Key::Back);
    app.UntilScene("EnglishStudyMain", 3);
}

TEST(WordStudy, ATapSendsThePetAcrossAndNextOrASpeedWaitsUntilItArrives) {
    Driver app({.ads = false, .scene = "EnglishWord"});
    app.Step(2);
    StudyEnglishPlayer& pet = Pet();
    const Vec3 start = pet.Self().Position();
    EXPECT_EQ(pet.playerState, 0) << "the first word does not start the pet";
    // Longer than the 1.2 seconds in which a later word's pet sets off, so a pet still at 0 is not
    // merely slow to start.
    app.Wait(1.5f);
    EXPECT_EQ(pet.playerState, 0);
    EXPECT_NEAR(pet.speed, 3.3f, 1e-5f);

    app.Tap("PlayerWord");
    EXPECT_EQ(pet.playerState, 1);
    EXPECT_TRUE(pet.anim->GetBool("Run")) << "slow is on foot";
    EXPECT_FALSE(NodeNamed("TapHint").IsActive());
    const std::string word = Spelt();
    app.Tap("next");
    app.Tap("fast");
    EXPECT_EQ(Spelt(), word) << "nothing changes while the pet travels";
    EXPECT_NEAR(pet.speed, 3.3f, 1e-5f);
    ASSERT_TRUE(app.Until([&] { return pet.playerState == 2; }, 3));
    EXPECT_NEAR(pet.Self().Position().x - start.x, StudyEnglishPlayer::kJourney, 1e-4f);
    EXPECT_FALSE(pet.anim->GetBool("Run"));

    struct Case {
        const char* button;
        float speed;
        bool board, car;
    };
    // At 5 the pet rides the board in plain view, and at 7 the car takes its place and the player
    // node is hidden.
    for (const Case& each : {Case{"middle", 5, true, false}, Case{"fast", 7, false, true}}) {
        app.Tap(each.button);
        EXPECT_EQ(pet.playerState, 0) << "a speed puts the pet back at the start";
        EXPECT_NEAR(pet.speed, each.speed, 1e-5f);
        EXPECT_EQ(pet.huaban->IsActiveSelf(), each.board);
        EXPECT_EQ(pet.car->IsActiveSelf(), each.car);
        EXPECT_EQ(pet.player->IsActiveSelf(), !each.car);
        ASSERT_TRUE(app.Until([&] { return pet.playerState == 1; }, 1.2f)) << "and starts it a second later";
        EXPECT_FALSE(pet.anim->GetBool("Run")) << "riding, it does not run";
        ASSERT_TRUE(app.Until([&] { return pet.playerState == 2; }, 2));
    }

    app.Tap("next");
    EXPECT_NE(Spelt(), word);
    EXPECT_NEAR(pet.speed, 3.3f, 1e-5f) << "every word starts slow";
    EXPECT_TRUE(app.Until([&] { return pet.playerState == 1; }, 1.2f)) << "and later words start the pet by themselves";

    Study().OnPlayerSpeedChange(0);
    EXPECT_NEAR(pet.speed, 1, 1e-5f) << "a slider at nought still lets the pet move";
}

TEST(WordStudy, TheDalmatianBuildGetsTheLabradorAsWritten) {
    EXPECT_EQ(EnglishStudyManager::PetSuffix("Chirpo Dalmatian"), "/PlayerLabrador");
    EXPECT_EQ(EnglishStudyManager::PetSuffix("Chirpo Dalmation"), "/PlayerDalmation");
    EXPECT_EQ(EnglishStudyManager::PetSuffix("Chirpo Seal"), "/PlayerSeal");
    EXPECT_EQ(EnglishStudyManager::PetSuffix(""), "/PlayerLabrador");
}

} // namespace chirpo
