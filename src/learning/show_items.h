#pragma once

#include "engine/base/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/round.h"

#include <functional>

namespace chirpo {

/// Picture sets: the child picks a set, then pages through its models six at a time and taps them to learn their
/// names. Each page change closes an open card first. Its round's menu is the choice of sets and its play the paging
/// through one; the back buttons answer the back key themselves.
///
///     auto& sets = scene.Add<ShowItems>();
///     sets.MakeItem = [](Node& slot, const std::string& model) -> Node& { return AddModel(slot, model); };
///     button.Clicked.Add(Bind(sets, &ShowItems::LoadItems, std::string("cards/Food")));
class ShowItems : public Component {
public:
    static constexpr int kSlots = 6;

    /// The models of the chosen set, as asset names.
    std::vector<std::string> Items;
    std::array<Ref<Node>, kSlots> CurrentItems;
    /// The model placed last.
    int carIndex = 0;
    /// Where the six stand.
    std::array<Ref<Node>, kSlots> spawnTransform;
    Ref<Round> round;
    /// The round's menu and play panels; the back button to the sets lies on the second.
    Ref<Node> ItemSelectPanel, SelectButtonPanel, BackButton;
    /// Builds one model, with its `CognizeProps`, as a child of a slot.
    std::function<Node&(Node& slot, const std::string& model)> MakeItem;

    /// Opens the set in a folder of models.
    void LoadItems(const std::string& path);
    void positiveCarIndex();
    void negativeCarIndex();
    void BackToSelect();
    void GotToSmallGames();
    void BackToPrevious();

private:
    void OnCreate() override;

    void ClearSlots();
    void Place(int slot, int model);
    /// Each slot in turn steps `carIndex` by `step` and takes that model.
    void Page(int step);
};

/// A list of the everyday models, under "Daily" whatever the path it is given; nothing reads it yet.
class ItemsList : public Component {
public:
    std::vector<std::string> Items;

    void LoadItems(const std::string&) { Items = Assets::List("Daily"); }
};

/// What a page change does first: closes the scene's card if it is open.
void CloseOpenCard();
/// The scene that opened the picture cards, stored as "PreviousScene"; the living room if none, or no scene, is.
std::string PreviousScene();

} // namespace chirpo
