#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace chirpo {

/// Shares loaded assets by name. Safe from any thread.
template <class T> class AssetCache {
public:
    /// The asset, made by `load()` if it is not held.
    template <class Load> std::shared_ptr<T> Get(const std::string& name, Load load) {
        {
            std::lock_guard lock(lock_);
            if (auto found = entries_.find(name); found != entries_.end()) {
                found->second.idleScenes = 0;
                return found->second.asset;
            }
        }
        std::shared_ptr<T> loaded = load();
        std::lock_guard lock(lock_);
        return entries_.try_emplace(name, Entry{std::move(loaded)}).first->second.asset;
    }

    /// Called after each scene change. What the scene before used is kept, since the child often goes straight back.
    void Trim() {
        std::lock_guard lock(lock_);
        for (auto& [name, entry] : entries_) entry.idleScenes = entry.asset.use_count() > 1 ? 0 : entry.idleScenes + 1;
        std::erase_if(entries_, [](const auto& named) { return named.second.idleScenes > 2; });
    }

private:
    struct Entry {
        std::shared_ptr<T> asset;
        int idleScenes = 0;
    };

    std::mutex lock_;
    std::map<std::string, Entry> entries_;
};

} // namespace chirpo
