/*
 * Fills a page of promoted apps from up to three sources in turn: the entries placed in the scene,
 * a descriptor cached on disk, and a newer one from the server. Rows from each source are made by
 * AddRow, so they open the store in the same way. Older rows stay until the first picture of a
 * descriptor is at hand, so a failed download does not empty the page. A separate panel features
 * one app per opening and keeps its place in the preferences.
 */
#include "ads/more_apps.h"

#include "ads/mobile_ads_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"
#include "engine/time/time.h"
#include "platform/files.h"

namespace chirpo {
namespace {

constexpr Utils::DescriptorCache kCache{"adsMore.json", "UpdateAdsMoreTime"};
constexpr const char* kNextFeatured = "MoreAppFullIndex1";
constexpr int kFeaturedApps = 3;

// The extension goes after the whole name, so "cat.jpg" is cached as "cat.jpg.png" and cannot
// collide with "cat.png", which becomes "cat.png.png".
std::string IconPath(const AppItem& item) { return Utils::IconPath(item.IconUrl + ".png"); }

} // namespace

void MoreAppsScrollController::AddItem(TexturePtr picture, const std::string& name, Callback action) {
    Node& row = Spawn(_itemPrefab, _fitter);
    // Centres the columns on zero and lets the rows run downwards. With three columns, item 5 gets
    // 5 % 3 - 1 = 1 across and -(5 / 3) = -1 down. Columns is a divisor, so it must be at least 1.
    const Vec2 cell(static_cast<float>(_itemCount % Columns) - static_cast<float>(Columns - 1) / 2,
                    -(_itemCount / Columns));
    row.SetLocalPosition({cell * Pitch, 0});
    row.Name += ":" + std::to_string(_itemCount++);
    const ItemView& view = row.Need<ItemView>();
    view.btn->Clicked.Add(std::move(action));
    view.appName->Text = name;
    view.icon->Show(std::move(picture));
}

void MoreAppsScrollController::ClearList() {
    // The count also picks the next cell, so it must restart with the list.
    _itemCount = 0;
    for (Node* row : _fitter->Children()) row->DestroyNow();
}

void MoreAppsHandler::OnStart() {
    if (ItemLoader* fixed = Self().Get<ItemLoader>()) {
        for (const ItemElement& app : fixed->AndroidApps) AddRow(app);
        After("RemoveItemLoader", 0.1f, Bind(*fixed, &Component::Remove));
    }
    _moreAppsBtn->SetActive(List().ItemCount() > 0);
    _currentDesc = kCache.Read();
    if (_currentDesc) Run(Fill(false));
    else CheckForUpdates();
    Trace("MoreAppsPage: data path: " + kCache.Path());
}

void MoreAppsHandler::ShowMoreApp() {
    HideBanners();
    _moreAppsPanel->SetActive(true);
}

void MoreAppsHandler::HideMoreApp() {
    PlayerPrefsKey::MoreCloseTime = Time::Now();
    _moreAppsPanel->SetActive(false);
    ShowBanner(Anchor::LowerCenter);
}

void MoreAppsHandler::CheckForUpdates() {
    // Set before the download starts, so the fill that follows it does not ask for another.
    _updatesChecked = true;
    Run(DownloadDescriptor());
}

Routine MoreAppsHandler::DownloadDescriptor() {
    Http::Response response;
    co_await Utils::DownloadDescriptor(configFileUrl, response);
    if (!response.Ok()) co_return Log::Warn("MoreAppsPage: {}", response.error);
    Trace("MoreAppsPage: Descriptor downloaded");
    HandleDescriptor(response.body);
}

void MoreAppsHandler::HandleDescriptor(const std::string& text) {
    std::string error;
    auto downloaded = MoreAppsDescriptor::Parse(text, error);
    if (!downloaded) {
        Log::Warn("MoreAppsPage: Json parse error{}", error);
        return Log::Warn("MoreAppsPage: Error parsing downloaded descriptor file");
    }
    // Must be asked before Write creates the file. A damaged file also counts as present, so its
    // pictures are fetched anew.
    const bool replaces = Files::Exists(kCache.Path());
    if (_currentDesc) {
        if (_currentDesc->Version >= downloaded->Version) return Trace("MoreAppsPage: Downloaded version is not new.");
        // Needs the old list, so it runs before _currentDesc is replaced. Going from five apps to
        // three deletes the icons of items 3 and 4.
        for (int i = downloaded->AppsCount(); i < _currentDesc->AppsCount(); ++i)
            Files::Delete(IconPath(_currentDesc->Items[i]));
    }
    if (!replaces) Trace("MoreAppsPage: First time file load");
    kCache.Write(text);
    _currentDesc = std::move(downloaded);
    Run(Fill(replaces));
}

Routine MoreAppsHandler::Fill(bool force) {
    // The copy keeps the loop's entries valid across the waits, even if _currentDesc changes.
    const std::vector<AppItem> items = _currentDesc->Items;
    bool cleared = false;
    for (const AppItem& item : items) {
        const std::string path = IconPath(item);
        TexturePtr icon;
        // A forced fill skips the disk, because a new descriptor may keep an icon's name but
        // change its picture.
        if (!force) co_await Utils::ReadPicture(path, icon);
        if (!icon) co_await Utils::DownloadPicture(item.IconUrl, path, icon);
        if (!icon) {
            Log::Warn("MoreAppsPage: Failded to load image");
            continue;
        }
        // True only for the first picture that arrives; later ones add to the same list.
        if (!std::exchange(cleared, true)) List().ClearList();
        AddRow({icon, item.AppTitle, item.Id});
    }
    if (List().ItemCount() > 0) _moreAppsBtn->SetActive(true);
    if (force || _updatesChecked) co_return;
    if (kCache.IsFromAnEarlierDay()) CheckForUpdates();
    else _updatesChecked = true;
}

void MoreAppsHandler::AddRow(const ItemElement& app) {
    List().AddItem(app.AppIcon, app.AppName, Bind(*this, &MoreAppsHandler::OpenStore, app.AppId));
}

void MoreAppsHandler::OpenStore(const std::string& packageId) {
    link = StoreLink(packageId);
    OpenStorePage(packageId);
}

void MoreAppsHandler::Trace(const std::string& line) const {
    if (logOn) Log::Info("{}", line);
}

void MoreAppFullScene::OnStart() {
    // ShowMoreApp clears the flag, so opening the panel by hand also uses up the automatic
    // opening.
    if (IsShowInStart && PlayerPrefsKey::IsFirstLoad) ShowMoreApp();
}

void MoreAppFullScene::ShowMoreApp() {
    MorePanel->SetActive(true);
    PlayerPrefsKey::IsFirstLoad = false;
    // A stored 2 shows the third picture and stores 3; from then on 3 is shown and no longer
    // advances. The clamp keeps a stray stored value in that range.
    CurrentIndex = std::clamp(Prefs::GetInt(kNextFeatured), 0, kFeaturedApps);
    for (int i = 0; i < std::ssize(Games); ++i)
        if (Games[i]) Games[i]->SetActive(i == CurrentIndex);
    if (CurrentIndex < kFeaturedApps) Prefs::SetInt(kNextFeatured, CurrentIndex + 1);
}

void MoreAppFullScene::ClickLink() {
    if (CurrentIndex < std::ssize(PackageIds)) OpenStorePage(PackageIds[CurrentIndex]);
}

} // namespace chirpo
