/*
 * Follows the info card from a tap on a thing to the moment the room is free again. A tap shows
 * the card with a loading text; the words come from the Prefs cache or from the encyclopedia, then
 * the card speaks, and a shared mask flag stays set until the card, and in collection mode its
 * Back button, has closed. The first tests use a bare table of three things, the later ones the
 * app's own scenes. The helpers read the current card instance, so they work only while a Driver
 * has a scene with a card running.
 */
#include "core/util/ui_mask_event.h"
#include "engine/base/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "learning/show_items.h"
#include "learning/showroom.h"
#include "platform/encyclopedia.h"
#include "platform/prefs.h"
#include "rooms/weather/weather_controller.h"
#include "scenes/cards.h"
#include "tests/support/loopback.h"
#include "tests/support/play.h"
#include "tools/driver/targets.h"

#include <nlohmann/json.hpp>

namespace chirpo {
namespace {

/// A scene with a card and a thing to tap, named after what it is.
void WireTable(Node& scene) {
    AddCamera(scene, {.at = {0, 1, -4}, .lookAt = {0, 1, 0}});
    for (const char* name : {"Apple", "Banana", "Kiwi"}) {
        // The first letter picks the place: A at -1, B at 0, anything else at 1. With boxes 0.6
        // wide this leaves gaps of 0.4, so a tap on one thing cannot hit its neighbour.
        Node& thing = scene.AddChild(name, {name[0] == 'A' ? -1.f : name[0] == 'B' ? 0.f : 1.f, 1, 0});
        thing.Add<BoxCollider>(Vec3(0.6f));
        MakeCognize(thing, name);
    }
    AddInfoCard(scene);
}

UICognizeInfo& Card() { return *UICognizeInfo::Instance(); }
CognizeProps& Thing(const char* name) { return NodeNamed(name).Need<CognizeProps>(); }
std::string Shown() { return Card().DescriptionLabel->Text; }

// An empty slot is listed as "-", so a comparison also shows where the gaps are.
std::vector<std::string> Slots(const ShowItems& sets) {
    std::vector<std::string> names;
    for (const Ref<Node>& item : sets.CurrentItems) names.push_back(item ? item->Name : "-");
    return names;
}

} // namespace

TEST(Cards, ATapFetchesTheTextOnceAndTheCacheAnswersAfter) {
    Driver app({.wire = WireTable});
    app.Tap("Apple");
    EXPECT_TRUE(Card().IsShown());
    // The answer cannot have arrived yet, so the loading state is checked before Until lets time
    // run.
    EXPECT_EQ(Shown(), UICognizeInfo::kLoading);
    EXPECT_TRUE(Card().LoadingSet->IsActiveSelf());
    EXPECT_TRUE(*UIMaskEvent::IsCognizeUIShow);
    ASSERT_TRUE(app.Until([] { return Shown() != UICognizeInfo::kLoading; }, 3));
    EXPECT_TRUE(Shown().starts_with("An apple is a crunchy fruit")) << Shown();
    EXPECT_EQ(Card().NameLabel->Text, "Apple");
    EXPECT_TRUE(Card().IsSpeak);
    EXPECT_FALSE(Card().LoadingSet->IsActiveSelf());
    EXPECT_EQ(Prefs::GetString("CognizeApple"), Shown());

    app.Tap("StopSpeak");
    EXPECT_FALSE(Card().IsShown());
    EXPECT_FALSE(Card().IsSpeak);
    EXPECT_FALSE(*UIMaskEvent::IsCognizeUIShow);

    // Words that no article contains prove that the second tap reads the cache, and the idle
    // encyclopedia proves that nothing was asked.
    Prefs::SetString("CognizeApple", "Cached words.");
    app.Tap("Apple");
    EXPECT_EQ(Shown(), "Cached words.") << "a cached text shows at once";
    EXPECT_FALSE(Encyclopedia::IsBusy());
}

TEST(Cards, NoArticleShowsNoDataCachesNothingAndAsksAgain) {
    Driver app({.wire = WireTable});
    // A stored "null" does not count as a cached text: the card goes on to ask, and the failed
    // answer leaves the entry as it was.
    Prefs::SetString("CognizeKiwi", "null");
    app.Tap("Kiwi");
    ASSERT_TRUE(app.Until([] { return Shown() == "No Data"; }, 3)) << Shown();
    EXPECT_EQ(Prefs::GetString("CognizeKiwi"), "null");
    app.Tap("StopSpeak");
    app.Tap("Kiwi");
    EXPECT_EQ(Shown(), UICognizeInfo::kLoading);
}

TEST(Cards, AnAnswerForAThingThatHasGoneStillFreesTheCard) {
    // Declared before the Driver so that it is destroyed after it and can answer for as long as
    // the app runs.
    Loopback server;
    // The half second keeps the question open while the test taps a second thing and destroys the
    // first.
    server.Serve("/extracts", {.body = R"({"paragraphs": ["Yellow."]})", .seconds = 0.5f});
    Driver app({.configFile = server.Settings({{"encyclopedia", "/extracts"}}), .wire = WireTable});
    Thing("Banana").IsCollection = true;
    app.Tap("Banana");
    EXPECT_TRUE(Card().BackButton->IsActiveSelf());
    app.Tap("Apple");
    EXPECT_EQ(Card().NameLabel->Text, "Banana") << "one question at a time";
    // The answer now comes back to a thing that no longer exists. The card still has to hide, drop
    // its collection lock and clear the mask flag, because no thing is left to do it.
    NodeNamed("Banana").DestroyNow();
    EXPECT_TRUE(app.Until([] { return !Encyclopedia::IsBusy(); }, 3));
    app.Step();
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_FALSE(Card().IsShown());
    EXPECT_FALSE(Card().BackButton->IsActiveSelf());
    EXPECT_FALSE(Card().IsCollectionLock);
    EXPECT_FALSE(*UIMaskEvent::IsCognizeUIShow);
}

TEST(Cards, CollectionModeHoldsTheFirstThingAndBackGivesItsColliderBack) {
    Driver app({.wire = WireTable});
    for (const char* name : {"Apple", "Banana"}) {
        Thing(name).IsCollection = true;
        // A cached text for both things keeps the encyclopedia out of this test, so the card's
        // words change with the tap.
        Prefs::SetString(std::string("Cognize") + name, name);
    }
    app.Tap("Apple");
    EXPECT_FALSE(NodeNamed("Apple").Need<BoxCollider>().IsEnabled());
    app.Tap("Banana");
    // The card shows the second thing, but tempProp keeps the first one for as long as the
    // collection lasts.
    EXPECT_EQ(Card().tempProp.Get(), &Thing("Apple"));
    EXPECT_EQ(Shown(), "Banana");
    app.Tap("StopSpeak");
    EXPECT_TRUE(*UIMaskEvent::IsCognizeUIShow) << "the Back button still holds the room";
    app.Tap("BackState");
    EXPECT_FALSE(Card().BackButton->IsActiveSelf());
    EXPECT_FALSE(*UIMaskEvent::IsCognizeUIShow);
    EXPECT_TRUE(NodeNamed("Apple").Need<BoxCollider>().IsEnabled());
    // Back restores the collider of the held thing only; the one opened second keeps its collider
    // off.
    EXPECT_FALSE(NodeNamed("Banana").Need<BoxCollider>().IsEnabled());
}

TEST(Cards, BackFliesTheCameraToThePoseBeforeTheFirstFlight) {
    Driver app({.wire = WireTable});
    Card().CameraControll = NodeNamed("Camera");
    // A copy, taken before any flight, since the camera's own position is about to change.
    const Vec3 home = Camera::Main()->Self().Position();
    for (const char* name : {"Apple", "Banana"}) {
        CognizeProps& thing = Thing(name);
        thing.IsCollection = thing.IsCameraMove = true;
        thing.CameraMoveTime = 0.2f;
        // The close-up is a child of the thing, so its offset adds to the thing's place: Banana at
        // (0, 1, 0) brings the camera to (0, 1, -1.5).
        thing.LocalTrans = NodeNamed(name).AddChild("CloseUp", {0, 0, -1.5f});
        Prefs::SetString(std::string("Cognize") + name, name);
    }
    app.Tap("Apple");
    app.Wait(0.4f);
    // Called directly, so the second flight does not depend on Banana being on screen from Apple's
    // close-up.
    Thing("Banana").SetItem();
    app.Wait(0.4f);
    EXPECT_LT(Distance(Camera::Main()->Self().Position(), NodeNamed("Banana").Position() + Vec3(0, 0, -1.5f)), 0.01f);
    app.Tap("BackState");
    app.Wait(0.4f);
    // The second flight must not overwrite the stored pose, or Back would stop at Apple's
    // close-up.
    EXPECT_LT(Distance(Camera::Main()->Self().Position(), home), 0.01f);
}

TEST(Cards, UtteranceIdsAreComparedExactly) {
    Driver app({.wire = WireTable});
    Prefs::SetString("CognizeApple", "Red.");
    app.Tap("Apple");
    // Three ids, three results: "JustTitle" changes nothing here, "Name" ends the speaking but
    // leaves the card open for the description, and "name" closes the card. Ignoring case would
    // merge the last two.
    Card().SpeakEnd("JustTitle");
    EXPECT_TRUE(Card().IsSpeak);
    Card().SpeakEnd("Name");
    EXPECT_FALSE(Card().IsSpeak);
    app.Wait(0.6f);
    EXPECT_TRUE(Card().IsSpeak) << "the description's delay sets it again";
    Card().SpeakEnd("name");
    EXPECT_FALSE(Card().IsShown());
    EXPECT_FALSE(*UIMaskEvent::IsCognizeUIShow);
}

TEST(Cards, TheTitleIsEncodedInTheQuestion) {
    Loopback server;
    server.Serve("/extracts", {.body = R"({"title": "x", "paragraphs": ["One.", "Two."]})"});
    Driver app({.configFile = server.Settings({{"encyclopedia", "/extracts"}}), .wire = WireTable});
    // Only the title changes; the node is still called Kiwi, which is the name the tap looks for.
    Thing("Kiwi").ItemName = "Ice cream & jam";
    app.Tap("Kiwi");
    ASSERT_TRUE(app.Until([] { return Shown() == "One."; }, 6)) << Shown();
    // An ampersand left as it is would end the title and start another parameter. One paragraph is
    // asked for, and of the two served only the first is shown.
    EXPECT_EQ(server.Requests().at(0).target, "/extracts?title=Ice%20cream%20%26%20jam&lang=en&paragraphs=1");
}

TEST(PictureSets, PagesWrapBothWaysAndAShortSetRepeats) {
    Driver app({.ads = false, .scene = "ScenePictureSets"});
    ShowItems& sets = *Find<ShowItems>();
    app.Tap("LoadItems:Food");
    ASSERT_EQ(sets.Items.size(), 12u);
    EXPECT_EQ(Slots(sets), (std::vector<std::string>{"apple", "banana", "burger", "carrot", "cheese", "cupcake"}));
    app.Tap("positiveCarIndex");
    EXPECT_EQ(Slots(sets),
              (std::vector<std::string>{"donut", "fish", "ice_cream", "pizza", "strawberry", "watermelon"}));
    // Twelve items fill six slots twice, so the third page is the first again.
    app.Tap("positiveCarIndex");
    EXPECT_EQ(Slots(sets).front(), "apple");
    app.Tap("negativeCarIndex");
    // Paging back does not restore the earlier page in its order. It counts down from the last
    // slot filled: after cupcake at 5 come 4, 3, 2, 1 and 0, then the wrap to watermelon at 11.
    EXPECT_EQ(Slots(sets), (std::vector<std::string>{"cheese", "carrot", "burger", "banana", "apple", "watermelon"}));

    app.Tap("cheese");
    ASSERT_TRUE(app.Until([] { return Card().IsSpeak; }, 3));
    sets.positiveCarIndex();
    EXPECT_FALSE(Card().IsShown()) << "paging closes the card first";

    sets.Items.resize(3);
    // Index 2 is the last of the three items left, so stepping on gives 0, 1, 2, 0, 1, 2 for the
    // six slots.
    sets.carIndex = 2;
    sets.positiveCarIndex();
    EXPECT_EQ(Slots(sets), (std::vector<std::string>{"apple", "banana", "burger", "apple", "banana", "burger"}));
    app.Tap("BackState");
    app.Tap("BackToSelect");
    // Going back to the choice of sets empties the slots but keeps all six.
    EXPECT_EQ(Slots(sets), std::vector<std::string>(6, "-"));
    EXPECT_TRUE(FindNode("LoadItems:Music"));
}

TEST(PictureSets, EverySetHasEightThingsAndEveryThingItsText) {
    Driver app({.ads = false, .scene = "ScenePictureSets"});
    const nlohmann::json texts = nlohmann::json::parse(Assets::Read("data/encyclopedia.json"))["en"];
    for (const char* set : {"Food", "Home", "Farm", "Music"}) {
        app.Tap(std::string("LoadItems:") + set);
        const ShowItems& sets = *Find<ShowItems>();
        EXPECT_GE(sets.Items.size(), 8u) << set;
        // A model without an entry here would open a card with no article behind it.
        for (const std::string& model : sets.Items) EXPECT_TRUE(texts.contains(TitleOf(model))) << model;
        // The buttons that load a set belong to the choice of sets, so each round of the loop has
        // to return there.
        app.Tap("BackToSelect");
    }
}

TEST(PictureSets, BackGoesToTheRoomThatOpenedThem) {
    Driver app({.ads = false, .scene = "SceneLivingRoom"});
    app.UntilReachable("PictureBook", 5);
    app.Tap("PictureBook");
    app.UntilScene("ScenePictureSets", 3);
    // The room stores its own name on the way out, and this is where the back button leads.
    EXPECT_EQ(Prefs::GetString("PreviousScene"), "SceneLivingRoom");
    app.Tap("BackToPrevious");
    app.UntilScene("SceneLivingRoom", 3);
}

} // namespace chirpo

