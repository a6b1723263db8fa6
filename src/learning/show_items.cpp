/*
 * Shows a folder of models through six slots, with carIndex as the one cursor that paging moves.
 * Opening a set fills the slots from its start, and each later page empties them and walks the
 * cursor on, wrapping at the ends. The round must be set before OnCreate, which hooks the clearing
 * up to its signals.
 */
#include "learning/show_items.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "learning/ui_cognize_info.h"
#include "platform/prefs.h"

namespace chirpo {
namespace {

constexpr const char* kDefaultPrevious = "SceneLivingRoom";

} // namespace

void CloseOpenCard() {
    UICognizeInfo* card = UICognizeInfo::Instance();
    if (card && card->IsShown()) card->StopSpeak();
}

void ShowItems::OnCreate() {
    round->ToMenu.Add(this, [this] {
        CloseOpenCard();
        ClearSlots();
        // With the list empty, a page change made from the menu finds nothing to place.
        Items.clear();
    });
    round->Leaving.Add(this, &CloseOpenCard);
}

void ShowItems::LoadItems(const std::string& path) {
    round->Play();
    Items = Assets::List(path);
    if (Items.empty()) Log::Warn("The picture set {} holds no models", path);
    ClearSlots();
    const int count = std::min<int>(kSlots, static_cast<int>(Items.size()));
    for (int slot = 0; slot < count; ++slot) Place(slot, slot);
    carIndex = std::max(0, count - 1);
}

void ShowItems::ClearSlots() {
    for (Ref<Node>& item : CurrentItems) {
        if (item) item->DestroyNow();
        item = nullptr;
    }
}

void ShowItems::Place(int slot, int model) {
    if (!spawnTransform[slot] || !MakeItem) return;
    CurrentItems[slot] = MakeItem(*spawnTransform[slot], Items[model]);
}

void ShowItems::Page(int step) {
    CloseOpenCard();
    ClearSlots();
    const int count = static_cast<int>(Items.size());
    if (count == 0) return;
    for (int slot = 0; slot < kSlots; ++slot) {
        // Adding count keeps the index from going negative. With ten models the first page ends at
        // 5, so stepping forward shows 6, 7, 8, 9, 0, 1; sets smaller than six repeat models.
        carIndex = ((carIndex + step) % count + count) % count;
        Place(slot, carIndex);
    }
}

void ShowItems::positiveCarIndex() { Page(1); }
void ShowItems::negativeCarIndex() { Page(-1); }

void ShowItems::BackToSelect() { round->Menu(); }

void ShowItems::GotToSmallGames() { Scenes::Load("SmallGamesScene"); }

void ShowItems::BackToPrevious() { round->Leave(); }

std::string PreviousScene() {
    const std::string previous = Prefs::GetString("PreviousScene");
    return Scenes::Exists(previous) ? previous : kDefaultPrevious;
}

} // namespace chirpo
