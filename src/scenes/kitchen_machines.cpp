/*
 * Builds the kitchen's three machines, each a station of its own with a body, a product, a
 * close-up camera, a screen and a clock. `AddMachine` does the common work and hands the parts to
 * the machine's component, which steers the play. The component's signals, from `Opened` and `Fed`
 * to `Made`, `Taken` and `Closed`, come back here as sounds, tweens and sparkles. The helpers
 * depend on their order: the ingredients must exist before the hand hint points at one, and the
 * coin label before the reward borrows it.
 */
#include "scenes/kitchen_machines.h"

#include "core/ui/hide_coin.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "rooms/kitchen/production.h"

namespace chirpo {
namespace {

constexpr float kMachineZ = -1.3f, kMachineScale = 0.4f;
/// In a machine's own space.
constexpr Vec3 kHopper{0, 0.95f, 0}, kProduct{0, 0.1f, -0.42f};
// In screen pixels, where y grows upwards, so the tray lies low on the screen.
constexpr float kTrayRow = 170;

// What tells one machine from another. The names are files under "machines/", and the lists keep
// their order in the machine, where other code relies on it: the dairy plays its first sound at
// each feeding.
struct MachineDef {
    std::string name;
    float x;
    std::string product;
    std::vector<std::string> ingredients, sounds;
    /// How far from the camera the ingredients lie.
    float reach;
};

std::string Art(const std::string& name) { return "machines/" + name; }

// "making" ends in two ways: at once by the `EndMaking` trigger, or by itself when its clip has
// played through. The trigger names must match those that the machine's code sets.
StateMachine MakingStates() {
    return {.states = {{"idle"}, {.name = "making", .tag = "Making"}},
            .transitions = {{.from = "idle", .to = "making", .when = {Trigger("StartMaking")}, .fade = 0},
                            {.from = "making", .to = "idle", .when = {Trigger("EndMaking")}, .fade = 0},
                            {.from = "making", .to = "idle", .exitTime = 1}}};
}

/// The ingredients lie far behind the machine, so a camera of their own, at the close-up, draws them over it.
void AddIngredients(Production& machine, const MachineDef& def, const Camera& lens) {
    Node& tray = lens.Self();
    // The size grows with the distance, so an ingredient looks equally large at either reach: 0.88
    // at 10, 1.32 at 15.
    const float count = static_cast<float>(def.ingredients.size()), size = def.reach * 0.088f;
    for (size_t i = 0; i < def.ingredients.size(); ++i) {
        // The row is centred on x = 360 and closes up for more than three. Two ingredients stand
        // at 255 and 465, four at 108, 276, 444 and 612.
        const Vec2 pixel(360 + (static_cast<float>(i) - (count - 1) / 2) * (count > 3 ? 168 : 210), kTrayRow);
        const Vec3 at = tray.ToLocal(lens.RayThrough(pixel).At(def.reach));
        // The tray is the camera's own node, so scaling `at` pushes the dish back along the same
        // line of sight. Scaled by the same 1.15, it stays centred behind its ingredient.
        AddModel(tray, Art("dish"), {.at = at * 1.15f, .scale = size * 1.15f, .castsShadow = false});
        Node& item = AddModel(tray, Art(def.ingredients[i]), {.at = at, .scale = size, .castsShadow = false});
        item.Add<SphereCollider>(0.55f);
        item.Pressed.Add([&machine, &item] {
            PlaySound(Sounds::kTick);
            machine.ClickAdd(&item);
        });
        machine.PropItems.push_back(item);
    }
    // After the loop, so that each dish and ingredient gets the layer. The close-up camera draws
    // nothing else.
    tray.SetLayerOfAll(LayerNamed("Ingredients"));
    machine.ItemPanel = tray;
}

// Leaves `CoinLabel` unset, since the screen that holds the label belongs to the caller, which
// must fill it in before `AddReward`.
MakingTimeSet& AddTimeKeeper(Node& station, const MachineDef& def) {
    auto& keeper = station.Add<MakingTimeSet>();
    const Panel prompt = AddPanel(station, "PromptPanel", {.size = {560, 480}, .icon = "⏰", .title = "More soon!"});
    AddIcon(prompt.card, Art(def.product), {-130, -70}, 210);
    keeper.LabelTime = AddLabel(prompt.card, "00:00", {.at = {105, -70}, .size = {260, 110}, .fontSize = 80});
    AddCloseButton(prompt, "HidePanel", Bind(keeper, &MakingTimeSet::HidePanel));
    keeper.PromptPanel = prompt.root;
    return keeper;
}

// Needs `MakingMaterialTime` and its `CoinLabel` to be set already.
void AddReward(Production& machine, Node& screen, Vec2 at) {
    Node& coin = AddIcon(screen, Icons::kCoin, at, 170).Self();
    auto& reward = coin.Add<HideCoin>();
    reward.CoinLabel = machine.MakingMaterialTime->CoinLabel;
    machine.MoveCoinPanel = coin;
    machine.Taken.Add(&reward, [&coin, &reward, at] {
        SparkleOnScreen(at);
        coin.SetLocalPosition({at, 0});
        coin.SetScale(0.2f);
        // The coin swells for 0.4 s, rests until 0.6 s, then shrinks and flies until 1.2 s. The
        // two scale tweens must not overlap, as both drive the same scale.
        Tween::Scale(coin, 1, 0.4f).With(Ease::OutBack);
        Tween::Scale(coin, 0.45f, 0.6f).Delay(0.6f);
        Tween::MoveLocal(coin, {kCoinsAt - Vec2(90, 0), 0}, 0.6f).With(Ease::InOutSine).Delay(0.6f).Then([&reward] {
            PlaySound(Sounds::kCoin);
            reward.Hide();
        });
    });
}

/// In the close-up nothing else of the room takes a touch, and the HUD makes way.
void HoldTheRoom(Production& machine, const Room& room, UIHUD& hud) {
    Camera& camera = *room.camera->cam;
    // `usual` is copied while the room is built, so the mask must have its final value by then.
    // `AddMachines` therefore narrows it before the first machine is added.
    const auto hold = [&camera, &hud, &canvas = room.canvas, usual = camera.PointerMask](bool held) {
        // The finished product stays open to touch, because the room's camera, not the close-up
        // one, takes the tap on it.
        camera.PointerMask = held ? MaskOf("Product") : usual;
        for (Node* node : {&canvas, &*hud._game_obj, &hud.Self().Child("Coins")}) node->SetActive(!held);
    };
    machine.Opened.Add([hold] {
        PlaySound(Sounds::kWhoosh);
        hold(true);
    });
    machine.Closed.Add([hold] { hold(false); });
}

// Each machine type names its panel differently, so the caller passes the member to fill. `def`
// must list at least one ingredient, as the drag hint starts from the first.
template <class Machine>
Machine& AddMachine(const Room& room, UIHUD& hud, Ref<Node> Machine::*makingPanel, const MachineDef& def) {
    // The station is unscaled and holds the close-up camera and the screen, which the body's scale
    // and its punches thus leave alone.
    Node& station = room.root.AddChild(def.name + "_station", {def.x, 0, kMachineZ});
    Node& body = AddModel(station, Art(def.name), {.scale = kMachineScale, .touchable = true});
    auto& machine = body.Add<Machine>();
    machine.MachineAni = body.Need<Animator>();
    machine.MachineAni->SetMachine(MakingStates());
    machine.AudioSet = body.Add<SoundSource>();
    for (const std::string& sound : def.sounds) machine.audios.push_back(LoadSound(Art(sound)));
    machine.CameraControll = room.camera;
    machine.CameraParent = room.camera->Self();
    // A tap on a button that lies over the machine must not open the machine as well.
    body.Clicked.Add([&machine] {
        if (!Input::IsOverWidget()) machine.ClickMachine();
    });

    // A child of the body, so it shrinks with it: 0.95 up becomes 0.38 above the floor. Its layer
    // is hidden from the room camera's touches, which pass on to the body.
    Node& hopper = body.AddChild("Hopper", kHopper);
    hopper.Add<BoxCollider>(Vec3(0.9f, 0.7f, 0.6f));
    hopper.Layer = LayerNamed("Making");
    machine.Fed.Add([&body, &hopper] {
        PlaySound(Sounds::kPop);
        Tween::Punch(body, {0.08f, -0.08f, 0.08f}, 0.4f);
        Sparkle(hopper.Position(), 0.2f);
    });

    Node& product = AddModel(body, Art(def.product), {.at = kProduct, .name = "FinishProduct"});
    product.Add<SphereCollider>(0.34f, kUp * 0.18f);
    product.Layer = LayerNamed("Product");
    product.Clicked.Add(Bind(machine, &Production::ClickFinishFood));
    machine.FinishProduct = product;
    machine.Made.Add([&product] {
        Tween::Punch(product, Vec3(0.3f), 0.6f);
        Sparkle(product.Position(), 0.25f);
    });

    Camera& lens = AddCamera(station, {.at = {0, 0.68f, -1.35f}, .lookAt = {0, 0.24f, 0}, .name = "CloseUp"});
    lens.Overlay = true;
    lens.Mask = lens.PointerMask = MaskOf("Ingredients");
    machine.LocalTrans = lens.Self();
    AddIngredients(machine, def, lens);

    Node& screen = AddCanvas(station, "MakingPanel");
    machine.*makingPanel = screen;
    AddBackButton(screen, "CameraBack", Bind(machine, &Production::CameraBack), kHudBackDrop);
    MakingTimeSet& keeper = AddTimeKeeper(station, def);
    // Set before `AddReward`, which copies this label into the flying coin.
    keeper.CoinLabel = AddPill(screen, "Wallet", Icons::kCoin, kCoinsAt, 250);
    keeper.GameCoinPanel = keeper.CoinLabel->Self().Parent();
    machine.MakingMaterialTime = keeper;

    // Worked out once, from the close-up's pose. The tap hint and the coin stay at this pixel, so
    // a camera that moves later must keep the product under it.
    const Vec2 productAt = lens.ToScreen(product.ToWorld(kUp * 0.15f));
    machine.GuideDrag =
        AddHandHint(screen, lens.ToScreen(machine.PropItems.front()->Position()), lens.ToScreen(hopper.Position()));
    // The same start and end make the hand tap on the spot instead of dragging.
    machine.GuideClick = AddHandHint(screen, productAt, productAt);
    AddReward(machine, screen, productAt);
    HoldTheRoom(machine, room, hud);
    // The drag hint is not in this list, but it is a child of the screen and so hidden along with
    // it.
    for (Node* node : {&screen, &product, &lens.Self(), &*machine.GuideClick, &*machine.MoveCoinPanel})
        node->SetActive(false);
    return machine;
}

} // namespace

// The masks come first: the room's camera must neither draw nor touch the ingredients, and its
// pointer must miss the hoppers. Each machine then remembers that narrowed mask as the usual one.
void AddMachines(const Room& room, UIHUD& hud) {
    Camera& camera = *room.camera->cam;
    camera.Mask &= ~MaskOf("Ingredients");
    camera.PointerMask &= ~(MaskOf("Ingredients") | MaskOf("Making"));

    AddMachine(room, hud, &FoodProduction::MakingFoodPanel,
               {"oven", -0.58f, "pie", {"egg", "flour"}, {"rumble", "ding", "yum"}, 10});

    auto& juicer =
        AddMachine(room, hud, &JuiceProduction::MakingJuicePanel,
                   {"juicer", 0, "juice", {"grape", "lemon", "watermelon"}, {"chop", "whirr", "pour", "yum"}, 15});
    juicer.MeshMaterial = juicer.Self();
    // In the order of the ingredients: purple for grape, yellow for lemon, red for watermelon.
    juicer.JuiceColor = {0xA55CF0, 0xFFE03D, 0xFF5468};

    auto& dairy = AddMachine(room, hud, &MilkProduction::MakingMilkPanel,
                             {"dairy", 0.58f, "milk", {"grass", "hay", "clover", "corn"}, {"moo", "churn", "yum"}, 15});
    dairy.Fed.Add([&dairy] { dairy.AudioSet->PlayOneShot(dairy.audios.front()); });
    // Nearer along the line of sight to the bottle, which so stays under the hint.
    Node& nearer = dairy.Self().Parent()->AddChild("MilkCloseUp");
    // The same point of the bottle that `AddMachine` aims the hint at. With the rotation kept, a
    // fifth of the way towards it leaves it at the same pixel.
    nearer.SetPosition(Lerp(dairy.LocalTrans->Position(), dairy.FinishProduct->ToWorld(kUp * 0.15f), 0.2f));
    nearer.SetRotation(dairy.LocalTrans->Rotation());
    dairy.LocalTrans2 = nearer;
}

} // namespace chirpo
