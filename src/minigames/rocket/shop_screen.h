#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/rocket/shop.h"
#include "minigames/rocket/state_machine.h"

/// The upgrade shop on the screen: the rocket on show, which changes when a part is bought or worn, and the tabs of
/// the nine parts. Also the parts of any rocket, which show only while worn.
namespace chirpo::Rocket {

/// The rocket's model, named `name`: each of its upgrade parts shows only while its item is worn.
Node& AddRocketModel(Node& parent, const std::string& name);

/// Shows its node only while its item is worn, as the node starts.
class ShowFromInventory : public Component {
public:
    std::string itemName;

private:
    void OnStart() override;
};

/// The rocket on show. "CHANGE" (bought) and "EQUIP" (worn again) play a change effect of 2 or 0.5 seconds, then
/// make the rocket anew, wearing what is worn now. A trigger during a change is ignored.
class ShipUpdater : public Component {
public:
    Ref<Node> displayed;
    /// Makes the rocket on show under the given parent.
    std::function<Node&(Node& parent)> rocketTemplate;
    /// The change effect, for its seconds; and the effect as the new rocket appears.
    std::function<void(float seconds)> changeEffect;
    std::function<void()> finalEffect;
    float timer = 0;
    StateMachine stateMachine;

    void Trigger(const std::string& trigger) { stateMachine.ProcessTriggerEvent(trigger); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void Changing(float seconds);
    void Remake();
};

/// One part's tab: its picture, name and words, the price line, and a lock with the height it needs.
class QSShopTabFiller : public Component {
public:
    const ProductItem* product = nullptr;
    Ref<Label> title, description, price, reach;
    Ref<Image> image, lock;
    /// The buy button's face and lip, coloured by what a press would do.
    Ref<Image> face, lip;
    Ref<Node> coinIcon;
    /// Told how each press on the buy button ended; not told of a press on a locked tab.
    std::function<void(Purchase)> purchased;

    void Buy();

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowPrice();

    float best = 0;
};

} // namespace chirpo::Rocket
