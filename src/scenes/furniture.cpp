/*
 * Builds furniture pieces that can be swapped by tapping, and the panel in which a replacement is
 * picked. AddFurniture makes a piece whose tap runs a ReplacFurnitureReaction filled with one data
 * record per variant, plus a factory for its floating button. AddFurniturePicker makes the canvas
 * for those buttons and a UIFurnitureInfo with its panel. PickerLook sits on that panel and turns
 * the picker's signals into pictures, dots, sounds and sparkles, reading the current piece through
 * the picker's replacefurniture.
 */
#include "scenes/furniture.h"

#include "core/interaction/interactable.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/widgets.h"
#include "platform/desktop.h"
#include "scenes/rooms.h"

namespace chirpo {
namespace {

/// Over the room's screen and under the panel that offers coins.
constexpr int kPickerOrder = kPanelOrder - 1;
// This many dots are made once and reused for each piece; those past a piece's variant count are
// hidden.
constexpr int kMostDots = 5;

/// The picker's picture, dots, sparkles and sounds.
class PickerLook : public Component {
public:
    // AddFurniturePicker fills these three after construction. They must be set before the panel
    // is first enabled or a preview is raised, as both handlers dereference them.
    Ref<Node> Tray;
    Ref<Image> Picture;
    std::vector<Ref<Image>> Dots;

    explicit PickerLook(UIFurnitureInfo& picker) : picker_(picker) {
        picker.Previewed.Add(this, &PickerLook::OnPreviewed);
        picker.Gained.Add(this, [this] { Cheer(Sounds::kSparkle); });
        picker.Selected.Add(this, [this] { Cheer(Sounds::kRight); });
        picker.NoVideo.Add(this, &PickerLook::OnNoVideo);
    }

private:
    void OnEnable() override {
        // A slide still running from an earlier opening would fight the new one, so it is stopped
        // before the tray goes back to its start. The new slide is unscaled, so it doesn't depend
        // on the game's time scale.
        Tween::KillAll(*Tray);
        Tray->SetLocalPosition({360, -60, 0});
        Tween::MoveLocal(*Tray, {360, 144, 0}, 0.3f).With(Ease::OutBack).Unscaled();
    }

    void OnPreviewed() {
        // The pop rises in pitch along the row: variant 0 plays at 1, variant 3 at 1.36.
        PlaySound(Sounds::kPop, 0.8f, 1 + 0.12f * static_cast<float>(picker_->current_tag));
        Picture->Show(picker_->Current()->picture);
        Tween::Punch(Picture->Self(), Vec3(0.2f), 0.4f);
        Tween::Punch(*picker_->replacefurniture->replacefurnitureparent, {0.08f, -0.12f, 0}, 0.45f);
        const int count = std::min<int>(kMostDots, picker_->replacefurniture->furnituredatas.size());
        // The loop covers all five dots rather than count, so that dots left over from a piece
        // with more variants are switched off. With three variants, dots 0 to 2 are spread over
        // one row of three cells and dots 3 and 4 are hidden.
        for (int i = 0; i < kMostDots; ++i) {
            Dots[i]->Self().SetActive(i < count);
            Dots[i]->Self().SetLocalPosition({GridCell(i, count, count, {30, 0}), 0});
            Dots[i]->Tint = i == picker_->current_tag ? kCoral : kTrack;
        }
    }

    void Cheer(const char* sound) {
        PlaySound(sound);
        // Half a unit towards the camera from the piece's middle, so the sparkles appear in front
        // of it and not inside it.
        Sparkle(picker_->replacefurniture->Middle() - kForward * 0.5f);
    }

    void OnNoVideo() {
        PlaySound(Sounds::kWrong);
        Tween::Shake(*picker_->buttonvideo, {12, 0, 0}, 0.4f);
        Desktop::Toasted.Raise({"No video right now", "icons/no_video"});
    }

