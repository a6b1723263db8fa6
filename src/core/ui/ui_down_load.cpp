/*
 * Holds a link while its panel asks, and opens it only on the confirming click, which also closes
 * the panel.
 */
#include "core/ui/ui_down_load.h"

#include "core/prefs/player_prefs_key.h"
#include "platform/desktop.h"

namespace chirpo {

void UIDownLoad::ShowDownLoadPanel(const std::string& url) {
    if (PlayerPrefsKey::IsMouseOverWidgets()) return;
    DownLoadUrl = url;
    Self().SetActive(true);
}

void UIDownLoad::ClickDownLoad() {
    Desktop::OpenLink(DownLoadUrl);
    HideDownloadPanel();
}

} // namespace chirpo
