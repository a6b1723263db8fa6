/*
 * Keeps the scene catalogue, carries out scene changes, and offers spawning and searches over the
 * node tree. Load only records which scene comes next; Swap later clears the old tree, wires the
 * new one and creates its components. A background load reads files in batches and stays at kHeld
 * until its activation is allowed. The pending scenes are pointers into the catalogue, so they
 * last only as long as it does.
 */
#include "engine/scene/scenes.h"

#include "engine/base/assets.h"
#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "engine/base/memory.h"
#include "engine/base/per_run.h"
#include "engine/render/drawing.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

namespace chirpo {
namespace {

struct State {
    std::vector<SceneDef> catalogue;
    std::string active;
    const SceneDef* next = nullptr;
    const SceneDef* behind = nullptr;
    std::shared_ptr<SceneLoad> background;
} scenes;

PerRun<bool> quitRequested;

const SceneDef* Lookup(std::string_view name) {
    for (const SceneDef& scene : scenes.catalogue)
        if (scene.name == name) return &scene;
    return nullptr;
}

const SceneDef* LookupOrLog(std::string_view name) {
    const SceneDef* scene = Lookup(name);
    if (!scene) Log::Error("there is no scene \"{}\"", name);
    return scene;
}

/// A model or a picture that a background load reads ahead, with its file's extension.
struct AssetFile {
    std::string name, extension;
};

/// The files named by `entries` (each a file's name or a folder) with one of `extensions`.
void AddFiles(std::vector<AssetFile>& files, const std::vector<std::string>& entries, std::string_view extension) {
    // An entry can match both as a file and as a folder, and from a folder only names that exist
    // with this extension are taken.
    for (const std::string& entry : entries) {
        if (Assets::Exists(entry + std::string(extension))) files.push_back({entry, std::string(extension)});
        for (const std::string& file : Assets::List(entry))
            if (Assets::Exists(file + std::string(extension))) files.push_back({file, std::string(extension)});
    }
}

/// Reads a few files at a time off the main thread, then has the frames drawn behind the bar warm the shaders.
void ReadAhead(std::shared_ptr<SceneLoad> load, std::vector<AssetFile> files, size_t done) {
    constexpr size_t kFilesPerJob = 8;
    // An empty list ends here at once, which also keeps the division below from a zero size.
    if (done >= files.size()) {
        Drawing::WarmUpLater();
        load->Progress = SceneLoad::kHeld;
        return;
    }
    // With 20 files the progress goes 0, 0.36, 0.72 and then 0.9, as done goes 0, 8, 16, 20.
    load->Progress = SceneLoad::kHeld * static_cast<float>(done) / static_cast<float>(files.size());
    const size_t end = std::min(done + kFilesPerJob, files.size());
    const auto read = [files, done, end] {
        for (size_t i = done; i < end; ++i) {
            if (files[i].extension == ".glb") LoadModel(files[i].name);
            else LoadTexture(files[i].name);
        }
    };
    Jobs::Start(read, [=] { ReadAhead(load, files, end); });
}

void Visit(Node& parent, const std::function<void(Node&)>& visit, bool inactiveToo) {
    for (Node* child : parent.Children()) {
        // Skipping an inactive child skips its whole subtree, which loses nothing, as a node is
        // active only if its ancestors are.
        if (!inactiveToo && !child->IsActive()) continue;
        visit(*child);
        Visit(*child, visit, inactiveToo);
    }
}

} // namespace

void Scenes::Load(std::string_view name) {
    if (const SceneDef* scene = LookupOrLog(name)) scenes.next = scene;
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    const SceneDef* scene = LookupOrLog(name);
    // An unknown name gives a load whose progress stays at 0, and leaves an earlier background
    // load in place.
    if (!scene) return load;
    scenes.behind = scene;
    scenes.background = load;
    std::vector<AssetFile> files;
    AddFiles(files, scene->models, ".glb");
    AddFiles(files, scene->pictures, ".png");
    ReadAhead(load, std::move(files), 0);
    return load;
}

const std::string& Scenes::ActiveName() { return scenes.active; }
bool Scenes::Exists(std::string_view name) { return Lookup(name) != nullptr; }
Node& Scenes::Root() { return World::SceneRoot(); }

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    for (const SceneDef& scene : scenes.catalogue) names.push_back(scene.name);
    return names;
}

// Replaces the whole state, so no pending pointer into the old catalogue is left.
void Scenes::SetCatalogue(std::vector<SceneDef> catalogue) { scenes = {.catalogue = std::move(catalogue)}; }

bool Scenes::Swap() {
    const auto& load = scenes.background;
    // A scene asked for by Load goes before a held background one, which is then dropped.
    if (!scenes.next && load && load->AllowActivation && load->Progress >= SceneLoad::kHeld) {
        load->Progress = 1;
        scenes.next = scenes.behind;
    }
    if (!scenes.next) return false;
    // Emptied before the callbacks below run, so a Load made during the change stays pending for
    // the next Swap.
    const SceneDef& scene = *std::exchange(scenes.next, nullptr);
    scenes.background.reset();
    World::ClearScene();
    ReturnFreedMemory();
    Time::BeginScene();
    Unloaded.Raise();
    scenes.active = scene.name;
    // ClearScene gave up the old root, so this is a new node that needs its name.
    Root().Name = scene.name;
    Guarded(&Root(), [&] { World::Wire([&] { scene.wire(Root()); }); });
    World::CreatePending();
    Loaded.Raise(scene.name);
    return true;
}

void Lifecycle::Quit() { quitRequested = true; }
bool Lifecycle::QuitRequested() { return quitRequested; }

Node& Spawn(const Template& make, Node* parent, std::optional<Vec3> position, std::optional<Quat> rotation) {
    Node* copy = nullptr;
    World::Wire([&] {
        copy = &make(parent ? *parent : Scenes::Root());
        // Posed inside Wire, so that OnCreate finds the copy at its place.
        if (position) copy->SetPosition(*position);
        if (rotation) copy->SetRotation(*rotation);
    });
    World::Placed(*copy);
    // Creates the components of an active copy now, unless an outer Wire is still running; then
    // they wait for CreatePending.
    World::Sync(*copy);
    return *copy;
}

void ForEachNode(const std::function<void(Node&)>& visit, bool inactiveToo) {
    Visit(World::SceneRoot(), visit, inactiveToo);
    Visit(World::PersistentRoot(), visit, inactiveToo);
}

Node* FindNode(std::string_view name) {
    Node* found = nullptr;
    ForEachNode([&](Node& node) {
        // The walk goes on after a match, so the test on found keeps the first one.
        if (!found && node.Name == name) found = &node;
    });
    return found;
}

std::vector<Node*> FindAllTagged(std::string_view tag) {
    std::vector<Node*> found;
    ForEachNode([&](Node& node) {
        if (node.Tag == tag) found.push_back(&node);
    });
    return found;
}

Node* FindTagged(std::string_view tag) {
    const std::vector<Node*> found = FindAllTagged(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<Component*> ActiveComponents() {
    std::vector<Component*> active;
    // A component that is itself switched off still counts here; it is the node that must be
    // active.
    for (Component* component : World::Components())
        if (component->IsAlive() && component->Self().IsActive()) active.push_back(component);
    return active;
}

} // namespace chirpo
