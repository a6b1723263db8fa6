#pragma once

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace chirpo::Ringclimb {

/// One of a kind in its scene, found through `Instance`; it lives and dies with the scene, unlike the app's kept
/// objects. A second copy logs an error and stays, unregistered. A class that creates calls `Register` first:
///
///     void OnCreate() override { if (!Register()) return; ... }
template <class T> class Singleton : public Component {
public:
    static T* Instance() { return instance.Get(); }
    static bool IsInitialized() { return instance.Get() != nullptr; }

protected:
    void OnCreate() override { Register(); }
    void OnDestroy() override {
        if (instance.Get() == this) instance = nullptr;
    }

    bool Register() {
        if (instance.Get() == this) return true;
        if (instance) {
            Log::Error("[Singleton] Trying to instantiate a second instance of a singleton class");
            return false;
        }
        instance = static_cast<T*>(this);
        return true;
    }

private:
    static inline Ref<T> instance;
};

} // namespace chirpo::Ringclimb
