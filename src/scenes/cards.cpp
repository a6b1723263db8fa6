#include "scenes/cards.h"

#include "ads/mobile_ads_manager.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "kit/pet/pet_rig.h"
#include "learning/show_items.h"
#include "learning/showroom.h"
#include "scenes/room_toys.h"
#include "scenes/weather_picker.h"

namespace chirpo {
namespace {

/// The picture sets' six places, on two shelves, and how big a thing may be there.
constexpr std::array<Vec3, ShowItems::kSlots> kSlots{{{-0.74f, 1.6f, 2.1f},
                                                      {0, 1.6f, 2.1f},
                                                      {0.74f, 1.6f, 2.1f},
                                                      {-0.74f, 0.7f, 2.1f},
                                                      {0, 0.7f, 2.1f},
                                                      {0.74f, 0.7f, 2.1f}}};
constexpr float kSlotFit = 0.55f;
constexpr Vec3 kPetAt{0, 0, 0.2f};
constexpr float kPetScale = 0.56f;

struct PictureSet {
    const char *folder, *icon, *title;
    Color color;
};
constexpr std::array<PictureSet, 4> kSets{{
    {"food", "🍎", "Food", kCoral},
    {"cards/home", "🛋", "Home", kSky},
    {"cards/farm", "🌽", "Farm", kGrass},
    {"cards/music", "🎵", "Music", kGrape},
}};

/// Scales a model to fit a box `fit` wide and a third again as tall, and stands it on its node's origin: a tall thing
/// such as a bookcase may rise above the others.
void FitOnShelf(Node& thing, float fit) {
    const auto* box = thing.Get<BoxCollider>();
    if (!box) return;
    const Vec3 size = glm::max(box->Size, Vec3(0.01f));
    const float scale = std::min({fit / size.x, fit * 1.3f / size.y, fit * 1.25f / size.z});
    thing.SetScale(scale);
    thing.SetLocalPosition({-box->Centre.x * scale, (size.y / 2 - box->Centre.y) * scale, -box->Centre.z * scale});
}

/// A hop and a pop answer every tap on a thing.
void AddHop(Node& thing) {
    thing.Clicked.Add(&thing, [&thing] {
        PlaySound(Sounds::kPop);
        Tween::Punch(thing, Vec3(0.12f, -0.1f, 0.12f) * thing.Scale().x, 0.45f);
        Sparkle(thing.ToWorld({}) + Vec3(0, 0.3f, -0.2f), 0.5f);
    });
}

Node& MakeShelfThing(Node& slot, const std::string& model, float fit, bool collection) {
    Node& thing = AddModel(slot, model, {.touchable = true});
    FitOnShelf(thing, fit);
    // A thing with a motion of its own, such as the drum, plays it when tapped.
    if (thing.Get<Animator>() && LoadModel(model)->FindClip("play")) PlayOnTrigger(thing);
    CognizeProps& props = MakeCognize(thing, TitleOf(model));
    props.IsCollection = collection;
    AddHop(thing);
    const Vec3 full = thing.Scale();
    thing.SetScale(full * 0.6f);
    Tween::Scale(thing, full, 0.3f).With(Ease::OutBack);
    return thing;
}

void AddSetButtons(Node& canvas, ShowItems& sets) {
    Node& select = AddGroup(canvas, "ItemSelectPanel");
    sets.ItemSelectPanel = select;
    for (int i = 0; i < std::ssize(kSets); ++i) {
        const PictureSet& set = kSets[i];
        const Vec2 at(i % 2 ? 520 : 200, i < 2 ? 820 : 560);
        Button& button = AddButton(select, std::string("LoadItems:") + set.title,
                                   {.at = at, .icon = set.icon, .color = set.color, .size = 220, .radius = 56},
                                   Bind(sets, &ShowItems::LoadItems, std::string(set.folder)));
        button.Self().Child("Icon").SetScale(1.6f);
        AddLabel(button.Self(), set.title, {.at = {0, -80}, .size = {260, 60}, .fontSize = 44, .outline = kCream});
    }
    AddButton(select, "GotToSmallGames", {.at = {620, 1010}, .icon = "🎮", .color = kGrape, .size = 108},
              Bind(sets, &ShowItems::GotToSmallGames));
    AnswersBackKey(AddBackButton(select, "BackToPrevious", Bind(sets, &ShowItems::BackToPrevious), kBannerHeight));

    Node& paging = AddGroup(canvas, "SelectButtonPanel");
    sets.SelectButtonPanel = paging;
    AddButton(paging, "negativeCarIndex", {{96, 150}, Icons::kPrevious, kSky, 132},
              Bind(sets, &ShowItems::negativeCarIndex));
    AddButton(paging, "positiveCarIndex", {{624, 150}, Icons::kNext, kSky, 132},
              Bind(sets, &ShowItems::positiveCarIndex));
    Button& back =
        AnswersBackKey(AddBackButton(paging, "BackToSelect", Bind(sets, &ShowItems::BackToSelect), kBannerHeight));
    sets.BackButton = back.Self();

    // The sets open on their choice; the back buttons, not the round, answer the back key.
    sets.round = AddRound(canvas,
                          {.first = RoundPhase::Menu,
                           .back = {Step::Nothing, Step::Nothing, Step::Nothing, Step::Nothing},
                           .leaveTo = PreviousScene(),
                           .click = "",
                           .exitButton = "",
                           .yes = ""},
                          {.changeScene = LoadSceneAfterAd});
    sets.round->MenuPanel = select;
    sets.round->PlayPanel = paging;
}

/// Where the weather's big picture hangs in the sky, high over the garden, and the box that a tap on it finds.
constexpr Vec3 kSkyAt{0, 6.3f, 12}, kSkySize{5.6f, 4.4f, 0.2f};
constexpr float kSunScale = 1.1f;

/// The cloud of each weather after the sunny one, tinted to its mood.
constexpr std::array<Color, WeatherController::kWeathers> kCloudTints{kWhite, 0xEEF2F8, 0xA8B6CC, 0x737C94, 0xF2F6FC};

/// The sky of a weather, which is its tap-to-learn thing, with a big picture of it: a smiling cloud, with a bolt
/// under it in the storm and flakes beside it in the snow. The sun is a model of its own.
Node& AddWeatherSky(Node& scene, int weather) {
    Node& sky = scene.AddChild(std::string(WeatherController::kTitles[weather - 1]) + "Sky", kSkyAt);
    sky.Add<BoxCollider>(kSkySize);
    MakeCognize(sky, WeatherController::kTitles[weather - 1]);
    sky.Clicked.Add(&sky, [&sky] {
        PlaySound(Sounds::kPop);
        Sparkle(sky.ToWorld({}), 2);
    });
    if (weather != WeatherController::kSun) {
        Node& puff = sky.AddChild("Drift");
        Sway(puff, {0.25f, 0.12f, 0}, 3.2f);
        Node& cloud = AddModel(puff, "cards/weather_cloud", {.scale = 1.05f, .castsShadow = false});
        Tint(cloud, kCloudTints[static_cast<size_t>(weather - 1)]);
        if (weather == WeatherController::kCloudy) {
            Node& far =
                AddModel(puff, "cards/weather_cloud", {.at = {1.8f, -1.3f, 1.5f}, .scale = 0.6f, .castsShadow = false});
            Tint(far, 0xDCE4EE);
        }
    }
    if (weather == WeatherController::kThunderstorm) {
        Node& bolt = AddModel(sky, "cards/bolt", {.at = {0.7f, -2.2f, -0.8f}, .scale = 4.4f, .castsShadow = false});
        Tween::Shake(bolt, Vec3(0.06f), 1).Loop();
    }
    if (weather == WeatherController::kSnow)
        for (const auto& [at, scale] :
             {std::pair{Vec3(-1.5f, -1.75f, -0.8f), 3.4f}, {Vec3(1.55f, -1.5f, -0.8f), 2.6f}}) {
            Node& flake = AddModel(sky, "cards/snowflake", {.at = at, .scale = scale, .castsShadow = false});
            Tween::Spin(flake, {0, 0, at.x < 0 ? 360.f : -360.f}, 8)
                .With(Ease::Linear)
                .Loop(Tween::kForever, Tween::Restart);
        }
    sky.SetActive(false);
    return sky;
}

/// Where the showroom's car stands: on its plinth's top, as the showroom's art builds it.
constexpr float kPlinthTop = 0.34f;

/// The showroom's cars by their colour and their kind, as the car recipes paint them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kCarTitles{{
    {"Car_1A", "Red Kart"},      {"Car_2A", "Green Buggy"},   {"Car_2B", "Purple Coupe"},  {"Car_2C", "Blue Buggy"},
    {"Car_3A", "Yellow Truck"},  {"Car_4A", "Yellow Coupe"},  {"Car_4B", "Pink Coupe"},    {"Car_4C", "Green Coupe"},
    {"Car_5A", "Purple Kart"},   {"Car_6A", "Red Truck"},     {"Car_6C", "Blue Truck"},    {"Car_7A", "Pink Bubble"},
    {"Car_8A", "Blue Racer"},    {"Car_8C", "Green Racer"},   {"Car_9A", "Yellow Bubble"}, {"Car_10A", "Blue Kart"},
    {"Car_10B", "Green Kart"},   {"Car_11A", "Red Buggy"},    {"Car_12A", "Purple Truck"}, {"Car_13A", "Red Coupe"},
    {"Car_13B", "Green Bubble"}, {"Car_15A", "Purple Racer"},
}};

