/*
 * Shows the animals that have visited and runs the photo trip: ClickAnimalBegin stops the animal,
 * ClickAnimalEnd flies the camera out, and CloseScreenShot or ClosePhoto flies it home. IsMove
 * stays true from take-off until the return has landed, so taps in between are ignored and
 * AIControl still names the animal to set going again.
 */
#include "rooms/zoo/zoo_animal_controller.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/label.h"
#include "platform/prefs.h"

namespace chirpo {

void ZooAnimalController::OnStart() {
    // These flags are written by ZooController::Arrive, under the same animal number.
    for (size_t i = 0; i < AnimalList.size(); ++i)
        AnimalList[i]->SetActive(Prefs::GetInt("AnimalHasShown" + std::to_string(i), 0) == 1);
    IsMove = false;
    CoinLabel->SetNumber(PlayerPrefsKey::GetGameCoins());
}

void ZooAnimalController::ClickAnimalBegin(Node& Animal) {
    if (IsMove) return;
    AIControl = Animal.Get<AnimalAIControl>();
    if (AIControl) AIControl->SetEnabled(false);
}

void ZooAnimalController::FlyTo(const Node& pose, Callback landed) {
    // Both tweens last equally long, so the callback on the move alone marks the landing.
    Tween::Move(*CameraMove, pose.Position(), kFlySeconds).With(Ease::InOutSine).Then(std::move(landed));
    Tween::Rotate(*CameraMove, ToEuler(pose.Rotation()), kFlySeconds).With(Ease::InOutSine);
}

void ZooAnimalController::ClickAnimalEnd(Node& CameraSet) {
    if (IsMove) return;
    IsMove = true;
    FlyTo(CameraSet, [this] {
        MenuPanel->SetActive(false);
        ScreenShotPanel->SetActive(true);
    });
}

void ZooAnimalController::FlyHome() {
    MenuPanel->SetActive(true);
    FlyTo(*CameraDefault, [this] {
        if (AIControl) AIControl->SetEnabled(true);
        IsMove = false;
    });
}

void ZooAnimalController::CloseScreenShot() {
    ScreenShotPanel->SetActive(false);
    FlyHome();
}

void ZooAnimalController::SaveScreenShot() {
    Time::SetScale(1);
    ZooPhotoTaker::SaveScreenShot();
}

void ZooAnimalController::ClosePhoto() {
    PhotoPanel->SetActive(false);
    tempBytes.reset();
    tempTexture = nullptr;
    FlyHome();
}

void ZooAnimalController::BackToZoo() { Scenes::Load("SceneZoo"); }

} // namespace chirpo