namespace chirpo {

TEST(WeatherSet, TheArrowsWrapAndTheCardAlwaysMatchesTheSky) {
    Driver app({.ads = false, .scene = "SceneWeather"});
    const CognizeWeather& set = *Find<CognizeWeather>();
    const WeatherController& sky = *Find<WeatherController>();
    ASSERT_TRUE(app.Until([] { return Card().IsShown() && Shown() != UICognizeInfo::kLoading; }, 3));
    EXPECT_EQ(Card().NameLabel->Text, "Sun") << "the first kind's card shows at once";
    // Kinds count from 1 to 5 and the set opens on 1, so going back gives 5 and going on from
    // there gives 1 again.
    const std::vector<std::pair<const char*, int>> steps{
        {"negativeCarIndex", 5}, {"positiveCarIndex", 1}, {"positiveCarIndex", 2}, {"positiveCarIndex", 3}};
    for (const auto& [arrow, kind] : steps) {
        app.Tap(arrow);
        EXPECT_EQ(set.CurrentWeatherIndex, kind);
        EXPECT_EQ(sky.Current, kind);
        ASSERT_TRUE(app.Until([] { return Shown() != UICognizeInfo::kLoading; }, 3));
        // Props counts from 0, hence kind - 1. The set's index, the sky and the card are compared
        // separately, because each could fall behind the others.
        EXPECT_EQ(Card().NameLabel->Text, set.Props[kind - 1]->ItemName);
        EXPECT_TRUE(set.Props[kind - 1]->Self().IsActive()) << "its sky is shown";
    }
    app.Tap("GoBack");
    app.UntilScene("SceneLivingRoom", 3);
}

TEST(Showroom, CarsWrapBothWaysAndBackWithNoWayStoredGoesToTheLivingRoom) {
    Driver app({.ads = false, .wire = WireSceneCarShowroom});
    Showroom& showroom = *Showroom::Instance;
    // Each name in the list needs its model file, since the showroom loads cars by these names.
    for (const std::string& car : VehicleList::Instance->playerCars)
        EXPECT_EQ(car.empty(), !Assets::Exists(car + ".glb"));
    // A short list of known models makes the wrap easy to see: back from 0 gives 2, the cheese,
    // and forward gives 0, the apple.
    showroom.playerCars = {"food/apple", "food/banana", "food/cheese"};
    showroom.negativeCarIndex();
    EXPECT_EQ(showroom.carIndex, 2);
    EXPECT_EQ(showroom.currentCar->Name, "cheese");
    EXPECT_EQ(TextOf("CarNameCard"), "Cheese") << "a model that is not a car goes by its own name";
    showroom.positiveCarIndex();
    EXPECT_EQ(showroom.currentCar->Name, "apple");
    // The count is taken a frame later, when the replaced car has gone.
    app.Step();
    EXPECT_EQ(FindAll<CognizeProps>().size(), 1u) << "one car at a time";
    // With no room stored, the button has to fall back on the living room.
    Prefs::Delete("PreviousScene");
    app.Tap("GoToLivingRoom");
    app.UntilScene("SceneLivingRoom", 3);
}

} // namespace chirpo