/// A car's name for its card; a model that is not one of the cars goes by its own name.
std::string CarTitle(const std::string& model) {
    const std::string_view name = std::string_view(model).substr(model.rfind('/') + 1);
    for (const auto& [car, title] : kCarTitles)
        if (car == name) return std::string(title);
    return TitleOf(model);
}

} // namespace

std::string TitleOf(const std::string& model) {
    std::string title = model.substr(model.rfind('/') + 1);
    std::ranges::replace(title, '_', ' ');
    if (!title.empty()) title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    return title;
}

CognizeProps& MakeCognize(Node& thing, const std::string& title) {
    CognizeProps& props = thing.Add<CognizeProps>();
    props.ItemName = title;
    props.ani = thing.Get<Animator>();
    props.IsHaveAni = props.ani && props.ani->IsEnabled();
    return props;
}

CognizeProps& MakeCardDoor(Node& thing, const std::string& title, const std::string& scene) {
    CognizeProps& props = MakeCognize(thing, title);
    props.IsChangeScene = true;
    props.SceneName = scene;
    thing.Clicked.Add(&thing, [] { PlaySound(Sounds::kOpen); });
    return props;
}

UICognizeInfo& AddInfoCard(Node& scene, const InfoCardDef& def) {
    Node& holder = scene.AddChild("CognizeInfo");
    UICognizeInfo& card = holder.Add<UICognizeInfo>();
    if (def.cameraRig) card.CameraControll = *def.cameraRig;
    if (def.camera) card.cameController = *def.camera;

    const Panel panel = AddPanel(holder, "UISinglePanel", {.size = def.size, .modal = false, .at = def.at});
    card.UISinglePanel = panel.root;
    // The title sits under the top edge and the text fills the rest, whatever the card's height.
    const float half = def.size.y / 2;
    card.NameLabel =
        AddLabel(panel.card, "", {.at = {0, half - 68}, .size = {520, 76}, .fontSize = 56, .name = "NameLabel"});
    ScrollList& list = AddScrollList(panel.card, "textList", {0, -40}, {def.size.x - 60, def.size.y - 150});
    card.textList = card.ScrollSet = list;
    Label& text = AddLabel(*list.Content, "",
                           {.size = {def.size.x - 80, def.size.y - 180}, .fontSize = 34, .name = "DescriptionLabel"});
    card.DescriptionLabel = text;
    Node& loading = AddIcon(panel.card, "⭐", {0, 50 - half}, 64).Self();
    loading.Name = "LoadingSet";
    Tween::Spin(loading, {0, 0, -360}, 1.2f).Loop(Tween::kForever, Tween::Restart).Unscaled();
    card.LoadingSet = loading;
    AddCloseButton(panel, "StopSpeak", Bind(card, &UICognizeInfo::StopSpeak));

    Node& backCanvas = AddCanvas(holder, "CollectionBack", kPanelOrder + 1);
    card.BackButton =
        AddBackButton(backCanvas, "BackState", Bind(card, &UICognizeInfo::BackState), def.backDrop).Self();
    card.BackButton->SetActive(false);
    return card;
}

