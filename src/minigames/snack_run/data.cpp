/*
 * Turns the game's JSON text into a Data value and lays the leaderboard settings over it. The
 * macros map the structs they name, Parse picks the top-level sections one by one, and Load adds
 * reading the file and naming it in errors. Absent keys keep the defaults declared in the header,
 * while a value that cannot be converted throws. The settings must come after parsing, because
 * they replace what the file says about the board being on.
 */
#include "minigames/snack_run/data.h"

#include "engine/base/assets.h"
#include "platform/settings.h"

#include <nlohmann/json.hpp>

namespace chirpo::Snackrun {

// Each listed member name is also its JSON key, so renaming a member makes existing files fall
// back to its default. A member left out of the list is not read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Active, achievements, challenges, dailyGift, videoAds, leaderboard,
                                                dailyGiftNotifications, reminderNotifications, sounds, music, rateGame)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Achievement, name, active, completed, description, stars, scoreToReach,
                                                saveScore)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Challenge, image, name, description, score, giveReward, reward)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Gifts, rewardAmount, durationInMinutes, showDoubleReward, showAdReward)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyGifts, rewardTimeout, doubleAdReward, loopReward,
                                                dailyRewardAmount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Sounds, buttonClick, carSwitchLane, carJump, carCrash, carHonk,
                                                carBoost, pickup, reward, unlocked, completed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Music, gameMusic, menuMusic, pauseMusic, loopSong, shuffleSongs)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Bonus, bonusChance, coinsToGetBonus, continueChance)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RateGame, minStars, rateRewardAmount, getRateReward)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SocialLinks, facebookLink, twitterLink, instagramLink, getSocialReward,
                                                socialRewardAmount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Settings, showLogs)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Sprites, achievementStars, challengeActive, challengeComplete,
                                                challengeReward)

namespace {

constexpr const char* kFile = "data/snack_run/Data/Data.json";

// An absent key leaves `into` untouched, which is how the defaults survive.
template <class T> void Read(const nlohmann::json& json, const char* key, T& into) {
    if (json.contains(key)) into = json.at(key).get<T>();
}

} // namespace

Data Data::Parse(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    Data data;
    Read(json, "active", data.active);
    Read(json, "achievements", data.achievements);
    Read(json, "challenges", data.challenges);
    // Leaderboards has no mapping macro, so this one value is read by hand; an address or code
    // written in the file is ignored.
    if (json.contains("leaderboards")) Read(json.at("leaderboards"), "scoreAmount", data.leaderboards.scoreAmount);
    Read(json, "gifts", data.gifts);
    Read(json, "dailyGifts", data.dailyGifts);
    Read(json, "sounds", data.sounds);
    Read(json, "music", data.music);
    Read(json, "bonus", data.bonus);
    Read(json, "rateGame", data.rateGame);
    Read(json, "socialLinks", data.socialLinks);
    Read(json, "settings", data.settings);
    Read(json, "sprites", data.sprites);
    return data;
}

Data Data::Load() {
    Data data;
    try {
        data = Parse(Assets::Read(kFile));
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string(kFile) + ": " + error.what());
    }
    // The board is the parent's to choose: off, and with no address or codes, unless the settings say otherwise.
    Leaderboards& board = data.leaderboards;
    board.address = chirpo::Settings::Get("services.snack_run_leaderboard");
    board.publicCode = chirpo::Settings::Get("services.snack_run_public_code");
    board.privateCode = chirpo::Settings::Secret("services.snack_run_private_code", "CHIRPO_SNACK_RUN_KEY");
    // Overwrites whatever the file said. Only the exact text "true" counts, so "True" or "1"
    // leaves the board off, as does "true" with an empty address.
    data.active.leaderboard =
        chirpo::Settings::Get("services.snack_run_leaderboard_on") == "true" && !board.address.empty();
    return data;
}

} // namespace chirpo::Snackrun
