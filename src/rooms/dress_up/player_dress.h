#pragma once

#include "engine/render/model.h"

namespace chirpo {

/// An extra such as a hat, and which outfits have it.
struct BodyParts {
    Ref<Node> PartsObj;
    std::vector<bool> IsShow;
};

using Meshes = std::vector<Ref<SkinnedMesh>>;

struct SkinManager {
    Meshes skinRenders;
};

class PlayerDressMultiple;

/// The list of outfits, and the carousel that tries them on. Disabled, it is only the list.
class PlayerDressUp : public Component {
public:
    Ref<SkinnedMesh> meshrender;
    Meshes skinMeshrenders;
    std::vector<Material> replace_dress_material;
    std::vector<std::string> replace_dress_name;
    std::vector<BodyParts> replace_dress_parts;

    /// Outfits are textures for the fur instead of materials.
    bool is_replace_poodle = false;
    Ref<SkinnedMesh> meshrender_body;
    Meshes meshrender_other;
    std::vector<std::shared_ptr<Texture>> replace_dress_texture_body, replace_dress_texture_other;

    Ref<PlayerDressMultiple> dressUpMultiple;
    /// The outfit shown.
    int tag = 0;

    void ChangeDressLeft() { Browse(-1); }
    void ChangeDressRight() { Browse(1); }
    void ChangeDressSure();
    bool GetIsCurrentDress() const { return tag == StoredDress(); }
    std::string GetDressName() const;

    /// Clamped into the list.
    int StoredDress() const;
    void ApplyMaterial(int dress, const Meshes& meshes) const;
    void ApplyTextures(int dress, SkinnedMesh* body, const Meshes& others) const;

private:
    void OnStart() override;
    int Count() const;
    void Browse(int step);
    void Show();
};

/// Switches between the pet's two models, each of which has a hub scene of its own.
class PlayerDressMultiple : public Component {
public:
    std::array<SkinManager, 2> skinManagers;
    std::array<Ref<Node>, 2> Players;
    Ref<PlayerDressUp> DressSet;

    static int ModelOf(int tag) { return tag < 3 ? 0 : 1; }

    void ChangeDress(int tag);
    void SetNextScene(int tag);
};

/// Puts the stored outfit on a room's pet when it starts, and opens the pet's eyes when it leaves.
class PlayerDress : public Component {
public:
    Ref<PlayerDressUp> playerdress;
    Ref<SkinnedMesh> meshrender;
    bool is_replace_poodle = false, is_replace_all = false;
    Ref<SkinnedMesh> meshrender_body;
    Meshes meshrender_other;
    std::vector<BodyParts> replace_dress_parts;
    /// The blend shape that shuts the eyes; -1 is none.
    int eyesIndex = -1;

    static int EyesIndexFor(std::string_view productName);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
};

} // namespace chirpo
