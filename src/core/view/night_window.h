#pragma once

#include "engine/scene/component.h"

namespace chirpo {

/// Shows the night outside a room's window in the hours when the yard has its two night skies.
class NightWindow : public Component {
public:
    /// Laid over the window's daytime view.
    Ref<Node> View;

private:
    void OnStart() override;
};

} // namespace chirpo
