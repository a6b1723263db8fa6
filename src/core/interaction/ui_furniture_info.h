#pragma once

#include "core/interaction/furniture.h"
#include "engine/ui/label.h"
#include "platform/ad_networks.h"

namespace chirpo {

/// The furniture picker. Its arrows try a piece's variants in place; each is selected, bought or earned by a video.
class UIFurnitureInfo : public Component, public VideoAdsShowListener {
public:
    Ref<Node> panelfurniture;
    Ref<Label> label_name;
    /// Each is optional. The buy button shows the price on a label below it that is named "Label".
    Ref<Node> backbutton, buttonbuy, buttonselect, buttonvideo;
    /// The open piece; empty while the picker is closed.
    Ref<ReplacFurnitureReaction> replacefurniture;
    int current_tag = 0;

    /// For the scene's pictures and sounds, while the piece is open: a variant is being tried, has become the child's,
    /// or was chosen; a video was asked for and there is none.
    Signal<> Previewed, Gained, Selected, NoVideo;

    void ShowFurnitureInfo(ReplacFurnitureReaction& piece);
    /// Puts the selected variant back. It does not release the room.
    void HideFurnitureInfo();
    void ReplaceFurniture();
    /// The variant being tried; null if there is none.
    FurnitureData* Current() const;

    void ButtonLeft() { Step(-1); }
    void ButtonRight() { Step(1); }
    void ButtonOk();
    void ButtonBuy();
    void ButtonVideo();

private:
    void RewardAdsCall();
    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;

    void Step(int by);
    void Grant();
    /// Of the buy, select and video buttons, shows only this one.
    void Offer(const Node* button);
};

} // namespace chirpo
