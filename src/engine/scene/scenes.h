#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// A line of the scene catalogue.
struct SceneDef {
    std::string name;
    /// Makes the scene's nodes under its root. It holds no rules.
    std::function<void(Node& scene)> wire;
    /// Models, or folders of them, that a background load reads ahead.
    std::vector<std::string> models;
    /// Pictures, or folders of them, that a background load decodes ahead.
    std::vector<std::string> pictures;
};

/// A scene being loaded behind the present one.
struct SceneLoad {
    /// Stays at `kHeld` until the scene is allowed to take over.
    float Progress = 0;
    bool AllowActivation = false;

    static constexpr float kHeld = 0.9f;
};

namespace Scenes {

/// Replaces the present scene at the frame's end. An unknown name is logged as an error and changes nothing.
void Load(std::string_view name);
/// Starts a load with its activation held.
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);

const std::string& ActiveName();
/// Whether the catalogue has the scene. A button whose scene it lacks is not shown.
bool Exists(std::string_view name);
std::vector<std::string> Names();
Node& Root();

/// After the old scene is gone and before the new one is wired: per-scene settings reset here.
inline Signal<> Unloaded;
/// With the scene's name, after its components are created and before they start.
inline Signal<const std::string&> Loaded;

// For the engine.
void SetCatalogue(std::vector<SceneDef> catalogue);
/// Carries out a pending load; true if there was one.
bool Swap();

} // namespace Scenes

/// The life of the app as a whole.
namespace Lifecycle {

/// Asks the app to close after this frame.
void Quit();
bool QuitRequested();

/// The window was minimised, or restored.
inline Signal<> Paused, Resumed;
/// Before the last scene is destroyed.
inline Signal<> Quitting;
/// For services outside the scene: before input is read, and after the scene swap.
inline Signal<> FrameBegan, FrameEnded;

} // namespace Lifecycle

/// A function that builds one run-time copy of something under `parent` and returns it.
using Template = std::function<Node&(Node& parent)>;

/// Builds a copy, puts it at a world pose if one is given, and creates it. It starts after the caller has returned.
/// A null parent is the scene's root.
Node& Spawn(const Template& make, Node* parent = nullptr, std::optional<Vec3> position = {},
            std::optional<Quat> rotation = {});

// Searches see active nodes only, in wiring order. They walk the whole scene: look once and keep a `Ref`.

Node* FindNode(std::string_view name);
Node* FindTagged(std::string_view tag);
std::vector<Node*> FindAllTagged(std::string_view tag);
std::vector<Component*> ActiveComponents();

template <class T> std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (Component* component : ActiveComponents())
        if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    return found;
}

template <class T> Ref<T> Find() {
    for (Component* component : ActiveComponents())
        if (auto* match = dynamic_cast<T*>(component)) return match;
    return nullptr;
}

/// Visits every node of the scene and every persistent one, parents first.
void ForEachNode(const std::function<void(Node&)>& visit, bool inactiveToo = false);

} // namespace chirpo
