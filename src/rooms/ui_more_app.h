#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

/// The longer list of our other apps, which the yard's own list leads to. A press on one of its buttons opens that
/// app's store page, as the yard's do.
///
///     for (const OurApp& app : OurApps()) more.moreApp.push_back(StoreLink(app.packageId));
///     AddButton(list, "ClickMoreApp:3", {...}, Bind(more, &UIMoreApp::ClickMoreApp, "3"));
namespace chirpo {

/// One of our apps, as the more-apps lists show it.
struct OurApp {
    /// The app is "Chirpo" and this.
    std::string animal, packageId;
    /// A baked picture or a colour icon.
    std::string icon;
    Color color;
};

/// How many of our apps the yard lists itself, and how many the longer list holds.
constexpr int kYardApps = 11, kAllApps = 17;

/// Our apps but this one: the other pets first, then the rest of the family. The yard lists the first `kYardApps`.
std::vector<OurApp> OurApps();

/// Opens `links[index]`, the index being a button's name. A name that is not a whole number, or an index outside the
/// list, opens nothing.
void OpenLinkNamed(const std::vector<std::string>& links, const std::string& ButtonName);

class UIMoreApp : public Component {
public:
    /// Store-page links of our apps; the first eleven are the yard's.
    std::vector<std::string> moreApp;

    void ClickMoreApp(const std::string& ButtonName) { OpenLinkNamed(moreApp, ButtonName); }
};

} // namespace chirpo
