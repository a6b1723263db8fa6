#pragma once

#include "engine/render/mesh.h"
#include "engine/ui/lists.h"

#include <map>

/// Small tools for whoever builds a scene. Each acts while it sits on a node; no scene that ships carries one.
namespace chirpo {

/// Gives each grandchild of the map the mesh of its own name, and stops it animating.
class TestMap : public Component {
public:
    Ref<Node> MapParent;
    std::map<std::string, MeshPtr> CutterMesh;

private:
    void OnFrame() override;
};

/// Keeps a carousel's items in step with a list.
class EditPrefab : public Component {
public:
    Ref<Node> Parent, Parefab;
    Ref<Carousel> GalleryManager;
    std::vector<Ref<CarouselItem>> GalleryList;

private:
    void OnFrame() override;
};

/// Retags its node and everything below, once each time `IsEdit` is set.
class EditTag : public Component {
public:
    bool IsEdit = false;
    std::string FromTag, ToTag, FromTag2, ToTag2;

private:
    void OnFrame() override;
    void Retag(Node& node) const;
};

/// Strips the colliders of its node's grandchildren, and of those children that have none below them.
class RemoveCollider : public Component {
    void OnFrame() override;
};

// Markers with no behaviour.
class Rename : public Component {};
class TestTag : public Component {};
class EditDragoBlendShapes : public Component {
public:
    std::vector<float> BlendShapes, blendShapes;
};

/// Tries the translation account: sends a text from English to Chinese and logs the answer, or the failure.
class Test : public Component {
public:
    void InputSet(const std::string& text) { Run(Translate(text)); }

private:
    Routine Translate(std::string text);
};

} // namespace chirpo
