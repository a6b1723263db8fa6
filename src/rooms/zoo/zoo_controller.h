#pragma once

#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "platform/ad_networks.h"
#include "rooms/zoo/zoo_photo.h"

namespace chirpo {

/// The zoo yard: the child buys a food, puts it out, and after a while the animal that eats it comes to visit, and
/// then lives in the animal park. The visit waits on the device's calendar, also while the app is closed, and all of
/// it is kept in the saved game. The visitor can be flown to for a photo.
///
/// A food that the child cannot pay for opens the no-coin panel, whose rewarded video pays 10 coins; no coins move
/// until a food is paid. An unknown food or animal, from a button or from the saved game, is refused.
class ZooController : public ZooPhotoTaker, public VideoAdsShowListener {
public:
    static constexpr int kRewardCoins = 10;
    static constexpr float kFoodScale = 3, kAnimalScale = 0.6f, kEffectSeconds = 4, kFlySeconds = 0.5f;

    Ref<Node> AddPoint, CloneFoodPos, ClonerAnimalPos;
    /// The shelf is the buy panel's backdrop; the box is the carousel of foods, a page of three at a time.
    Ref<Node> FoodShelf, FoodBox, BuyFoodPanel, NoCoinPanel, TakeShotPanel;
    std::vector<Template> FoodList, AnimalList;
    Ref<Node> SpawnEffect;
    Ref<Slider> SlideSet;
    Ref<Label> ShowAnimalTime, CoinLabel, CoinLabel2;
    Ref<Node> AniShowTime;
    Ref<Node> MoveCamera, CameraDefaultPos, CameraTargetPos;
    std::array<Vec3, 3> FoodBoxPos{};
    Ref<Node> PreviousButton, NextButton;
    int FoodBoxIndex = 0;
    Ref<Node> CurrentAnimal, CurrentFood;
    Vec3 SetVec;
    bool IsCloseAnimal = false;
    /// How long a visit takes to come, in minutes.
    int everyFoodTime = 1;
    std::string heart_time_fen = "00", heart_time_miao = "00";

    /// What a food costs: 60, 70 or 80 by its page, and 90 for any other number.
    static int GetFoodCoin(int id);

    void ClickFoodPots();
    /// "Previous" turns back a page; anything else turns forward.
    void ChangeFoods(const std::string& id);
    void ClickFood(int FoodId);
    void CloseBuyFood();
    void ClickAnimal();
    void OnSlideValueChange(float value);
    void CloseTakeShot();
    void ClosePhoto();
    void OnClickAds();
    void CancelAds();
    void GoToAnimalZoo();
    void BackToOutScene();

    /// Seconds until the pending visit comes; an animal whose time is up arrives here.
    int GetRemainingTime();
    /// Shows the countdown; runs every second while a visit is pending.
    void SetTime();

    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
    void OnVideoAdsShowStart(const std::string& placementId) override;
    void OnVideoAdsShowClick(const std::string& placementId) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;

protected:
    Ref<Node> CloseUpPanel() const override { return TakeShotPanel; }

private:
    void OnStart() override;

    void PutFoodOut(int id);
    /// Shows the animal; with `stored` the saved game learns that it came.
    void Arrive(int id, bool stored);
    void StartCountdown();
    void ShowWallet();
    void ShowPage();
    void FlyBack();
    void Reward();

    Ref<Tween> paging_;
};

} // namespace chirpo
