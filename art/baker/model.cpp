/*
 * Combines poses as offsets from rest, samples a clip into one pose, and turns a pose into a
 * matrix per part, which `Posed` applies to the vertices. Joints and skin weights find their parts
 * by name. A parent must be added before its children, since `Matrices` works in one pass.
 */
#include "art/baker/model.h"

#include <stdexcept>

namespace chirpo::art {

Pose Pose::operator+(const Pose& other) const {
    Pose sum = *this;
    for (const auto& [name, added] : other.joints) {
        Joint& joint = sum.joints[name];
        // Scales add as their excess over 1, so a joint that one side lacks changes nothing there:
        // 1.2 and 1.5 give 1.7.
        joint = {joint.turn + added.turn, joint.move + added.move, joint.scale + added.scale - 1.f};
    }
    return sum;
}

Pose Pose::operator*(float amount) const {
    Pose scaled = *this;
    for (auto& [name, joint] : scaled.joints)
        joint = {joint.turn * amount, joint.move * amount, (joint.scale - 1.f) * amount + 1.f};
    return scaled;
}

Pose Pose::Flipped() const {
    Pose flipped;
    for (const auto& [name, joint] : joints)
        flipped.joints[NameOf(TwinOf(Intern(name)))] = {joint.turn * Vec3(1, -1, -1), joint.move * Vec3(-1, 1, 1),
                                                        joint.scale};
    return flipped;
}

Clip& Clip::Key(float time, Pose pose, Ease ease) {
    keys_[time] = {std::move(pose), ease};
    return *this;
}

Clip& Clip::Layer(std::function<Pose(float)> layer) {
    layers_.push_back(std::move(layer));
    return *this;
}

Clip& Clip::Raise(float time, std::string name, std::string argument) {
    Events.push_back({time, std::move(name), std::move(argument)});
    return *this;
}

Pose Clip::At(float time) const {
    // `keys_` starts with an entry at 0, so holding the time at 0 or above leaves `std::prev` a
    // key to find.
    const auto next = keys_.upper_bound(std::max(time, 0.f)), last = std::prev(next);
    const bool ended = next == keys_.end();
    // Past the last key, a loop heads for its first pose, due at `Seconds`; otherwise the last
    // pose blends with itself, which holds it. With the last key at 0.4 in a 1 s loop, 0.7 is
    // halfway back before easing.
    const Keyed to = !ended ? next->second : Keyed{(Loops ? keys_.begin() : last)->second.pose, Ease::InOutSine};
    const float t = Eased(to.ease, InverseLerp(last->first, ended ? Seconds : next->first, time));
    Pose pose = last->second.pose * (1 - t) + to.pose * t;
    for (const auto& layer : layers_) pose = pose + layer(time);
    return pose;
}

Model::Part& Model::Add(std::string name, Mesh mesh, Vec3 pivot, std::string parent) {
    if (!parent.empty()) IndexOf(parent);
    return Parts.emplace_back(Part{std::move(name), std::move(mesh), pivot, std::move(parent)});
}

Model::Part& Model::AddBone(std::string name, Vec3 pivot, std::string parent) {
    return Add(std::move(name), {}, pivot, std::move(parent));
}

int Model::IndexOf(const std::string& part) const {
    const auto found = std::ranges::find(Parts, part, &Part::name);
    if (found == Parts.end()) throw std::runtime_error("there is no part \"" + part + "\"");
    return static_cast<int>(found - Parts.begin());
}

std::vector<Mat4> Model::Matrices(const Pose& pose) const {
    std::vector<Mat4> matrices;
    for (const Part& part : Parts) {
        const auto posed = pose.joints.find(part.name);
        const Joint joint = posed == pose.joints.end() ? Joint() : posed->second;
        // Takes the pivot to the origin, turns and scales there, then puts it back with the move
        // added. With a pivot at height 1 and scale 2, height 1.5 goes to 2.
        const Mat4 own =
            Compose(part.pivot + joint.move, FromEuler(joint.turn), joint.scale) * Compose(-part.pivot, {}, Vec3(1));
        matrices.push_back(part.parent.empty() ? own : matrices[IndexOf(part.parent)] * own);
    }
    return matrices;
}

Mesh Model::Posed(const Pose& pose) const {
    const std::vector<Mat4> matrices = Matrices(pose);
    std::map<NameId, Mat4> byBone;
    for (size_t i = 0; i < Parts.size(); ++i) byBone[Intern(Parts[i].name)] = matrices[i];
    Mesh all;
    for (size_t i = 0; i < Parts.size(); ++i) {
        all += Parts[i].mesh.Edit([&](Vertex& vertex) {
            // A vertex with bones sums their weighted matrices from zero and ignores its own
            // part's. Bone 0 ends the list; a bone that is no part makes `at` throw.
            Mat4 matrix = vertex.skin.bones[0] ? Mat4(0) : matrices[i];
            for (int j = 0; j < 4 && vertex.skin.bones[j]; ++j)
                matrix += byBone.at(vertex.skin.bones[j]) * vertex.skin.weights[j];
            vertex.position = TransformPoint(matrix, vertex.position);
            vertex.normal = Normalized(TransformVector(matrix, vertex.normal));
        });
    }
    return all;
}

} // namespace chirpo::art
