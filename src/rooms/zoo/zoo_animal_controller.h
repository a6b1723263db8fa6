#pragma once

#include "engine/ui/label.h"
#include "rooms/zoo/animal_ai_control.h"
#include "rooms/zoo/zoo_photo.h"

namespace chirpo {

/// The animal park: every animal that has ever visited the zoo wanders in its pen. A tap flies the camera to one for a
/// photo, and that animal holds still until the camera is back.
class ZooAnimalController : public ZooPhotoTaker {
public:
    static constexpr float kFlySeconds = 2;

    Ref<Node> ScreenShotPanel, MenuPanel;
    Ref<Label> CoinLabel;
    /// By the same numbers as the foods.
    std::vector<Ref<Node>> AnimalList;
    Ref<Node> CameraMove, CameraDefault;
    bool IsMove = false;
    Ref<AnimalAIControl> AIControl;

    void ClickAnimalBegin(Node& Animal);
    /// Flies to a camera point beside the animal.
    void ClickAnimalEnd(Node& CameraSet);
    void CloseScreenShot();
    void SaveScreenShot();
    void ClosePhoto();
    void BackToZoo();

protected:
    Ref<Node> CloseUpPanel() const override { return ScreenShotPanel; }

private:
    void OnStart() override;

    void FlyTo(const Node& pose, Callback landed);
    void FlyHome();
};

} // namespace chirpo
