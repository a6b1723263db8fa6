#pragma once

#include "engine/audio/sound_source.h"
#include "engine/ui/lists.h"

namespace chirpo {

/// The first screen: the child spins a carousel of ages and starts.
class UIAge : public Component {
public:
    Ref<Carousel> GalleryManager;
    Ref<Button> StartButton;
    Ref<SoundSource> AudioSet;
    SoundPtr ClickClip, StartClip;

    void StartGame();
    void PrivateUrl();
    void PlayClick() { AudioSet->PlayOneShot(ClickClip); }
    /// The item "0" only asks for a choice.
    void OnItemChange(const std::string& levelName) { StartButton->Usable = levelName != "0"; }
};

/// Reports to the age gate once each time it comes to the centre.
class GalleryLevelViewAge : public CarouselItem {
public:
    Ref<UIAge> AgeManager;

    void UpdateProgress(float value, float linearValue) override;

private:
    bool isContentVisible = false;
};

} // namespace chirpo
