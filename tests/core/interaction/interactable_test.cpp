/*
 * Checks what lets a click through to an object and how its reactions then run. Interact first
 * looks at shared static state: when a panel last closed, whether a card is shown and whether the
 * camera is being dragged. The reactions in the collection then run at once or after their delay.
 * Scene changes and furniture choices are followed through the stored preferences.
 */
#include "core/interaction/interactable.h"

#include "core/interaction/furniture.h"
#include "core/util/ui_mask_event.h"
#include "core/view/living_room_camera_controller.h"
#include "engine/render/renderer.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

struct Counter : Reaction {
    int count = 0;
    void ImmediateReaction() override { ++count; }
};

Interactable& AddInteractable(Node& scene) {
    auto& thing = scene.Add<Interactable>();
    thing.defaultReactionCollection = scene.Add<ReactionCollection>();
    return thing;
}

} // namespace

TEST(Interactable, OnlyAButtonGetsPastAPanelThatJustClosedAndNothingGetsPastADragOrACard) {
    Driver app({.wire = AddInteractable});
    Interactable& thing = *Find<Interactable>();
    const Counter& counter = thing.defaultReactionCollection->Add<Counter>();
    // The limit lies between 0.4 and 0.6 seconds since the panel closed. The button flag lifts
    // that limit only: the last two rows have it set and are still refused.
    const struct {
        float sinceClosed;
        bool button, dragging, card, acts;
    } cases[] = {{0.6f, false, false, false, true},
                 {0.4f, false, false, false, false},
                 {0.4f, true, false, false, true},
                 {0.6f, true, true, false, false},
                 {0.6f, true, false, true, false}};
    for (const auto& each : cases) {
        // The three statics outlive a click, so every row sets them all and inherits nothing from
        // the row before.
        UIMaskEvent::UIHideTime = Time::Now() - each.sinceClosed;
        UIMaskEvent::IsCognizeUIShow = each.card;
        LivingRoomCameraController::isDrag = each.dragging;
        thing.IsClickByButton = each.button;
        const int before = counter.count;
        thing.Interact();
        // The bool counts as 1 or 0, so a click that acts must run the reaction exactly once.
        // Taking each by reference makes &each - cases the row's index.
        EXPECT_EQ(counter.count - before, each.acts) << "case " << &each - cases;
    }
}

TEST(Reactions, DelayedOnesWaitTheirOwnTime) {
    Driver app({.wire = AddInteractable});
    ReactionCollection& list = *Find<ReactionCollection>();
    auto& hide = list.Add<SceneObjectReaction>();
    hide.sceneObject = Scenes::Root().AddChild("Lamp");
    hide.delay = 1;
    // This one has no delay of its own, yet the behaviour is still enabled when React returns and
    // is switched off in a later frame. Counter, a plain Reaction, has run by then.
    list.Add<BehaviourReaction>().behaviour = Find<Interactable>();
    const Counter& counter = list.Add<Counter>();

    list.React();
    EXPECT_EQ(counter.count, 1);
    EXPECT_TRUE(Find<Interactable>()->IsEnabled());
    app.Wait(0.9f);
    EXPECT_FALSE(Scenes::Root().Need<Interactable>().IsEnabled());
    EXPECT_TRUE(IsShown("Lamp"));
    app.Wait(0.2f);
    EXPECT_FALSE(IsShown("Lamp"));
}

TEST(Reactions, OnlyTheWayToTheMiniGamesIsRemembered) {
    Driver app({.ads = false, .scene = "SceneLivingRoom"});
    SceneReaction leave;
    for (const char* scene : {"GameScene", "SmallGamesScene"}) {
        // On the second pass this shows that going to "GameScene" stored nothing. Leaving for
        // "SmallGamesScene" then stores the scene being left, not the one entered.
        EXPECT_FALSE(Prefs::Has("PreviousScene"));
        leave.ToSceneName = scene;
        leave.ImmediateReaction();
        app.UntilScene(scene, 1);
    }
    EXPECT_EQ(Prefs::GetString("PreviousScene"), "GameScene");
}

TEST(Furniture, TheFirstRunsDefaultsAreWrittenOnce) {
    Color byDefault = 0xFF0000;
    Driver app({.wire = [&](Node& scene) {
        scene.Add<MeshRenderer>().Surfaces.push_back({std::make_shared<Mesh>()});
        auto& piece = scene.Add<FurnitureDataCollection>();
        for (const Color color : {Color(0xFF0000), Color(0x0000FF)}) {
            auto variant = std::make_shared<FurnitureMetialData>();
            variant->furniture_name = color.r > 0 ? "Red" : "Blue";
            variant->furniture_material.tint = color;
            // byDefault is captured by reference, so the second load builds the furniture with
            // Blue as its default. The stored first choice has to win, and Blue must not be marked
            // as bought.
            variant->furniture_is_slelect = color == byDefault;
            piece.furnituredatas.push_back(variant);
        }
    }});
    byDefault = 0x0000FF;
    app.Load("Test");
    EXPECT_EQ(Find<MeshRenderer>()->Surfaces[0].material.tint, Color(0xFF0000));
    EXPECT_EQ(Prefs::GetInt("TestRedRedIsBuy"), 1);
    EXPECT_FALSE(Prefs::Has("TestBlueBlueIsBuy"));
}

} // namespace chirpo
