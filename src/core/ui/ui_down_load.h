#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// Asks before a link leaves the app. Its own node is the panel.
class UIDownLoad : public Component {
public:
    std::string DownLoadUrl;

    /// For things in the world: a tap that also landed on a widget is refused.
    void ShowDownLoadPanel(const std::string& url);
    void HideDownloadPanel() { Self().SetActive(false); }
    void ClickDownLoad();
};

} // namespace chirpo
