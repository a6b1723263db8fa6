/*
 * Runs the furniture picker: it opens on a piece, tries its variants in place, and ends by keeping
 * a choice or putting the selected variant back. Buying and ads lead to Grant, which makes the
 * current variant owned; selecting it is a separate step in ButtonOk. The open piece and
 * current_tag are the shared state, and Current turns them into a variant or null.
 */
#include "core/interaction/ui_furniture_info.h"

#include "ads/mobile_ads_manager.h"
#include "core/hud/ui_hud.h"
#include "core/interaction/interactable.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"
#include "rooms/bath_room_ui_control.h"

namespace chirpo {

void UIFurnitureInfo::ShowFurnitureInfo(ReplacFurnitureReaction& piece) {
    const BathRoomUIControl* bath = BathRoomUIControl::instance;
    // While the bathroom's back button is on show, the picker does not open.
    if (bath && bath->buttonback && bath->buttonback->IsActive()) return;
    // A tap on another piece must not leave this one standing in a variant that was only tried.
    if (replacefurniture) replacefurniture->ShowSelecttagObj();
    HoldRoom();
    panelfurniture->SetActive(true);
    UIHUD::Hide();
    replacefurniture = piece;
    // Starts from the variant in use, so that opening the picker changes nothing in the room.
    current_tag = piece.SelectedTag();
    ReplaceFurniture();
    if (backbutton) backbutton->SetActive(true);
}

void UIFurnitureInfo::HideFurnitureInfo() {
    panelfurniture->SetActive(false);
    UIHUD::Show();
    // Has to run before the reference is cleared. After ButtonOk has saved a new choice, this
    // shows that choice; otherwise it undoes the preview.
    if (replacefurniture) replacefurniture->ShowSelecttagObj();
    replacefurniture = nullptr;
    if (backbutton) backbutton->SetActive(false);
    Offer(nullptr);
}

FurnitureData* UIFurnitureInfo::Current() const {
    if (!replacefurniture || replacefurniture->furnituredatas.empty()) return nullptr;
    return replacefurniture->furnituredatas[current_tag].get();
}

void UIFurnitureInfo::ReplaceFurniture() {
    FurnitureData* variant = Current();
    if (!variant) return;
    // A locked variant is still previewed and named below, but the buttons and the price stay as
    // they were.
    if (variant->GetFurnitreIsUnlock()) {
        Offer(variant->GetFurnitreIsBuy() ? buttonselect : variant->furniture_is_video ? buttonvideo : buttonbuy);
        if (buttonbuy) buttonbuy->Child("Label").Need<Label>().SetNumber(variant->GetFurnitrePrice());
    }
    replacefurniture->ShowCurrentTagObj(current_tag);
    label_name->Text = variant->GetFurnitureName();
    Previewed.Raise();
}

void UIFurnitureInfo::Step(int by) {
    if (!Current()) return;
    const int count = std::ssize(replacefurniture->furnituredatas);
    // Adding the count keeps the left side from going negative: with 4 variants, a step of -1 from
    // 0 gives 3, and a step of 1 from 3 gives 0.
    current_tag = (current_tag + by + count) % count;
    ReplaceFurniture();
}

void UIFurnitureInfo::ButtonOk() {
    ReleaseRoom();
    // A locked variant keeps the select button of the one before it.
    if (Current() && Current()->GetFurnitreIsBuy()) {
        // Saved before the picker closes, because closing shows whatever is selected by then. A
        // variant that is not owned is skipped, and the earlier choice returns.
        replacefurniture->SelectCurrentTag(current_tag);
        Selected.Raise();
    }
    HideFurnitureInfo();
}

void UIFurnitureInfo::ButtonBuy() {
    if (!Current()) return;
    const int price = Current()->GetFurnitrePrice();
    // Having exactly the price is enough. With fewer coins nothing is taken, and the panel that
    // offers coins for an ad opens instead.
    if (PlayerPrefsKey::GetGameCoins() >= price) {
        PlayerPrefsKey::AddGameCoins(-price);
        Grant();
    } else if (UIHUD::instance) {
        UIHUD::instance->ShowAdsPanel();
    }
}

// Tries a rewarded video first, then a rewarded ad, and raises NoVideo if neither can be shown.
void UIFurnitureInfo::ButtonVideo() {
    MobileAdsManager* ads = MobileAdsManager::Instance;
    if (ads && ads->IsRewardedVideoReady()) {
        VideoNetwork::Show(ads->RewardedVideoPlacement, *this);
    } else if (ads && ads->IsCanRequestAds() && ads->IsRewardedAdReady()) {
        ads->RewardAdClosed.Add(this, &UIFurnitureInfo::RewardAdsCall);
        ads->ShowRewardedAd();
    } else {
        NoVideo.Raise();
    }
}

void UIFurnitureInfo::RewardAdsCall() {
    MobileAdsManager::Instance->RewardAdClosed.Remove(this);
    Grant();
}

void UIFurnitureInfo::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                            const std::string& message) {
    Log::Warn("the video for a piece of furniture failed: {}, {}", error, message);
    MobileAdsManager::Instance->ReloadVideoAds(placementId);
    Grant();
}

// A video broken off earns nothing, while one that failed to show does earn the variant. Both are
// loaded again for the next time.
void UIFurnitureInfo::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) {
    MobileAdsManager::Instance->ReloadVideoAds(placementId);
    const bool completed = state == VideoCompletion::Completed;
    Log::Debug("the video for a piece of furniture was {}", completed ? "completed" : "not completed");
    if (completed) Grant();
}

// Makes the variant owned but does not select it; the select button now offered leads to that.
// With no current variant nothing is saved and Gained is not raised.
void UIFurnitureInfo::Grant() {
    Offer(buttonselect);
    if (!Current()) return;
    Current()->SetFurntureIsBuy();
    Gained.Raise();
}

// Passing null hides all three, since no existing button equals null.
void UIFurnitureInfo::Offer(const Node* button) {
    for (Node* each : {buttonbuy.Get(), buttonselect.Get(), buttonvideo.Get()})
        if (each) each->SetActive(each == button);
}

} // namespace chirpo
