#pragma once

#include "ads/mobile_ads_manager.h"
#include "kit/widgets.h"
#include "platform/ad_stage.h"
#include "platform/desktop.h"
#include "scenes/ads.h"
#include "tests/support/play.h"

namespace chirpo {

inline void Nothing(Node&) {}
inline MobileAdsManager& Ads() { return *MobileAdsManager::Instance; }

/// Puts a screen over the present scene, and lets it start.
inline Node& AddTestScreen(Driver& app, const std::function<void(Node& screen)>& wire) {
    Node& made = Spawn([&](Node& parent) -> Node& {
        Node& screen = AddCanvas(parent, "TestScreen", kScreenOrder + 1);
        wire(screen);
        return screen;
    });
    app.Step(4);
    return made;
}

/// The links that the app has asked the desktop to open.
struct OpenedLinks : Object, std::vector<std::string> {
    OpenedLinks() {
        Desktop::Requested.Add(this, [this](const std::string& link) { push_back(link); });
    }
};

/// A component that shows videos itself and notes what it hears.
struct VideoWatcher : Component, VideoAdsShowListener {
    std::string heard;

    void OnVideoAdsShowStart(const std::string&) override { heard += "start "; }
    void OnVideoAdsShowClick(const std::string&) override { heard += "click "; }
    void OnVideoAdsShowFailure(const std::string& placement, const std::string&, const std::string&) override {
        heard += "failed";
        Ads().ReloadVideoAds(placement);
    }
    void OnVideoAdsShowComplete(const std::string& placement, VideoCompletion state) override {
        heard += state == VideoCompletion::Completed ? "completed" : "skipped";
        Ads().ReloadVideoAds(placement);
    }
};

} // namespace chirpo