namespace chirpo {

TEST(Cards, ARoomThingOpensAnOrdinaryCardAndThePetKeepsQuietMeanwhile) {
    Driver app({.ads = false, .scene = "SceneLivingRoom"});
    app.UntilReachable("StackingRings", 3);
    app.Tap("StackingRings");
    ASSERT_TRUE(app.Until([] { return Card().IsSpeak; }, 3));
    EXPECT_TRUE(CardIsBusy());
    EXPECT_FALSE(Card().BackButton->IsActiveSelf()) << "an ordinary card has no Back";
    app.Tap("StopSpeak");
    // Closing an ordinary card is enough to free the room, while in collection mode the mask flag
    // waits for Back.
    EXPECT_FALSE(CardIsBusy());
    EXPECT_FALSE(*UIMaskEvent::IsCognizeUIShow);
}

} // namespace chirpo

namespace chirpo {

TEST(Showroom, TheLampsDriftTowardsANewColourEveryThreeSeconds) {
    Driver app({.ads = false, .wire = WireSceneCarShowroom});
    LightsShowroom& lamps = *Find<LightsShowroom>();
    // Just past the first change of colour at 3 seconds. The next is due at 6, so the target read
    // here still holds during the second measured below.
    app.Wait(3.1f);
    const Color target(lamps.red, lamps.green, lamps.blue);
    const Color before = lamps.Shown();
    app.Wait(1);
    const auto gap = [&](Color c) {
        return std::abs(c.r - target.r) + std::abs(c.g - target.g) + std::abs(c.b - target.b);
    };
    EXPECT_LT(gap(lamps.Shown()), gap(before)) << "about a third of the way each second";
    // The two bounds leave room around a third: a gap of 0.9 should shrink to about 0.6, and
    // anything between 0.18 and 0.9 passes. The lower bound catches lamps that jump to the colour.
    EXPECT_GT(gap(lamps.Shown()), 0.2f * gap(before));
}

} // namespace chirpo

