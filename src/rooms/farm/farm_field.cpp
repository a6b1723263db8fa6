/*
 * Takes one bed from seed to sale, with timers carrying it from step to step. PlacePlant is the
 * hub: it shows the model for the current stage and, until the plant is ripe, starts the wait for
 * a need. Answering that need through Serve raises the stage and comes back to PlacePlant.
 * Progress is stored under the node's name, and OnStart rebuilds the bed from it.
 */
#include "rooms/farm/farm_field.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "rooms/farm/farm.h"

namespace chirpo {
namespace {

constexpr float kSowingSeconds = 0.6f, kNeedDelay = 3, kToolSeconds = 2, kEffectSeconds = 1, kSaleSeconds = 2;

void PopUp(Node& node) {
    node.SetActive(true);
    Tween::Punch(node, {-0.25f, 0.35f, -0.25f}, 0.6f);
}

} // namespace

void FarmField::OnCreate() {
    farm = Self().GetInParents<Farm>();
    audiosource = Self().Need<SoundSource>();
}

void FarmField::OnStart() {
    Deselect();
    FieldIsUse = PlayerPrefsKey::GetFameIsUse(Self().Name);
    if (!FieldIsUse) return;
    CurrentPlantTag = Farm::KnownKind(PlayerPrefsKey::GetFameTagNum(Self().Name));
    // A stored stage outside 0..3 is pulled into range, so a stored 7 comes back as ripe.
    CurrentPlantType = std::clamp(PlayerPrefsKey::GetFameTypeNum(Self().Name), 0, kRipe);
    PlacePlant();
}

void FarmField::Select() {
    // A plant being sold keeps its tweens, which are shrinking it away. Otherwise a pop-up cut
    // short would leave an odd scale, hence the reset to 1 before the hop.
    if (currenttypeobj && !is_sell) {
        Tween::KillAll(*currenttypeobj);
        currenttypeobj->SetScale(1);
        Tween::Jump(*currenttypeobj, plant_start_pos, 0.2f, 1, 0.4f);
    }
    Tint(*select_field, select_field_materal[0], "Frame");
    if (CanBeSold()) PopUp(*objsell);
}

void FarmField::Deselect() {
    Tint(*select_field, select_field_materal[1], "Frame");
    objsell->SetActive(false);
}

void FarmField::FieldToFarming(int tag, Vec3 start) {
    FieldIsUse = true;
    CurrentPlantTag = tag;
    CurrentPlantType = 0;
    // Stored before the seed lands, so a bed left during the 0.6 second flight comes back sown.
    PlayerPrefsKey::SetFameIsUse(Self().Name, 1);
    PlayerPrefsKey::SetFameTagNum(Self().Name, tag);
    PlayerPrefsKey::SetFameTypeNum(Self().Name, 0);
    audiosource->PlayOneShot(clipseed);
    farm->ChangeCurrentExp(-Farm::kPlantingCost, false);
    Sown.Raise();

    const Vec3 bed = Camera::Main()->ToScreen(Self().Position() + kUp * 0.3f);
    seed->SetPosition(start);
    seed->SetActive(true);
    Tween::Jump(*seed, {bed.x, bed.y, 0}, 160, 1, kSowingSeconds);
    After("Sown", kSowingSeconds, [this] {
        seed->SetActive(false);
        PlacePlant();
    });
}

void FarmField::PlacePlant() {
    if (currenttypeobj) currenttypeobj->DestroyNow();
    currenttypeobj = AddModel(Self(), farm->GetPlant(CurrentPlantTag, CurrentPlantType), {.name = "Plant"});
    plant_start_pos = currenttypeobj->Position();
    PopUp(*currenttypeobj);
    effect_ripe->SetActive(CurrentPlantType == kRipe);
    if (CurrentPlantType < kRipe) After("Need", kNeedDelay, &FarmField::AskForSomething);
}

void FarmField::AskForSomething() {
    const std::array markers{objwater, objfertilization, objinsecticide, objsunlight};
    PopUp(*Random.Pick(markers));
}

Routine FarmField::Serve(Ref<Node> marker, Ref<Node> tool, SoundPtr sound) {
    // The visible marker permits one serving. Hiding it at once makes further taps return here
    // during the four seconds (2 + 1 + 1) that follow.
    if (!marker->IsActiveSelf()) co_return;
    marker->SetActive(false);
    tool->SetActive(true);
    audiosource->PlayOneShot(sound);
    co_await Wait(kToolSeconds);

    tool->SetActive(false);
    audiosource->PlayOneShot(planeuopgrade);
    effect_upgrade1->SetActive(true);
    co_await Wait(kEffectSeconds);

    effect_upgrade1->SetActive(false);
    effect_upgrade2->SetActive(true);
    co_await Wait(kEffectSeconds);

    effect_upgrade2->SetActive(false);
    // The third serving takes the stage from 2 to 3, kRipe. The stage is stored only here, so a
    // serving cut short leaves the old one to resume from.
    PlayerPrefsKey::SetFameTypeNum(Self().Name, ++CurrentPlantType);
    PlacePlant();
}

void FarmField::SellThePlant() {
    if (!CanBeSold()) return;
    objsell->SetActive(false);
    effect_ripe->SetActive(false);
    is_sell = true;
    sell->SetActive(true);
    audiosource->PlayOneShot(clipsell);
    Tween::KillAll(*currenttypeobj);
    Tween::Jump(*currenttypeobj, plant_start_pos + kUp * 0.5f, 1.1f, 1, 0.9f);
    // Shrinking takes 1.1 of the sale's 2 seconds, so the model is already tiny when FinishSale
    // destroys it.
    Tween::Scale(*currenttypeobj, 0.01f, 1.1f).With(Ease::InCubic);
    After("Sold", kSaleSeconds, &FarmField::FinishSale);
}

void FarmField::FinishSale() {
    // Reward and stored state wait until now, so a sale cut short leaves a ripe plant in store.
    is_sell = FieldIsUse = false;
    farm->ChangeCurrentExp(Farm::kSaleReward, false);
    PlayerPrefsKey::SetFameIsUse(Self().Name, 0);
    PlayerPrefsKey::SetFameFieldPlantNum(CurrentPlantTag, 1);
    sell->SetActive(false);
    for (const auto& coin : coins) PopUp(*coin);
    currenttypeobj->DestroyNow();
}

void FarmField::ClickCoin(Node* obj) {
    PlayerPrefsKey::AddGameCoins(1);
    audiosource->PlayOneShot(audio_coin);
    obj->SetActive(false);
    // Effects play while active, so switching this off and on restarts one still running for an
    // earlier coin.
    clickcoineffect->SetActive(false);
    clickcoineffect->SetPosition(obj->Position() + kUp * 0.1f);
    clickcoineffect->SetActive(true);
}

} // namespace chirpo
