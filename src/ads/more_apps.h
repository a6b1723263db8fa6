#pragma once

#include "ads/promoted_apps.h"
#include "engine/base/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"

namespace chirpo {

struct ItemElement {
    TexturePtr AppIcon;
    std::string AppName, AppId;
};

/// The page's fixed entries, which stand until a descriptor's arrive.
class ItemLoader : public Component {
public:
    std::vector<ItemElement> AndroidApps;
};

/// One row of the page.
class ItemView : public Component {
public:
    Ref<Image> icon;
    Ref<Label> appName;
    Ref<Button> btn;
};

class MoreAppsScrollController : public Component {
public:
    /// Builds a node with an `ItemView`.
    Template _itemPrefab;
    Ref<Node> _fitter;
    int Columns = 1;
    Vec2 Pitch;

    void AddItem(TexturePtr picture, const std::string& name, Callback action);
    void ClearList();
    int ItemCount() const { return _itemCount; }

private:
    int _itemCount = 0;
};

/// Fills the more-apps page: from the scene's entries, then from the cached descriptor, refreshed once a day.
/// Its node has the `MoreAppsScrollController`, and may have an `ItemLoader`.
class MoreAppsHandler : public Component {
public:
    static inline Ref<MoreAppsHandler> Instance;

    bool logOn = false;
    Ref<Node> _moreAppsBtn, _moreAppsPanel;
    std::string configFileUrl;
    /// The last store link opened.
    std::string link;

    void ShowMoreApp();
    void HideMoreApp();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;

    void CheckForUpdates();
    Routine DownloadDescriptor();
    void HandleDescriptor(const std::string& text);
    Routine Fill(bool force);
    void AddRow(const ItemElement& app);
    void OpenStore(const std::string& packageId);
    void Trace(const std::string& line) const;
    MoreAppsScrollController& List() const { return Self().Need<MoreAppsScrollController>(); }

    static inline PerRun<bool> _updatesChecked;
    std::optional<MoreAppsDescriptor> _currentDesc;
};

/// A full-screen panel that promotes a different one of three apps at each of its first three openings.
class MoreAppFullScene : public Component {
public:
    Ref<Node> MorePanel;
    /// The picture and the package id of each app. A fourth picture, which links to nothing, shows from then on.
    std::vector<Ref<Node>> Games;
    std::vector<std::string> PackageIds;
    /// Opens by itself, once in a run.
    bool IsShowInStart = false;
    int CurrentIndex = 0;

    void ShowMoreApp();
    void ClickLink();
    void CloseMorePanel() { MorePanel->SetActive(false); }

private:
    void OnStart() override;
};

} // namespace chirpo