void WireScenePictureSets(Node& scene) {
    Environment& light = scene.AddChild("Light").Add<Environment>();
    light.SunDirection = {-0.35f, 0.7f, -0.7f};
    light.AmbientUp = 0xD8D2D4;
    light.AmbientDown = 0xCCBCAA;
    light.ShadowRadius = 3;
    light.ShadowCentre = {0, 1.4f, 2};
    AddCamera(scene, {.at = {0, 1.5f, -4.3f}, .lookAt = {0, 1.45f, 2}, .fov = 40});
    AddModel(scene, "cards/shelves", {.still = true});
    AddMusic(scene, "welcome/tune");
    // The pet stands on the rug below the shelves, between the arrows.
    AnswerTaps(AddPet(scene, {.at = kPetAt, .yaw = 180, .scale = kPetScale, .start = "idle"}));

    Node& canvas = AddCanvas(scene);
    auto& sets = canvas.Add<ShowItems>();
    for (int i = 0; i < ShowItems::kSlots; ++i)
        sets.spawnTransform[i] = scene.AddChild("Slot" + std::to_string(i), kSlots[i]);
    sets.MakeItem = [](Node& slot, const std::string& model) -> Node& {
        return MakeShelfThing(slot, model, kSlotFit, true);
    };
    AddSetButtons(canvas, sets);
    AddInfoCard(scene);
}

