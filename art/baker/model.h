#pragma once

#include "art/baker/mesh.h"
#include "engine/math/ease.h"

#include <deque>
#include <map>

namespace chirpo::art {

/// How a part stands, relative to its rest: turned (Euler degrees) and scaled about its pivot, and moved.
struct Joint {
    Vec3 turn;
    Vec3 move;
    Vec3 scale{1};
};

/// Parts that it does not name are at rest. Poses add up, and scale: `kWave + kGrin * 0.5f`.
struct Pose {
    std::map<std::string, Joint> joints;

    Pose(std::initializer_list<std::pair<const std::string, Joint>> named = {}) : joints(named) {}
    Pose operator+(const Pose& other) const;
    Pose operator*(float amount) const;
    /// Left for right.
    Pose Flipped() const;
    /// With the same on the other side.
    Pose Mirrored() const { return *this + Flipped(); }
};

/// A motion, as key poses plus any number of layers that are functions of time.
///
///     model.AddClip("open", 0.6f).Key(0.1f, kCrouch).Key(0.6f, {{"Lid", {.turn = {100, 0, 0}}}}, Ease::OutBack);
///
/// It starts at rest unless it has a key at 0. After its last key it holds, or, if it loops, returns to its start.
class Clip {
public:
    struct Event {
        float time;
        std::string name, argument;
    };

    std::string Name;
    float Seconds;
    bool Loops;
    std::vector<Event> Events;

    Clip(std::string name, float seconds, bool loops) : Name(std::move(name)), Seconds(seconds), Loops(loops) {}

    /// The pose at that time, reached with that ease.
    Clip& Key(float time, Pose pose, Ease ease = Ease::InOutSine);
    /// Added to the keys; takes the time in seconds.
    Clip& Layer(std::function<Pose(float)> layer);
    /// Sends a message to the model's node at that time.
    Clip& Raise(float time, std::string name, std::string argument = {});

    Pose At(float time) const;

private:
    struct Keyed {
        Pose pose;
        Ease ease;
    };
    std::map<float, Keyed> keys_{{0.f, {}}};
    std::vector<std::function<Pose(float)>> layers_;
};

/// Named parts that move against each other. A plain `Mesh` is a model of one part.
///
///     Model box = base;
///     box.Add("Lid", lid, {0, 0.5f, 0.3f});
///
/// Meshes and pivots are all given in the model's space, at rest. A part with no mesh is a bone or a marker; a part
/// whose vertices are bound to bones is skinned, and those bones must hang from one root.
class Model {
public:
    struct Part {
        std::string name;
        Mesh mesh;
        Vec3 pivot;
        /// Empty for the top level.
        std::string parent;
        /// Each moves a vertex to where it is at weight 100. They are numbered in this order.
        std::vector<std::function<void(Vertex&)>> blendShapes;
        /// The share of its triangles that a lighter version over the same vertices keeps, for views that show it
        /// small, such as a mirror's; 0 bakes none.
        float lighter = 0;
    };

    std::deque<Part> Parts;
    std::deque<Clip> Clips;

    Model() = default;
    Model(Mesh mesh) { Add("Mesh", std::move(mesh)); }

    Part& Add(std::string name, Mesh mesh, Vec3 pivot = {}, std::string parent = {});
    Part& AddBone(std::string name, Vec3 pivot, std::string parent = {});
    Clip& AddClip(std::string name, float seconds) { return Clips.emplace_back(std::move(name), seconds, false); }
    Clip& AddLoop(std::string name, float seconds) { return Clips.emplace_back(std::move(name), seconds, true); }

    /// Throws if there is no such part.
    int IndexOf(const std::string& part) const;
    /// What takes each part's rest positions to where they are in a pose.
    std::vector<Mat4> Matrices(const Pose& pose) const;
    /// Everything as one mesh, for a picture.
    Mesh Posed(const Pose& pose = {}) const;
};

} // namespace chirpo::art
