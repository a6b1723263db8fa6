#pragma once

#include "engine/anim/clip.h"
#include "engine/render/renderer.h"

namespace chirpo {

/// The contents of a `.glb` file, in our space. Shared, and never changed once loaded.
struct Model {
    struct Influence {
        std::array<uint8_t, 4> joints;
        Vec4 weights;
    };
    /// How one vertex moves when a blend shape is at 100.
    struct Delta {
        uint32_t vertex;
        Vec3 position, normal;
    };
    struct Surface {
        MeshPtr mesh;
        Material material;
        std::vector<Influence> influences;
        std::vector<std::vector<Delta>> blendShapes;
    };
    struct Part {
        std::string name;
        /// An earlier part, or -1.
        int parent = -1;
        PartPose rest;
        std::vector<Surface> surfaces;
        /// For a skinned part: the parts that are its bones.
        std::vector<int> joints;
        std::vector<Mat4> inverseBinds;
    };

    std::string name;
    std::vector<Part> parts;
    std::vector<Clip> clips;

    const Clip* FindClip(std::string_view clipName) const;
};

using ModelPtr = std::shared_ptr<const Model>;

/// The baked model of that name, such as "food/apple". A missing or damaged one is logged and is empty. Any thread.
ModelPtr LoadModel(const std::string& name);
void TrimModels();

/// A mesh bent by bones and blend shapes.
class SkinnedMesh : public MeshRenderer {
public:
    /// `bones` are the nodes of the part's joints.
    SkinnedMesh(ModelPtr model, const Model::Part& part, std::vector<Ref<Node>> bones);

    /// 0..100. Animation leaves blend shapes alone; one that the mesh lacks is ignored.
    void SetBlendShape(int index, float weight);
    float BlendShape(int index) const;

    Bounds WorldBounds() const override;
    void Submit(std::vector<DrawItem>& items, Quat viewer) override;

private:
    void Deform(const Model::Surface& rest, Mesh& mesh) const;

    ModelPtr model_;
    const Model::Part& part_;
    std::vector<Ref<Node>> bones_;
    std::vector<float> weights_;
    std::vector<Mat4> palette_;
    std::vector<Mesh> deformed_;
    bool weightsChanged_ = true;
};

struct ModelDef {
    Vec3 at;
    /// Euler angles.
    Vec3 turn;
    float scale = 1;
    /// The node's name; by default the last piece of the model's.
    std::string name;
    /// Adds a box collider around it, so that the node's pointer signals fire.
    bool touchable = false;
    /// Makes each of its parts a mesh collider of its own triangles, on the layer "Ground", for feet to stand on.
    bool ground = false;
    /// See `Renderer::Still`.
    bool still = false;
    bool castsShadow = true;
};

/// Puts a model under `parent`: one node, with a node below it for each part, and an `Animator` if it has clips.
Node& AddModel(Node& parent, const std::string& model, const ModelDef& def = {});

} // namespace chirpo
