/*
 * Builds a node tree from a loaded model and bends meshes on the CPU. AddModel makes one node for
 * each part, in part order, then hangs renderers and colliders on those that have surfaces, and an
 * Animator on the root. A part with bones or blend shapes gets a SkinnedMesh, whose Submit reads
 * the bone nodes' matrices and redoes its own copy of the meshes when a bone or a weight has
 * changed.
 */
#include "engine/render/model.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"

namespace chirpo {
namespace {

void AddGround(Node& part, const std::vector<Model::Surface>& surfaces) {
    auto triangles = std::make_shared<TriangleMesh>();
    for (const Model::Surface& surface : surfaces) {
        // A surface counts its indices from 0, so they are shifted by the points already there:
        // after a surface of 4 points, index 2 of the next becomes 6.
        const auto first = static_cast<uint32_t>(triangles->points.size());
        for (const Vertex& vertex : surface.mesh->Vertices) triangles->points.push_back(vertex.position);
        for (const uint32_t index : surface.mesh->Indices) triangles->triangles.push_back(first + index);
    }
    part.Layer = LayerNamed("Ground");
    part.Add<MeshCollider>(std::move(triangles));
}

} // namespace

const Clip* Model::FindClip(std::string_view clipName) const {
    for (const Clip& clip : clips)
        if (clip.name == clipName) return &clip;
    return nullptr;
}

// `part` must belong to `model`: part_ is a reference into it, which model_ keeps alive. It needs
// at least one surface, as the first one sets the number of weights.
SkinnedMesh::SkinnedMesh(ModelPtr model, const Model::Part& part, std::vector<Ref<Node>> bones)
    : model_(std::move(model)), part_(part), bones_(std::move(bones)), weights_(part.surfaces[0].blendShapes.size()),
      palette_(bones_.size()), deformed_(part.surfaces.size()) {}

void SkinnedMesh::SetBlendShape(int index, float weight) {
    // A negative index turns into a huge size_t and so fails the same test as one past the end.
    if (static_cast<size_t>(index) >= weights_.size() || weights_[index] == weight) return;
    weights_[index] = Clamp(weight, 0, 100);
    weightsChanged_ = true;
}

float SkinnedMesh::BlendShape(int index) const {
    return static_cast<size_t>(index) < weights_.size() ? weights_[index] : 0;
}

Bounds SkinnedMesh::WorldBounds() const {
    const Bounds rest = MeshRenderer::WorldBounds();
    Bounds bounds;
    for (const Node* bone : bones_)
        if (bone) bounds.Add(bone->Position());
    if (bounds.IsEmpty()) return rest;
    // Bones say nothing of the flesh around them, so the box grows by a third of the rest box's
    // diagonal: 1.5 adds 0.5 on each side.
    const float flesh = Length(rest.Size()) / 3;
    return {bounds.min - flesh, bounds.max + flesh};
}

// On the CPU, once for the shadow and the picture together: it costs less than a second set of shaders would.
void SkinnedMesh::Deform(const Model::Surface& rest, Mesh& mesh) const {
    // Starts from the rest pose each time; otherwise the shifts below would pile up from one call
    // to the next.
    mesh.Vertices = rest.mesh->Vertices;
    if (mesh.Indices.empty()) {
        mesh.Indices = rest.mesh->Indices;
        mesh.LighterIndices = rest.mesh->LighterIndices;
    }
    for (size_t shape = 0; shape < weights_.size() && shape < rest.blendShapes.size(); ++shape) {
        if (weights_[shape] == 0) continue;
        for (const Model::Delta& delta : rest.blendShapes[shape]) {
            mesh.Vertices[delta.vertex].position += delta.position * (weights_[shape] / 100);
            mesh.Vertices[delta.vertex].normal += delta.normal * (weights_[shape] / 100);
        }
    }
    for (size_t i = 0; i < rest.influences.size(); ++i) {
        const auto& [joints, weights] = rest.influences[i];
        Mat4 blend = palette_[joints[0]] * weights[0];
        for (int j = 1; j < 4; ++j)
            if (weights[j] > 0) blend += palette_[joints[j]] * weights[j];
        mesh.Vertices[i].position = TransformPoint(blend, mesh.Vertices[i].position);
        mesh.Vertices[i].normal = TransformVector(blend, mesh.Vertices[i].normal);
    }
    mesh.Changed();
}

void SkinnedMesh::Submit(std::vector<DrawItem>& items, Quat) {
    bool changed = std::exchange(weightsChanged_, false);
    const Mat4 toLocal = Inverse(Self().Matrix());
    for (size_t i = 0; i < bones_.size(); ++i) {
        // Leads from the rest pose through the bone's present pose into this node's space, because
        // the item below applies Self().Matrix() again. A null bone counts as identity.
        const Mat4 matrix = bones_[i] ? toLocal * bones_[i]->Matrix() * part_.inverseBinds[i] : Mat4(1);
        changed |= std::exchange(palette_[i], matrix) != matrix;
    }
    for (size_t i = 0; i < deformed_.size(); ++i) {
        if (changed) Deform(part_.surfaces[i], deformed_[i]);
        // deformed_ keeps its length for life, so these pointers hold. Surfaces must match the
        // part's surfaces in number and order, as AddModel fills it.
        items.push_back({&deformed_[i], &Surfaces[i].material, Self().Matrix()});
    }
}

Node& AddModel(Node& parent, const std::string& name, const ModelDef& def) {
    const ModelPtr model = LoadModel(name);
    Node& root = parent.AddChild(def.name.empty() ? name.substr(name.rfind('/') + 1) : def.name, def.at);
    root.SetLocalEuler(def.turn);
    root.SetScale(def.scale);

    std::vector<Ref<Node>> nodes;
    for (const Model::Part& part : model->parts) {
        nodes.push_back((part.parent < 0 ? root : *nodes[part.parent]).AddChild(part.name));
        part.rest.ApplyTo(*nodes.back());
    }
    // A second pass, because a joint may be a part that comes after the one it bends.
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Model::Part& part = model->parts[i];
        if (part.surfaces.empty()) continue;
        std::vector<Ref<Node>> bones;
        for (int joint : part.joints) bones.push_back(nodes[joint]);
        const bool bends = !bones.empty() || !part.surfaces[0].blendShapes.empty();
        MeshRenderer& renderer = bends ? nodes[i]->Add<SkinnedMesh>(model, part, bones) : nodes[i]->Add<MeshRenderer>();
        for (const Model::Surface& surface : part.surfaces)
            renderer.Surfaces.push_back({surface.mesh, surface.material});
        renderer.Still = def.still;
        renderer.CastsShadow = def.castsShadow;
        if (def.ground) AddGround(*nodes[i], part.surfaces);
    }
    if (!model->clips.empty()) root.Add<Animator>(model, std::move(nodes));
    if (def.touchable && !model->parts.empty()) {
        const Bounds bounds = BoundsOf(root);
        root.Add<BoxCollider>(bounds.Size(), bounds.Centre());
    }
    return root;
}

} // namespace chirpo
