#pragma once

#include "kit/widgets.h"
#include "platform/advert.h"

namespace chirpo {

/// Draws the networks' banners and full-screen ads. The app makes one, for the whole run.
Node& AddAdViews(Node& parent);

/// The mark that every ad bears.
Node& AddAdBadge(Node& parent, Vec2 at);
/// Slowly turning rays, to stand behind a pet.
Image& AddSunburst(Node& parent, Vec2 at, float size);
/// Fills the screen with an advert, in either orientation: the pet dances among what it loves. It has no buttons.
Node& AddPoster(Node& canvas, const Advert& advert);
/// The green button under a poster's words.
Button& AddPosterButton(Node& canvas, const std::string& name, const std::string& text, Callback action);
/// Top right.
Button& AddPosterCloseButton(Node& canvas, const std::string& name, Callback action);

} // namespace chirpo
