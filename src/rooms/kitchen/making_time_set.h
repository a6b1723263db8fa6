#pragma once

#include "engine/ui/label.h"

namespace chirpo {

/// Keeps a machine's stock of servings. It refills with the calendar, which is worked out whenever it is examined.
class MakingTimeSet : public Component {
public:
    enum Kind { kFood, kMilk, kJuice };
    static constexpr int kFull = 5;
    /// For `setHrartTime`: an interval has been used up.
    static constexpr int kIntervalUsed = 8;

    /// The current kind's keys, of its stock and of its stamp.
    std::string KeySet = "MakingFootTimes", make_time = "EveryFoodTime";
    int CurrentType = -1;
    /// Minutes for each serving.
    int everyFoodTime = 1;
    /// The countdown's digits.
    std::string heart_time_miao = "00";
    Ref<Label> LabelTime, CoinLabel;
    Ref<Node> PromptPanel, GameCoinPanel;

    void SetSaveType(int type);
    int getFoodNumber(int type);
    void setFoodNumber(int type, int num);
    /// A change that would leave 0..5 is not stored.
    void AddFoodNumber(int type, int num);
    /// Refills the current kind. Returns the seconds until it is full, less the intervals that this call used up.
    int getSurplusTime();
    /// Stamps now if `current` is a full stock, else moves the stamp on if `num` is `kIntervalUsed`.
    void setHrartTime(int current, int num);
    std::string getHeartTime() const;
    static int timeChangeToSecond(int day, int hour, int minute, int second);

    void ShowPanel(int type);
    void HidePanel();
    void ShowCoin(bool IsShow);
    void SetTime();

private:
    /// Stored as "month-count".
    struct Stamp {
        int month;
        int64_t count;
    };

    static Stamp Now();
    std::optional<Stamp> Stored() const;
    void Store(Stamp stamp);
    int Stock() const;
};

} // namespace chirpo
