/*
 * Carries a kitchen machine through its servings. ClickMachine opens it and flies the camera in,
 * OnFrame drags the chosen ingredient, and the last one dropped starts the animation, whose events
 * lead to Serve. Taking the product goes through HideMoveCoin to another serving or to CameraBack.
 * FirstMove is false from the opening until the flight back has ended, and last_, shared by the
 * machines, keeps a second one from opening meanwhile.
 */
#include "rooms/kitchen/production.h"

#include "core/util/ui_mask_event.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace chirpo {
namespace {

constexpr float kRayLength = 200, kCoinSeconds = 2;

} // namespace

void Production::OnCreate() {
    // The names must match the clip's events letter for letter, "StartMaing" included. The
    // handlers are virtual, so a derived machine's override runs.
    Handle("StartMaing", &Production::StartMaing);
    Handle("MakingLoop", &Production::MakingLoop);
    Handle("MakingEndBefore", &Production::MakingEndBefore);
    Handle("MakingEnd", &Production::MakingEnd);
    Handle("ShowFinish", &Production::ShowFinish);
}

void Production::ClickMachine() {
    if (UIMaskEvent::IsFurnitureUIShow || UIMaskEvent::IsCognizeUIShow) return;
    // Refusing taps until the last flight back has ended keeps a midway camera pose from being
    // saved below as the default.
    if (last_ && !last_->FirstMove) return;
    Refill();
    if (Stock() <= 0) return MakingMaterialTime->ShowPanel(kind_);

    last_ = this;
    FirstMove = false;
    UIMaskEvent::SetCognizeState(false);
    MakingMaterialTime->ShowCoin(true);
    for (Node* shown : {&MakingPanel(), &*ItemPanel, &*GuideDrag}) shown->SetActive(true);
    // SendItemsHome pairs homes with PropItems by index, so the list is rebuilt in the same order.
    DragItemsPos.clear();
    for (const Ref<Node>& item : PropItems) {
        item->SetActive(true);
        DragItemsPos.push_back(item->Position());
    }
    CameraControll->StopCameraMove(true);
    defaultCameraPos = Camera::Main()->Self().Position();
    defaultCameraRot = Camera::Main()->Self().Rotation();
    FlyTo(*LocalTrans);
    Opened.Raise();
}

Tween& Production::FlyTo(Vec3 position, Quat rotation) {
    Tween::KillAll(*CameraParent);
    Tween::Move(*CameraParent, position, CameraMoveTime).With(Ease::InOutSine);
    return Tween::RotateLocal(*CameraParent, ToEuler(rotation), CameraMoveTime).With(Ease::InOutSine);
}

void Production::ClickAdd(Node* obj) {
    GuideDrag->SetActive(false);
    IsAdding = true;
    target = obj;
}

void Production::OnFrame() {
    if (FirstMove || !target || Stock() <= 0) return;
    const std::vector<Touch> touches = Input::Touches();
    if (IsAdding && !touches.empty()) Drag();
    if (!touches.empty() && touches.front().IsDown()) return;
    // Reached once no finger is down, whether or not the ingredient went in.
    target = nullptr;
    SendItemsHome();
}

void Production::Drag() {
    const Ray ray = Camera::Main()->RayThrough(Input::Pointer());
    // While the ray misses the layer, the ingredient floats on it at the distance reach_.
    if (!Raycast(ray, kRayLength, MaskOf("Making"))) return target->SetPosition(ray.At(reach_));
    IsAdding = false;
    target->SetActive(false);
    Fed.Raise();
    if (++Step == ingredients_) StartMaking();
}

void Production::SendItemsHome() {
    for (size_t i = 0; i < DragItemsPos.size(); ++i) PropItems[i]->SetPosition(DragItemsPos[i]);
}

void Production::Play(size_t clip, float volume, bool loop) {
    AudioSet->Volume = volume;
    AudioSet->Loop = loop;
    AudioSet->Play(audios.at(clip));
}

void Production::Serve() {
    // Stock is charged as the product appears, so closing the machine earlier costs no serving.
    MakingMaterialTime->AddFoodNumber(kind_, -1);
    Step = 0;
    FinishProduct->SetActive(true);
    Made.Raise();
}

void Production::MakingEnd() {
    Serve();
    GuideClick->SetActive(true);
}

void Production::ClickFinishFood() {
    FinishProduct->SetActive(false);
    MoveCoinPanel->SetActive(true);
    // FoodProduction shows its guide a second late; without this it could appear after the product
    // is taken.
    CancelTimer("GuideClick");
    GuideClick->SetActive(false);
    Play(audios.size() - 1, 1, false);
    After("HideMoveCoin", kCoinSeconds, &Production::HideMoveCoin);
    Taken.Raise();
}

void Production::HideMoveCoin() {
    for (const Ref<Node>& item : PropItems) item->SetActive(true);
    SendItemsHome();
    // Only FoodProduction overrides Refill; for the others an empty stock closes the machine.
    if (Stock() <= 0) Refill();
    if (Stock() > 0) return NextServing();
    CameraBack();
    MakingMaterialTime->ShowPanel(kind_);
}

void Production::CameraBack() {
    UIMaskEvent::SetCognizeState(true);
    AudioSet->Stop();
    Step = 0;
    target = nullptr;
    // Drops a pending HideMoveCoin, which could start another serving on a closed machine.
    CancelTimers();
    MachineAni->ResetTrigger("StartMaking");
    if (MachineAni->Next().tag == "Making") MachineAni->SetTrigger("EndMaking");
    SendItemsHome();
    for (Node* hidden : {&*FinishProduct, &*MoveCoinPanel, &*ItemPanel, &*GuideClick, &MakingPanel()})
        hidden->SetActive(false);
    MakingMaterialTime->ShowCoin(false);
    CameraControll->StopCameraMove(false);
    FlyTo(defaultCameraPos, defaultCameraRot).Then([this] { BackEnd(); });
    Closed.Raise();
}

void FoodProduction::MakingEnd() {
    Serve();
    After("GuideClick", 1, [this] { GuideClick->SetActive(true); });
}

void JuiceProduction::ClickAdd(Node* obj) {
    Production::ClickAdd(obj);
    constexpr std::array kFruits{"grape", "lemon", "watermelon"};
    // Names match in part and share their index with JuiceColor, so "lemon2" takes colour 1. A
    // name without a fruit in it keeps the old tint.
    for (size_t i = 0; i < kFruits.size(); ++i)
        if (obj->Name.find(kFruits[i]) != std::string::npos) return Tint(*MeshMaterial, JuiceColor[i], "Juice");
}

void JuiceProduction::StartMaking() {
    ItemPanel->SetActive(false);
    Production::StartMaking();
}

void MilkProduction::MakingEndBefore() {
    // The clip goes on, only quieter and without its loop, until MakingEnd stops it.
    AudioSet->Volume = 0.3f;
    AudioSet->Loop = false;
}

void MilkProduction::MakingEnd() {
    AudioSet->Stop();
    Production::MakingEnd();
}

} // namespace chirpo
