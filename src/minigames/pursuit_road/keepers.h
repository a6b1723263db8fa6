#pragma once

#include "engine/scene/scenes.h"

/// What the chase keeps between its rounds and in the preference store: the score and best, its own wallet of coins,
/// the cars for sale and the chosen one, and the daily reward. Each lives on a node kept across the chase's reloads,
/// which the way out to the hub destroys.
namespace chirpo::PursuitRoad {

class ScoreManager : public Component {
public:
    static inline Ref<ScoreManager> Instance;
    static inline Signal<int> ScoreUpdated, HighscoreUpdated;

    int Score = 0, HighScore = 0;
    bool HasNewHighScore = false;

    void AddScore(int amount);
    void Reset();

private:
    void OnCreate() override;
};

/// The chase's own wallet, under "MGKIT_COINS"; nothing of it reaches the app's coins.
class CoinManager : public Component {
public:
    static inline Ref<CoinManager> Instance;
    static inline Signal<int> CoinsUpdated;

    int initialCoins = 0;

    int Coins() const { return _coins; }
    void AddCoins(int amount);
    /// Never below zero.
    void RemoveCoins(int amount);
    void Reset();

private:
    void OnCreate() override;

    int _coins = 0;
};

/// On each character's template: a car to buy for the chase's coins.
class Character : public Component {
public:
    int characterSequenceNumber = 0;
    std::string characterName;
    int price = 0;
    bool isFree = false;

    bool IsUnlocked() const;
    /// Buys it if it is not owned; whether it is now usable.
    bool Unlock();

private:
    void OnCreate() override;
};

struct CharacterInfo {
    std::string characterName;
    int price = 0;
    bool isFree = false;
    /// Builds the character's model.
    Template model;
};

class CharacterManager : public Component {
public:
    static inline Ref<CharacterManager> Instance;

    std::vector<CharacterInfo> characters;

    /// Held to the list, so that a stored index from an older list still builds a car.
    int CurrentCharacterIndex() const;
    void SetCurrentCharacterIndex(int index);
    /// Builds character `index` under `parent`, with its `Character`.
    Node& Build(int index, Node& parent) const;

private:
    void OnCreate() override;
};

/// A gift of 20 to 50 coins every 6 hours.
class DailyRewardController : public Component {
public:
    static inline Ref<DailyRewardController> Instance;

    bool disable = false;
    int rewardIntervalHours = 6, rewardIntervalMinutes = 0, rewardIntervalSeconds = 0;
    int minRewardValue = 20, maxRewardValue = 50;

    bool CanRewardNow() const { return TimeUntilReward() <= 0; }
    /// Seconds.
    double TimeUntilReward() const;
    void ResetNextRewardTime();
    /// A multiple of 5 in the range, as the gift gives.
    int GetRoundedReward();
    int GetRandomReward();

private:
    void OnCreate() override;
};

/// Makes the kept managers unless they are there from an earlier load of the scene.
void KeepManagers(std::vector<CharacterInfo> characters);
/// Destroys them, as the way out to the hub does.
void DropManagers();

} // namespace chirpo::PursuitRoad
