#include "app/app.h"

#include "kit/toast.h"

namespace chirpo {

App::App(const PlatformDef& platform, EngineDef engine) : platform_(platform), engine_(std::move(engine)) {
    Spawn(AddToasts).MakePersistent();
}

} // namespace chirpo
