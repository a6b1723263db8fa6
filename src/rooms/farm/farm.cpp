/*
 * Keeps the farm's fields, experience and chosen seed, and plants in the field that is tapped.
 * Experience and the number of open fields live in the preferences; ReadStore copies them in, and
 * ShowLocksAndExp brings the locks and the bar into line. Fields open in list order, so that one
 * number is enough to restore them.
 */
#include "rooms/farm/farm.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/scene/scenes.h"

namespace chirpo {
namespace {

constexpr float kFullBarSeconds = 10, kOpeningSeconds = 2;

void PutOn(FarmField& field, Node& thing) {
    thing.SetParent(&field.Self(), false);
    // Follows the change of parent, since a zero local position means the field's own origin only
    // from then on.
    thing.SetLocalPosition({});
    thing.SetActive(true);
}

} // namespace

void Farm::OnCreate() {
    uifarm = Find<UIFarm>();
    audiosource = Self().Need<SoundSource>();
    for (FarmField* field : Self().AllInChildren<FarmField>()) farmfieid.push_back(field);
    ReadStore();
}

void Farm::OnStart() {
    PlaceSign();
    // Sets the bar directly, so that the fill started by the next call has no distance to cover.
    uiprogress->SetFill(CurrentExp / kMaxExp);
    ShowLocksAndExp();
    SeedChosen.Raise(CurrentPlantTag);
}

void Farm::ReadStore() {
    CurrentExp = PlayerPrefsKey::GetFameExpNum();
    int index = 0;
    // A stored 3 opens the fields at 0, 1 and 2.
    for (const auto& field : farmfieid) field->FieldIsUnLock = index++ < PlayerPrefsKey::GetFameFieldUnLockNum();
}

FarmField* Farm::FirstLockedField() const {
    for (const auto& field : farmfieid)
        if (!field->FieldIsUnLock) return field.Get();
    return nullptr;
}

bool Farm::IsBare() const {
    return std::ranges::none_of(farmfieid, [](const auto& field) { return field->FieldIsUse; });
}

void Farm::PlaceSign() {
    if (FarmField* next = FirstLockedField()) PutOn(*next, *nextfarmfieldsige);
    else nextfarmfieldsige->SetActive(false);
}

void Farm::ShowLocksAndExp() {
    ChangeCurrentExp(CurrentExp, true);
    for (const auto& field : farmfieid) field->obj_lock->SetActive(!field->FieldIsUnLock);
}

void Farm::ChangeCurrentExp(float num, bool is_value) {
    // A gain stops at the maximum: 90 + 40 gives 100. A plain value is taken as it is, and only
    // the bar clamps it.
    CurrentExp = is_value ? num : Clamp(CurrentExp + num, 0, kMaxExp);
    if (!is_value) PlayerPrefsKey::SetFameExpNum(CurrentExp);

    // Two fills running together would both set the bar.
    if (filling_) filling_->Kill();
    const float from = uiprogress->Fill(), to = Clamp01(CurrentExp / kMaxExp);
    // The time grows with the distance: from 0.9 to 0.5 takes 4 seconds.
    filling_ = Tween::Custom(uiprogress->Self(), std::abs(to - from) * kFullBarSeconds,
                             [bar = uiprogress, from, to](float t) { bar->SetFill(Lerp(from, to, t)); });
}

void Farm::SetCurrentPlantTag(int tag) {
    CurrentPlantTag = KnownKind(tag);
    SeedChosen.Raise(CurrentPlantTag);
}

void Farm::CleanCurrentFarmField() {
    if (currentfarmfield) currentfarmfield->Deselect();
    currentfarmfield = nullptr;
}

void Farm::SetCurrentFarmField(FarmField* field) {
    // Done before the lock is checked, so tapping a locked field leaves none selected.
    CleanCurrentFarmField();
    if (!field->FieldIsUnLock) {
        audiosource->PlayOneShot(clipunselectfield);
        Tween::Punch(*field->obj_lock, {0.05f, -0.2f, 0.05f}, 0.4f);
        return;
    }
    audiosource->PlayOneShot(clipselectfield);
    currentfarmfield = field;
    field->Select();

    // Only a sale earns experience, so a bare farm can always be planted.
    if (!field->FieldIsUse && (CurrentExp >= kPlantingCost || IsBare()))
        field->FieldToFarming(CurrentPlantTag, uiplant[CurrentPlantTag]->Position());
    if (CurrentExp < kPlantingCost) uifarm->WarnOfGrowing();
}

void Farm::OpenNewField() {
    FarmField* field = FirstLockedField();
    if (!field) return;
    const float exp = PlayerPrefsKey::GetFameExpNum();
    if (exp < kOpeningCost) return uifarm->WarnOfOpening();

    PlayerPrefsKey::SetFameFieldUnLockNum();
    PlayerPrefsKey::SetFameExpNum(exp - kOpeningCost);
    // Changes the flags that FirstLockedField goes by, which is why the field was fetched
    // beforehand and the sign is placed afterwards.
    ReadStore();
    audiosource->PlayOneShot(newfield);
    PutOn(*field, *openfarmfield);
    Tween::Scale(*field->obj_lock, 0.01f, kOpeningSeconds).With(Ease::InCubic);
    PlaceSign();
    // The lock is hidden and the bar falls only once the lock has shrunk; hiding it sooner would
    // cut that short.
    After("Opened", kOpeningSeconds, [this] {
        openfarmfield->SetActive(false);
        ShowLocksAndExp();
    });
}

Farm::Stages& Farm::StagesOf(int tag) {
    // The order here gives each kind its number, from 0 for beets to 8 for yellow, and uiplant has
    // to follow it.
    const std::array lists{&plantbeets,       &plantcorn,     &plantwheat,      &plantflowerorange, &plantflowepink,
                           &plantflowepurple, &plantflowered, &plantflowewhite, &plantfloweyellow};
    return *lists[KnownKind(tag)];
}

// A stage out of range gives the nearest one, so anything past ripe stays ripe.
const std::string& Farm::GetPlant(int tag, int type) { return StagesOf(tag)[std::clamp(type, 0, FarmField::kRipe)]; }

} // namespace chirpo
