/*
 * Runs the scene-editing helpers and the signed translation request. The helpers do their work as
 * the scene starts, so the first test sets them all up in wire and then just looks at the result.
 * The second reads the request back from a loopback server.
 */
#include "core/util/authoring_aids.h"
#include "engine/anim/animator.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "tests/support/loopback.h"
#include "tests/support/play.h"

namespace chirpo {

TEST(AuthoringAids, RetagStripRemeshAndRelist) {
    const MeshPtr mesh = std::make_shared<Mesh>();
    Driver app({.wire = [&](Node& scene) {
        Node& piece = AddModel(scene.AddChild("Row"), "welcome/balloons", {.name = "Piece", .touchable = true});
        piece.Add<MeshRenderer>();
        piece.Tag = "Old";
        piece.AddChild("Deep").Add<BoxCollider>();
        // This reaches Piece, two levels below the scene, but leaves the collider on Deep, one
        // level further down.
        scene.Add<RemoveCollider>();
        TestMap& map = scene.Add<TestMap>();
        map.MapParent = scene;
        map.CutterMesh = {{"Piece", mesh}};
        EditTag& tags = scene.Add<EditTag>();
        tags.IsEdit = true;
        // Piece carries "Old", so the first pair passes it by and the second renames it.
        tags.FromTag = "Other";
        tags.FromTag2 = "Old";
        tags.ToTag2 = "New";
        EditPrefab& list = scene.Add<EditPrefab>();
        list.GalleryManager = scene.AddChild("Gallery").Add<Widget>().Self().Add<Carousel>();
        list.GalleryList = {scene.AddChild("Item").Add<Widget>().Self().Add<CarouselItem>()};
    }});
    const Node& piece = NodeNamed("Piece");
    EXPECT_EQ(piece.Tag, "New");
    EXPECT_EQ(piece.Need<MeshRenderer>().Surfaces.at(0).mesh, mesh);
    EXPECT_FALSE(piece.Get<Animator>() || piece.Get<Collider>());
    EXPECT_TRUE(NodeNamed("Deep").Get<Collider>());
    EXPECT_EQ(Find<Carousel>()->Items.size(), 1u);
}

TEST(AuthoringAids, TheTestTranslationIsSigned) {
    Loopback server;
    const std::string settings = server.Settings({{"translation", "/translate"}});
    ASSERT_TRUE(
        Files::Write(settings, ReadFile(settings).value() + "translation_app_id = 'id'\ntranslation_key = 'key'\n"));
    Driver app({.configFile = settings, .wire = [](Node& scene) { scene.Add<chirpo::Test>(); }});
    Find<chirpo::Test>()->InputSet("a&b");
    ASSERT_TRUE(app.Until([&] { return !server.Requests().empty(); }, 6));
    // Split at each '&', part 4 is "salt=...", and substr(5) drops its first five characters. The
    // expected sign needs this salt. It covers the raw "a&b", although the address carries
    // "a%26b".
    const std::string target = server.Requests()[0].target, salt = Split(target, '&').at(4).substr(5);
    EXPECT_EQ(target,
              "/translate?q=a%26b&from=en&to=zh&appid=id&salt=" + salt + "&sign=" + Md5("ida&b" + salt + "key"));
    // The sign expected above is built with the same Md5, so a known digest checks the function
    // itself.
    EXPECT_EQ(Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace chirpo
