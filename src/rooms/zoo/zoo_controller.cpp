/*
 * Carries a visit through the saved game: ClickFood takes the coins, sets AnimalShow and stamps
 * the time, GetRemainingTime compares that stamp with the clock, and Arrive swaps the food for the
 * animal and clears AnimalShow. ZooTime at 1 means that the wait is over. OnStart picks the visit
 * up again from these keys. Beside this, ClickAnimal and FlyBack move the camera, with
 * IsCloseAnimal set from the tap until the camera is back, and the video callbacks can lead to
 * Reward.
 */
#include "rooms/zoo/zoo_controller.h"

#include "ads/mobile_ads_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"
#include "engine/time/tween.h"
#include "platform/prefs.h"
#include "rooms/zoo/zoo_animal.h"
#include "rooms/zoo/zoo_visit.h"

namespace chirpo {
namespace {

constexpr float kPageSeconds = 0.5f, kCameraHomeSeconds = 0.45f;
/// How far the camera swings either way on the slider, and how it turns to keep the animal in view.
constexpr float kSwingSide = 7.06f, kSwingBack = 2.1f, kSwingYaw = 51.22f;
/// Where a newcomer starts walking from, in the space of where it will stand: from behind it, at the gate.
constexpr Vec3 kWalkInFrom{2.2f, 0, -2.6f};
constexpr float kWalkInSeconds = 4;
constexpr int kLastPage = 2;

// Ids index FoodList and AnimalList directly, so they are checked here before they reach
// PutFoodOut or Arrive. An unknown one gives -1, and callers test for a negative result.
int KnownOrLogged(int id, std::string_view what) {
    if (ZooVisit::IsKnown(id)) return id;
    Log::Warn("zoo: there is no {} {}", what, id);
    return -1;
}

} // namespace

int ZooController::GetFoodCoin(int id) {
    if (id >= 0 && id <= 2) return 60;
    if (id >= 3 && id <= 5) return 70;
    if (id >= 6 && id <= 8) return 80;
    return 90;
}

void ZooController::OnStart() {
    const int pending = Prefs::GetInt("AnimalShow", 0);
    const int food = Prefs::GetInt("AnimalShowID", 0);
    const int visitor = Prefs::GetInt("AnimalShowIDAlready", -1);

    // The last visitor comes first, because Arrive removes any food and shows AddPoint; run after
    // PutFoodOut, it would undo it.
    if (visitor != -1 && KnownOrLogged(visitor, "animal") >= 0) Arrive(visitor, false);
    if (pending == 1 && KnownOrLogged(food, "food") >= 0) {
        // Called for what it does, not for its result: when the wait is over it may bring the
        // animal itself and set AnimalShow to 0. The key is therefore read again below, or the
        // animal would arrive twice.
        GetRemainingTime();
        const bool arrived = Prefs::GetInt("AnimalShow", 0) == 0;
        // When the month has changed, GetRemainingTime sets ZooTime without bringing the animal,
        // so it arrives here.
        if (!arrived && Prefs::GetInt("ZooTime", 0) == 1) {
            Arrive(food, true);
        } else if (!arrived) {
            PutFoodOut(food);
            StartCountdown();
        }
    }
    ShowWallet();
}

void ZooController::ShowWallet() {
    const int coins = PlayerPrefsKey::GetGameCoins();
    for (const Ref<Label>& label : {CoinLabel, CoinLabel2})
        if (label) label->SetNumber(coins);
}

void ZooController::StartCountdown() {
    AniShowTime->SetActive(true);
    CancelTimer("SetTime");
    Every("SetTime", 0, 1, &ZooController::SetTime);
}

int ZooController::GetRemainingTime() {
    if (Prefs::GetInt("ZooTime", 0) == 1) return 0;
    const std::optional<ZooVisit::ReadStamp> stamp = ZooVisit::Read(Prefs::GetString("ZooAnimalTime", "0"));
    if (!stamp) return 0;
    const DateTime now = Calendar::Now();
    // Seconds are counted within a month, so counts from two different months cannot be
    // subtracted; a changed month ends the wait.
    if (stamp->month != now.month) {
        Prefs::SetInt("ZooTime", 1);
        return 0;
    }
    // With everyFoodTime 1 the wait is 60 seconds. A stamp at 100 and a clock at 145 give 45
    // elapsed and 15 left; from 160 on, the visit is due.
    const int wait = everyFoodTime * 60, elapsed = ZooVisit::SecondsInMonth(now) - stamp->seconds;
    if (elapsed >= wait) {
        Prefs::SetInt("ZooTime", 1);
        const int food = Prefs::GetInt("AnimalShowID", 0);
        if (KnownOrLogged(food, "food") >= 0) Arrive(food, true);
        return 0;
    }
    return wait - elapsed;
}

void ZooController::SetTime() {
    // This call can bring the animal, and Arrive then stops this timer and hides the countdown.
    const int left = GetRemainingTime();
    std::tie(heart_time_fen, heart_time_miao) = ZooVisit::Halves(left, {heart_time_fen, heart_time_miao});
    ShowAnimalTime->Text = heart_time_fen + ":" + heart_time_miao;
}

void ZooController::ClickFoodPots() {
    if (FoodShelf->IsActiveSelf()) return;
    CoinLabel2->SetNumber(PlayerPrefsKey::GetGameCoins());
    FoodShelf->SetActive(true);
    BuyFoodPanel->SetActive(true);
    FoodBoxIndex = 0;
    // A page turn still sliding would carry the box away from the first page.
    if (paging_) paging_->Kill();
    FoodBox->SetLocalPosition(FoodBoxPos[0]);
    PreviousButton->SetActive(false);
    NextButton->SetActive(true);
    AddPoint->SetActive(false);
}

void ZooController::ChangeFoods(const std::string& id) {
    const int page = FoodBoxIndex;
    if (id == "Previous") FoodBoxIndex = std::max(page - 1, 0);
    else FoodBoxIndex = std::min(page + 1, kLastPage);
    // On page 2, turning forward gives min(3, 2) = 2: the page is unchanged, so no slide starts.
    if (FoodBoxIndex == page) return;
    PreviousButton->SetActive(FoodBoxIndex > 0);
    NextButton->SetActive(FoodBoxIndex < kLastPage);
    if (paging_) paging_->Kill();
    paging_ = Tween::MoveLocal(*FoodBox, FoodBoxPos[FoodBoxIndex], kPageSeconds).With(Ease::OutCubic);
}

void ZooController::ClickFood(int FoodId) {
    if (KnownOrLogged(FoodId, "food") < 0) return;
    const int price = GetFoodCoin(FoodId);
    if (PlayerPrefsKey::GetGameCoins() < price) {
        NoCoinPanel->SetActive(true);
        return;
    }
    // Reached once the price is covered: 50 coins against a price of 60 return above, with nothing
    // spent or saved.
    PlayerPrefsKey::AddGameCoins(-price);
    ShowWallet();
    FoodShelf->SetActive(false);
    BuyFoodPanel->SetActive(false);
    PutFoodOut(FoodId);
    Prefs::SetInt("AnimalShow", 1);
    Prefs::SetInt("AnimalShowID", FoodId);
    // A 1 left from an earlier visit would make GetRemainingTime return 0 at once.
    Prefs::SetInt("ZooTime", 0);
    // The first count runs after this call, once the new stamp is written.
    if (!AniShowTime->IsActiveSelf()) StartCountdown();
    // Buying again during a countdown replaces the stamp, so the wait starts over.
    Prefs::SetString("ZooAnimalTime", ZooVisit::Stamp(Calendar::Now()));
}

void ZooController::CloseBuyFood() {
    FoodShelf->SetActive(false);
    BuyFoodPanel->SetActive(false);
    if (Prefs::GetInt("AnimalShow", 0) != 1) AddPoint->SetActive(true);
}

void ZooController::PutFoodOut(int id) {
    if (CurrentFood) CurrentFood->DestroyNow();
    AddPoint->SetActive(false);
    Node& food = Spawn(FoodList[id], CloneFoodPos.Get());
    food.SetLocalPosition({});
    food.SetScale(Vec3(kFoodScale));
    food.SetActive(true);
    CurrentFood = food;
    Prefs::SetInt("AnimalFoodShow", 1);
}

void ZooController::Arrive(int id, bool stored) {
    if (CurrentAnimal) CurrentAnimal->DestroyNow();
    if (CurrentFood) CurrentFood->DestroyNow();
    AddPoint->SetActive(true);
    // Only a new arrival sparkles, not the last visitor shown again when the yard opens.
    if (stored) {
        SpawnEffect->SetActive(true);
        // A hide left from an earlier arrival would cut this effect short.
        CancelTimer("HideEffect");
        After("HideEffect", kEffectSeconds, [this] { SpawnEffect->SetActive(false); });
    }

    Node& animal = Spawn(AnimalList[id], ClonerAnimalPos.Get());
    animal.SetLocalPosition({});
    animal.SetScale(Vec3(kAnimalScale));
    animal.SetActive(true);
    CurrentAnimal = animal;
    if (stored) {
        // WalkIn works in the animal's own space, which is scaled by 0.6. Dividing turns 2.2 into
        // about 3.67, and 3.67 * 0.6 is 2.2 again, so the path keeps its length.
        if (ZooAnimal* manners = animal.Get<ZooAnimal>()) manners->WalkIn(kWalkInFrom / kAnimalScale, kWalkInSeconds);
        Prefs::SetInt("AnimalHasShown" + std::to_string(id), 1);
        Prefs::SetInt("AnimalFoodShow", 0);
        Prefs::SetInt("AnimalShow", 0);
        // OnStart reads this to show the visitor again, without the walk or the sparkle.
        Prefs::SetInt("AnimalShowIDAlready", id);
    }
    if (AniShowTime->IsActiveSelf()) {
        CancelTimer("SetTime");
        AniShowTime->SetActive(false);
    }
}

void ZooController::ClickAnimal() {
    if (!CurrentAnimal || IsCloseAnimal) return;
    IsCloseAnimal = true;
    Tween::Move(*MoveCamera, CameraTargetPos->Position(), kFlySeconds).With(Ease::InOutSine).Then([this] {
        TakeShotPanel->SetActive(true);
        SlideSet->SetValue(0.5f);
    });
}

void ZooController::OnSlideValueChange(float value) {
    // The middle, 0.5, gives no swing. At 1, d is 0.5: 3.53 to the side, 1.05 along z and a yaw of
    // -25.61. At 0 the side and the yaw change sign, while z is 1.05 again.
    const float d = value - 0.5f;
    SetVec = {d * kSwingSide, 0, std::abs(d) * kSwingBack};
    CurrentCamera->Self().SetLocalPosition(SetVec);
    CurrentCamera->Self().SetLocalEuler({0, -d * kSwingYaw, 0});
}

void ZooController::FlyBack() {
    Tween::Move(*MoveCamera, CameraDefaultPos->Position(), kFlySeconds).With(Ease::InOutSine).Then([this] {
        IsCloseAnimal = false;
    });
    // Undoes the slider's swing, which sits on CurrentCamera and not on MoveCamera. At 0.45
    // seconds it is shorter than the 0.5 second flight, so the swing is gone before IsCloseAnimal
    // clears.
    Tween::MoveLocal(CurrentCamera->Self(), {}, kCameraHomeSeconds);
    Tween::RotateLocal(CurrentCamera->Self(), {}, kCameraHomeSeconds);
}

void ZooController::CloseTakeShot() {
    TakeShotPanel->SetActive(false);
    FlyBack();
}

void ZooController::ClosePhoto() {
    PhotoPanel->SetActive(false);
    FlyBack();
}

void ZooController::OnClickAds() {
    MobileAdsManager* ads = MobileAdsManager::Instance.Get();
    // With no manager or no video ready the tap does nothing; otherwise the outcome comes back
    // through the OnVideoAds methods.
    if (ads && ads->IsRewardedVideoReady()) VideoNetwork::Show(ads->RewardedVideoPlacement, *this);
}

void ZooController::CancelAds() { NoCoinPanel->SetActive(false); }

void ZooController::Reward() {
    PlayerPrefsKey::AddGameCoins(kRewardCoins);
    ShowWallet();
    NoCoinPanel->SetActive(false);
}

void ZooController::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                          const std::string& message) {
    Log::Info("zoo: the video could not show ({}: {})", error, message);
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ReloadVideoAds(placementId);
    // A video that fails to show pays the same 10 coins as a completed one.
    Reward();
}

void ZooController::OnVideoAdsShowStart(const std::string& placementId) {
    Log::Info("zoo: video {} started", placementId);
}

void ZooController::OnVideoAdsShowClick(const std::string& placementId) {
    Log::Info("zoo: video {} clicked", placementId);
}

void ZooController::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) {
    // The next video is requested however this one ended; only a completed one pays.
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ReloadVideoAds(placementId);
    if (state == VideoCompletion::Completed) Reward();
    else Log::Info("zoo: video {} ended without a reward", placementId);
}

void ZooController::GoToAnimalZoo() { Scenes::Load("SceneZooAnimal"); }

void ZooController::BackToOutScene() { Scenes::Load("GameScene"); }

} // namespace chirpo
