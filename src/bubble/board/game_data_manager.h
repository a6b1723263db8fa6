#pragma once

#include <string>

/// The bubble shooter's lasting progress, and its one way to the app's coin wallet: the highest level passed, the best
/// stars of each level, the stocks of the two booster balls that can be bought, the task counters and the hearts that
/// the game keeps but does not enforce. Made on first use and kept for the app's life; all its state is in the saved
/// game and in the mirrors of `CommonDataBubble`.
///
///     GameDataManager& data = GameDataManager::Instance();
///     const int coins = data.getCanAddCoin(stars, data.getLevelStar(level));
///     data.AddCoinNumber(coins);
namespace chirpo::BubbleShooter {

class GameDataManager {
public:
    static GameDataManager& Instance();

    /// The coin wallet's balance, also kept in `current_coin_number`.
    int getCoinCountNumber();
    /// Pays into the wallet; a negative number spends, never below 0.
    void AddCoinNumber(int num);
    void setCoinCountNumber(int num);
    /// What raising a level's stars from `laststar` to `current_star` pays: 50 in all, whatever the way to three.
    static int getCanAddCoin(int current_star, int laststar);

    int getLevelStar(int level);
    void setLevelStar(int level, int var);
    int getLevelNumber();
    /// Only upwards, and never past `G::GameMaxLevel`.
    void setLevelNumber(int level);

    int getNumClourBull();
    int getNumCleanBull();
    /// Pays `price` (a signed coin change) first, then changes the stock by `num`, never below 0.
    void setNumClourBull(int num, int price);
    void setNumCleanBull(int num, int price);
    void setNativeNumClourBull(int num);
    void setNativeNumCleanBull(int num);

    int getRainbowNumber(), getCleanNumber(), getExchangeNumber(), getShootNumber(), getBatterNumber();
    void setRainbowNumber(), setCleanNumber(), setExchangeNumber(), setShootNumber(), setBatterNumber();
    void SetRateLevel(int level);
    int GetRateLevel();

    /// Always 1: the hearts are kept, not enforced.
    int getHeartNumber() { return 1; }
    void AddHeartNumber(int n);
    void setHeartNumber(int num);
    void setHrartTime(int current, int num);
    std::string getHeartTime();
    static int timeChangeToSecond(int day, int hour, int minute, int second);
    int getSurplusTime();
};

} // namespace chirpo::BubbleShooter
