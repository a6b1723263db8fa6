/*
 * Builds the platform, then the engine, and spawns persistent nodes for ad views and toasts.
 */
#include "app/app.h"

#include "kit/ad_views.h"
#include "kit/toast.h"

namespace chirpo {

App::App(const PlatformDef& platform, EngineDef engine) : platform_(platform), engine_(std::move(engine)) {
    Spawn(AddAdViews).MakePersistent();
    Spawn(AddToasts).MakePersistent();
}

} // namespace chirpo
