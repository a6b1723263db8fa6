#pragma once

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/scenes.h"

#include <mutex>

namespace chirpo {

/// Base of a component of which the app has exactly one, made on demand and kept across scenes. `T` derives from it and
/// declares `static constexpr const char* kName`.
///
/// `Instance` takes a lock around finding or making the instance, so that two first calls at once make one object. The
/// instance is a component like any other: use it on the main thread. A `T` made on demand may call `Instance` while it
/// is created.
template <class T> class Singleton : public Component {
public:
    /// Null once an instance has been destroyed.
    static T* Instance() {
        if (applicationIsQuitting) {
            Log::Warn(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                T::kName);
            return nullptr;
        }
        const std::scoped_lock held(_lock);
        if (!_instance) _instance = FindOrMake();
        return _instance.Get();
    }

protected:
    void OnDestroy() override { applicationIsQuitting = true; }

private:
    static T* FindOrMake() {
        const std::vector<T*> found = FindAll<T>();
        if (found.size() > 1)
            Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                       "Reopenning the scene might fix it.");
        if (!found.empty()) return found.front();
        Node& node = Spawn([](Node& scene) -> Node& {
            _instance = scene.AddChild(std::string("(singleton) ") + T::kName).template Add<T>();
            return _instance->Self();
        });
        node.MakePersistent();
        return _instance;
    }

    static inline Ref<T> _instance;
    /// Held by the one who finds or makes the instance; again by the same thread while it is made.
    static inline std::recursive_mutex _lock;
    static inline PerRun<bool> applicationIsQuitting;
};

} // namespace chirpo
