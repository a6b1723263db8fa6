/*
 * Edits a scene's nodes in place while the scene runs. The map, carousel and collider tools look
 * again on each frame, so they also catch nodes or entries added later, while the tag tool waits
 * for its flag. The translation test is apart from these: it runs as a routine when a text is
 * handed to it.
 */
#include "core/util/authoring_aids.h"

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "platform/digest.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace chirpo {
namespace {

// Does nothing when the node has no `T`, so it can be called again on every frame.
template <class T> void Strip(const Node& node) {
    T* component = node.Get<T>();
    if (!component) return;
    component->SetEnabled(false);
    component->Remove();
}

} // namespace

void TestMap::OnFrame() {
    if (!MapParent) return;
    for (const Node* child : MapParent->Children()) {
        for (const Node* piece : child->Children()) {
            const auto mesh = CutterMesh.find(piece->Name);
            if (mesh == CutterMesh.end()) continue;
            auto& surfaces = piece->Need<MeshRenderer>().Surfaces;
            // Leaves exactly one surface: extra ones are dropped, and a renderer with none gets
            // one to hold the mesh.
            surfaces.resize(1);
            surfaces[0].mesh = mesh->second;
            if (auto* box = piece->Get<BoxCollider>()) {
                // The box was sized for the mesh that has just been replaced, so it is fitted to
                // the new one.
                box->Size = mesh->second->Extent().Size();
                box->Centre = mesh->second->Extent().Centre();
            }
            Strip<Animator>(*piece);
        }
    }
}

void EditPrefab::OnFrame() {
    // Compares lengths, so the list is copied when an entry has been added or removed.
    if (GalleryManager->Items.size() != GalleryList.size()) GalleryManager->Items = GalleryList;
}

void EditTag::OnFrame() {
    // Clearing the flag in the same step makes one setting of it do one pass.
    if (!std::exchange(IsEdit, false)) return;
    Log::Info("Edit Tag{}", Scenes::ActiveName());
    Retag(Self());
}

void EditTag::Retag(Node& node) const {
    // A node gets at most one change, so the two rules can swap tags: with A to B and B to A, an A
    // becomes B and is not turned back. An empty `FromTag2` switches the second rule off.
    if (node.Tag == FromTag) node.Tag = ToTag;
    else if (!FromTag2.empty() && node.Tag == FromTag2) node.Tag = ToTag2;
    for (Node* child : node.Children()) Retag(*child);
}

void RemoveCollider::OnFrame() {
    for (const Node* child : Self().Children()) {
        if (child->ChildCount() == 0) Strip<Collider>(*child);
        for (const Node* grandchild : child->Children()) Strip<Collider>(*grandchild);
    }
}

// Takes the text by value because the routine goes on after its caller's string may be gone.
Routine Test::Translate(std::string text) {
    const std::string account = Settings::Get("services.translation_app_id");
    const std::string key = Settings::Secret("services.translation_key", "CHIRPO_TRANSLATION_KEY");
    const std::string salt = std::to_string(Random.Int(0, 100000));
    // The signature covers the text as typed, while the address carries it encoded. The salt must
    // be the same string in both.
    const Http::Request request{.address = fmt::format("{}?q={}&from=en&to=zh&appid={}&salt={}&sign={}",
                                                       Http::AddressOf("translation"), Http::Encode(text),
                                                       Http::Encode(account), salt, Md5(account + text + salt + key)),
                                .headers = {"Content-Type: text/html;charset=UTF-8"},
                                .seconds = 6};
    Http::Response response;
    co_await Http::Send(request, response);
    if (response.Ok()) Log::Info("{}", response.body);
    else Log::Warn("the test translation failed: {}", response.error);
}

} // namespace chirpo