void WireSceneWeather(Node& scene) {
    AddCamera(scene, {.at = {0, 1.5f, -4.5f}, .lookAt = {0, 1.9f, 2}, .fov = 44});
    AddModel(scene, "yard/garden", {.still = true});
    // A sun of the same vinyl as the garden's toys, not the yard's far picture of one.
    Node& sun =
        AddModel(scene, "cards/weather_sun", {.at = kSkyAt + Vec3(0, 0.2f, 0), .name = "sun", .castsShadow = false});
    sun.SetScale(kSunScale);
    WeatherController& weather = AddWeathers(scene);
    weather.Sky->SetEnabled(true);
    weather.SetEnabled(true);

    Node& canvas = AddCanvas(scene);
    auto& set = canvas.Add<CognizeWeather>();
    set.weatherCol = [&weather](int kind) { weather.CheckIfWeatherTypeIsOn(kind); };
    for (int kind = 1; kind <= WeatherController::kWeathers; ++kind) {
        Node& sky = AddWeatherSky(scene, kind);
        weather.Looks[static_cast<size_t>(kind - 1)].shown.push_back(sky);
        set.Props[static_cast<size_t>(kind - 1)] = sky.Need<CognizeProps>();
    }
    // The first weather's card shows at once, and so does its sky.
    weather.CheckIfWeatherTypeIsOn(WeatherController::kSun);
    Button& back = AddBackButton(
        canvas, "GoBack",
        [] {
            CloseOpenCard();
            ReturnToPreviousScene();
        },
        kBannerHeight);
    AnswersBackKey(back);
    set.BackButton = back.Self();
    // Either side of the weather's picture, clear of the garden and of the card.
    AddButton(canvas, "negativeCarIndex", {{84, 900}, Icons::kPrevious, kSky, 120},
              Bind(set, &CognizeWeather::negativeCarIndex));
    AddButton(canvas, "positiveCarIndex", {{636, 900}, Icons::kNext, kSky, 120},
              Bind(set, &CognizeWeather::positiveCarIndex));
    // Low and short, so that the garden under the weather shows above it.
    AddInfoCard(scene, {.at = {360, 176}, .size = {680, 330}});
}

