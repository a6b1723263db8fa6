#pragma once

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace chirpo::WordGame {

/// The base of the word game's scene managers: the one live instance of its type, found through `Instance`.
///
/// The instance is set as the component is created and forgotten with it; reading it while there is none logs a
/// warning and gives nothing. `T::kName` names the type in that warning.
template <class T> class SingletonComponent : public Component {
public:
    static T* Instance() {
        if (!instance_) Log::Warn("[SingletonComponent] Returning null instance for component of type {}.", Name());
        return instance_.Get();
    }

protected:
    void OnCreate() override { SetInstance(); }
    void SetInstance() { instance_ = static_cast<T*>(this); }

private:
    static const char* Name() { return T::kName; }
    static inline Ref<T> instance_;
};

} // namespace chirpo::WordGame