    Ref<UIFurnitureInfo> picker_;
};

// Makes one of two kinds of record. Without a shared model, each variant is a model of its own
// under the piece, and the choice is made by showing one of them. With a shared model, a variant
// is just a texture for it.
std::shared_ptr<FurnitureData> MakeVariant(Node& piece, const PieceDef& def, const VariantDef& variant) {
    if (def.model.empty()) {
        auto data = std::make_shared<FurnitureModelData>();
        data->furniture_object = AddModel(piece, variant.art, {.castsShadow = def.castsShadow});
        // Compares addresses, not contents, so variant must be a reference into def.variants; a
        // copy would never match and no model would start visible.
        data->furniture_object->SetActive(&variant == &def.variants.front());
        return data;
    }
    auto data = std::make_shared<FurnitureMetialData>();
    data->furniture_material.texture = LoadTexture(variant.art);
    return data;
}

// Used as the reaction's button factory. The UIFurnitureButton is added to the button's own node
// and is also the listener of its click.
Node& AddFloatingButton(Node& parent, const std::string& piece) {
    Button& button = AddButton(parent, "ButtonClick:" + piece, {.icon = "🖌", .color = kSun, .size = 96});
    button.Clicked.Add(&button.Self().Add<UIFurnitureButton>(), &UIFurnitureButton::ButtonClick);
    return button.Self();
}

} // namespace

UIFurnitureButtonCollection& AddFurniturePicker(Node& scene) {
    auto& buttons = AddCanvas(scene, "FurnitureButtons", kScreenOrder).Add<UIFurnitureButtonCollection>();
    Node& root = scene.AddChild("FurniturePicker");
    auto& picker = root.Add<UIFurnitureInfo>();
    buttons.uifurnitureinfo = picker;

    Node& panel = AddCanvas(root, "Panel", kPickerOrder);
    // Switched off before PickerLook is added, because its OnEnable needs the Tray that is
    // assigned further down.
    panel.SetActive(false);
    picker.panelfurniture = panel;
    // Back goes to the button collection, not to the picker.
    picker.backbutton = AddBackButton(panel, "HideFurnitureButton",
                                      Bind(buttons, &UIFurnitureButtonCollection::HideFurnitureButton), kHudBackDrop)
                            .Self();
    auto& look = panel.Add<PickerLook>(picker);

    Node& tray = AddCard(panel, {{}, {600, 250}, kCream, 56, Color(0xFFECC4), 0, "Tray"});
    look.Tray = tray;
    AddBox(tray, {{-128, 14}, {190, 176}, kSky.Lighter(0.75f), 36, kSky.Lighter(0.5f)});
    look.Picture = AddIcon(tray, "", {-128, 14}, 172);
    Node& dots = AddGroup(tray, "Dots", {-128, -96});
    // The dots get no positions here; OnPreviewed lays them out once the number of variants is
    // known.
    for (int i = 0; i < kMostDots; ++i) look.Dots.push_back(AddBox(dots, {.size = {18, 18}}));
    picker.label_name = AddLabel(tray, "", {.at = {108, 66}, .size = {236, 52}, .name = "FurnitureName"});

    AddButton(tray, "ButtonLeft", {.at = {-292, 0}, .icon = Icons::kPrevious},
              Bind(picker, &UIFurnitureInfo::ButtonLeft));
    AddButton(tray, "ButtonRight", {.at = {292, 0}, .icon = Icons::kNext}, Bind(picker, &UIFurnitureInfo::ButtonRight));
    // The three offers share one place and size on the tray, so they are alternatives: two shown
    // together would cover each other.
    const auto offer = [&](const char* name, const char* icon, Color color, const char* text, auto action) -> Node& {
        const ButtonDef def{.at = {104, -36}, .icon = icon, .color = color, .size = 116, .width = 230, .text = text};
        return AddButton(tray, name, def, Bind(picker, action)).Self();
    };
    picker.buttonselect = offer("ButtonOk", Icons::kYes, kGrass, "", &UIFurnitureInfo::ButtonOk);
    picker.buttonbuy = offer("ButtonBuy", Icons::kCoin, kCoral, "0", &UIFurnitureInfo::ButtonBuy);
    picker.buttonvideo = offer("ButtonVideo", Icons::kVideo, kGrape, "Ad", &UIFurnitureInfo::ButtonVideo);
    return buttons;
}

// The tap goes from the node's Clicked to Interactable, which holds the new list as its default.
// The list is returned empty, and the caller appends the reactions.
ReactionCollection& MakeInteractable(Node& thing) {
    auto& interactable = thing.Add<Interactable>();
    interactable.defaultReactionCollection = thing.Add<ReactionCollection>();
    thing.Clicked.Add(&interactable, &Interactable::Interact);
    return *interactable.defaultReactionCollection;
}

Node& AddFurniture(Node& room, const PieceDef& def) {
    Node& piece = room.AddChild(def.name, def.at);
    piece.SetLocalEuler({0, def.yaw, 0});
    piece.Add<BoxCollider>(def.touch.Size(), def.touch.Centre());
    // A piece with a shared model gets it once here; otherwise MakeVariant adds the models.
    if (!def.model.empty()) AddModel(piece, def.model, {.castsShadow = def.castsShadow});

    auto& replace = MakeInteractable(piece).Add<ReplacFurnitureReaction>();
    replace.replacefurnitureparent = piece;
    replace.middle = def.button;
    // std::bind keeps its own copy of the name, so the factory stays valid after def is gone. The
    // placeholder is the parent node given when the button is made.
    replace.uifurniturebutton_source = std::bind(AddFloatingButton, std::placeholders::_1, def.name);
    for (const VariantDef& variant : def.variants) {
        FurnitureData& data = *replace.furnituredatas.emplace_back(MakeVariant(piece, def, variant));
        data.furniture_name = variant.name;
        data.room_name = def.room;
        data.picture = variant.art;
        // The record is already in the list here, so the size is 1 for the first variant alone,
        // the same one that MakeVariant leaves visible.
        data.furniture_is_slelect = replace.furnituredatas.size() == 1;
        data.furniture_is_video = variant.price == VariantDef::kVideo;
        // The video marker is -1 and must not pass for a price: kVideo gives a price of 0 with the
        // video flag set, while 50 stays 50 with the flag clear.
        data.furniture_price = std::max(variant.price, 0);
    }
    return piece;
}

} // namespace chirpo