void WireSceneCarShowroom(Node& scene) {
    Environment& light = scene.AddChild("Light").Add<Environment>();
    light.SkyTop = light.SkyHorizon = light.SkyBelow = 0xFFEBD8;
    light.SunDirection = {-0.3f, 0.9f, -0.3f};
    light.AmbientUp = 0xDCD4E4;
    light.AmbientDown = 0xD8B8A8;
    light.ShadowRadius = 3;
    light.FogAmount = 0;
    AddModel(scene, "cards/showroom", {.still = true});
    Node& lamps = AddModel(scene, "cards/showroom_lamps", {.castsShadow = false});
    auto& glow = lamps.Add<LightsShowroom>();
    glow.illuminMaterial = glow.lightsMain = lamps;
    glow.parentLights = light;
    // More cars on stands round the hall, as a showroom has, that the camera passes as it circles.
    constexpr std::array kOnShow{"Car_3A", "Car_8A", "Car_7A", "Car_6C", "Car_13A", "Car_2B"};
    for (size_t i = 0; i < kOnShow.size(); ++i) {
        const Quat round = AngleAxis(30.f + 60.f * static_cast<float>(i), kUp);
        Node& stand =
            AddModel(scene, "cards/showroom_stand", {.at = round * Vec3(0, 0, 6.4f), .scale = 0.8f, .still = true});
        AddModel(stand, std::string("Cars/") + kOnShow[i],
                 {.at = {0, 0.2f, 0}, .turn = {0, 150.f + 60.f * static_cast<float>(i), 0}, .scale = 0.42f});
    }
    Node& spawn = scene.AddChild("Turntable", {0, kPlinthTop, 0});
    Camera& camera = AddCamera(scene, {.at = {0, 2.8f, -7.4f}, .lookAt = {0, 0.55f, 0}, .fov = 40});
    auto& orbit = camera.Self().Add<OrbitCamera>();
    orbit.target = spawn.AddChild("Aim", {0, 0.25f, 0});
    orbit.distance = 7.6f;
    orbit.xSpeed = 0;

    Node& canvas = AddCanvas(scene);
    Node& card = AddCard(canvas, {.at = {360, 150}, .size = {360, 112}, .color = kCream, .radius = 40});
    card.Name = "CarNameCard";
    Label& name = AddLabel(card, "", {.size = {320, 64}, .fontSize = 44, .name = "CarName"});

    scene.AddChild("Cars").Add<VehicleList>();
    auto& showroom = scene.AddChild("Showroom").Add<Showroom>();
    showroom.spawnTransform = spawn;
    showroom.MakeCar = [name = Ref(name)](Node& at, const std::string& model) -> Node& {
        Node& car = MakeShelfThing(at, model, 1.3f, true);
        // Every car of the showroom tells about cars.
        car.Need<CognizeProps>().ItemName = "Car";
        car.SetLocalEuler({0, 200, 0});
        // Its likeness in the plinth's glossy top, upside down and without shadow or touch.
        Node& mirror = AddModel(car, model, {.name = "Reflection", .castsShadow = false});
        mirror.SetScale({1, -1, 1});
        if (name) name->Text = CarTitle(model);
        Tween::Punch(name->Self(), Vec3(0.15f), 0.35f);
        return car;
    };
    AnswersBackKey(AddBackButton(canvas, "GoToLivingRoom", Bind(showroom, &Showroom::GoToLivingRoom), kBannerHeight));
    AddButton(canvas, "negativeCarIndex", {{96, 150}, Icons::kPrevious, kSky, 132},
              Bind(showroom, &Showroom::negativeCarIndex));
    AddButton(canvas, "positiveCarIndex", {{624, 150}, Icons::kNext, kSky, 132},
              Bind(showroom, &Showroom::positiveCarIndex));
    AddInfoCard(scene);
}

} // namespace chirpo