namespace chirpo {

TEST(Cards, InTheHubEachRoomOpensItsOwnCard) {
    Driver app({.ads = false, .scene = "GameScene"});
    // The living room comes up twice with the bedroom between, so the current card has to change
    // back with the room and not stay with the one last opened.
    for (const char* room : {"OpenLivingRoomScene", "OpenBedRoomScene", "OpenLivingRoomScene"}) {
        app.UntilReachable(room, 3);
        app.Tap(room);
        app.Wait(0.5f);
    }
    app.UntilReachable("StackingRings", 3);
    app.Tap("StackingRings");
    ASSERT_TRUE(app.Until([] { return Card().IsSpeak; }, 3));
    EXPECT_TRUE(Card().UISinglePanel->IsActive()) << "the living room's card, which is on show";
    // Rooms in the hub have cards of their own, so being inside the living room's node is what
    // tells this one apart.
    EXPECT_TRUE(Card().Self().IsInside(NodeNamed("LivingRoom")));
}

} // namespace chirpo

namespace chirpo {

TEST(Showroom, TheToyCarOpensItAndBackFromTheFirstCarShowsTheLast) {
    Driver app({.ads = false, .scene = "SceneLivingRoom"});
    app.UntilReachable("ToyCar", 3);
    app.Tap("ToyCar");
    app.UntilScene("SceneCarShowroom", 3);
    app.Step();
    const Showroom& showroom = *Showroom::Instance;
    ASSERT_EQ(showroom.playerCars.size(), VehicleList::kNames.size()) << "every car of the list has its model";
    // The node carries the model's name, while the name card shows the list's own title for it.
    EXPECT_EQ(showroom.currentCar->Name, "Car_1A");
    EXPECT_EQ(TextOf("CarNameCard"), "Red Kart");
    app.Tap("negativeCarIndex");
    EXPECT_EQ(showroom.currentCar->Name, "Car_15A");
    EXPECT_EQ(TextOf("CarNameCard"), "Purple Racer");
    app.Tap("positiveCarIndex");
    EXPECT_EQ(showroom.currentCar->Name, "Car_1A");
    EXPECT_EQ(TextOf("CarNameCard"), "Red Kart");
    app.Tap("GoToLivingRoom");
    app.UntilScene("SceneLivingRoom", 3);
}

} // namespace chirpo
