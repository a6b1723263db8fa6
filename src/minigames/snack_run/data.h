#pragma once

#include <string>
#include <vector>

/// Snack Run's settings: what the game's text file "data/snack_run/Data/Data.json" says, with the parent's settings for
/// the leaderboard laid over it. Every Snack Run class reads it through `Initialization::data`.
///
/// Pictures and sounds are asset names, such as "snack_run/badges/boost"; an empty name shows or plays nothing.
namespace chirpo::Snackrun {

struct Active {
    bool achievements = false, challenges = false, dailyGift = false, videoAds = false, leaderboard = false,
         dailyGiftNotifications = false, reminderNotifications = false, sounds = false, music = false, rateGame = false;
};

struct Achievement {
    /// Also the saved key of its progress.
    std::string name;
    std::string active, completed;
    std::string description;
    int stars = 1;
    int scoreToReach = 0;
    /// Every counted event adds to the progress; without it, the progress is the best single run.
    bool saveScore = false;
};

struct Challenge {
    std::string image;
    /// Also the saved key: 1 once completed; with "Reward" after it, 1 once its reward was collected.
    std::string name;
    std::string description;
    int score = 0;
    bool giveReward = false;
    int reward = 0;
};

/// The board's codes and address come from the parent's settings, never from the game's own file.
struct Leaderboards {
    /// The write code: a secret, never logged or shown, and sent only over https (or to this machine).
    std::string privateCode;
    std::string publicCode;
    int scoreAmount = 10;
    /// Ends in "/lb/". Empty means no leaderboard.
    std::string address;
};

struct Gifts {
    int rewardAmount = 0, durationInMinutes = 0;
    bool showDoubleReward = false, showAdReward = false;
};

struct DailyGifts {
    /// Hours.
    int rewardTimeout = 24;
    bool doubleAdReward = false, loopReward = false;
    std::vector<int> dailyRewardAmount;
};

struct Sounds {
    std::string buttonClick, carSwitchLane, carJump, carCrash, carHonk, carBoost, pickup, reward, unlocked, completed;
};

struct Music {
    std::vector<std::string> gameMusic;
    std::string menuMusic, pauseMusic;
    bool loopSong = false, shuffleSongs = false;
};

struct Bonus {
    /// One in this many; 0 never.
    int bonusChance = 0;
    int coinsToGetBonus = 0;
    /// One in this many; 0 never.
    int continueChance = 0;
};

struct RateGame {
    int minStars = 4, rateRewardAmount = 0;
    bool getRateReward = false;
};

struct SocialLinks {
    std::string facebookLink, twitterLink, instagramLink;
    bool getSocialReward = false;
    int socialRewardAmount = 0;
};

struct Settings {
    bool showLogs = false;
};

struct Sprites {
    std::vector<std::string> achievementStars;
    std::string challengeActive, challengeComplete, challengeReward;
};

struct Data {
    Active active;
    std::vector<Achievement> achievements;
    std::vector<Challenge> challenges;
    Leaderboards leaderboards;
    Gifts gifts;
    DailyGifts dailyGifts;
    Sounds sounds;
    Music music;
    Bonus bonus;
    RateGame rateGame;
    SocialLinks socialLinks;
    Settings settings;
    Sprites sprites;

    /// Reads the game's file, then the leaderboard settings. Throws with the file's name if the file is malformed.
    static Data Load();
    /// From text, for tests; the leaderboard settings are not read.
    static Data Parse(const std::string& json);
};

} // namespace chirpo::Snackrun
