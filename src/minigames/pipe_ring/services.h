#pragma once

#include "engine/audio/sound_source.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/pipe_ring/course.h"
#include "minigames/pipe_ring/singleton.h"

/// Around the pipe ring's run: the skins shop, the colour theme, the music that outlives the game's own reloads, the
/// sounds with their two switches, the coin label and the camera.
namespace chirpo::Ringclimb {

/// The game's mixer: groups of sources whose level is a parameter in decibels, as the switches set them.
namespace GameMixer {
constexpr float kOn = 0, kOff = -80;
void SetFloat(const std::string& parameter, float decibels);
float GetFloat(const std::string& parameter);
/// The gain of a parameter; -80 dB and below is silence.
float Gain(const std::string& parameter);
} // namespace GameMixer

/// Keeps a source at its own volume times its mixer group's gain.
class MixerGroup : public Component {
public:
    Ref<SoundSource> source;
    std::string parameter;
    float volume = 1;

private:
    void OnStart() override { OnFrame(); }
    void OnFrame() override;
};

/// The game's tune: the first copy stays through the game's reloads, later ones remove themselves, and leaving for
/// the hub removes it.
class Music : public Component {
public:
    static inline Ref<Music> instance;

private:
    void OnCreate() override;
};

class SoundManager : public Singleton<SoundManager> {
public:
    Ref<SoundSource> audioSource;
    SoundPtr click, collect, win, lost;

    void ClickSound() { Play(click); }
    void WinSound() { Play(win); }
    void LostSound() { Play(lost); }
    /// Each cut of a block sounds a step higher up a major scale, so that a block cut whole climbs an octave.
    void CollectSound(int cutsInBlock = 0);

private:
    void Play(const SoundPtr& clip, float pitch = 1);
};

/// A sound switch: its setting is kept under `settingName`, which is also the mixer parameter that it sets.
class UISettings : public Component {
public:
    Ref<Image> targetImage;
    std::string activaSprite, inactiveSprite;
    std::string settingName;
    bool isActive = true;

    void SetSettings();

private:
    void OnStart() override;
    void Refresh();
};

/// Shows the game's coins while it is shown.
class Coins : public Component {
public:
    Ref<Label> label;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(int coins);
};

class ShopManager;

/// One skin's button in the shop.
class ShopItem : public Component {
public:
    Ref<Label> priceText;
    Ref<Image> iconImage;
    Ref<Node> locker, priceTag;
    ShopItemData item;
    Ref<ShopManager> shop;
    /// For the look: a skin was bought here, or chosen.
    Signal<> Bought, Selected;

    /// Shows the skin; the lock and price show exactly while it is locked.
    void SetItem(const ShopItemData& skin);
    bool IsUnlocked() const;
    void SetUnlocked();
    void HandleButtonPress();
    void Buy();
    void Select();
};

class ShopManager : public Singleton<ShopManager> {
public:
    std::function<ShopItem&(Node& content, const ShopItemData& skin)> itemTemplate;
    Ref<Node> contentTransform, selector;
    std::vector<Ref<ShopItem>> items;

    static bool IsUnlocked(const ShopItemData& skin);
    /// "skin_selected", or the first skin's name.
    static std::string Selected();

private:
    void OnCreate() override;
};

/// Paints a run in three different colour sets, drawn from the list: the pipe, the obstacles and the backdrop.
class LevelTheme : public Singleton<LevelTheme> {
public:
    Ref<Image> fill;
    std::vector<ColorSet> listOfColors;
    ColorSet pipe, obstacles, background;
    /// Paints the backdrop: light and main.
    std::function<void(const ColorSet&)> paintBackground;

private:
    void OnCreate() override;
};

class CameraFollow : public Component {
public:
    Ref<Node> target;
    Vec3 offset;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
};

class CameraShake : public Singleton<CameraShake> {
public:
    Ref<Node> camTransform;
    float shakeDuration = 0, shakeAmount = 0.7f, decreaseFactor = 1;
    Vec3 originalPos;

    void Shake(float duration) { shakeDuration = duration; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
};

} // namespace chirpo::Ringclimb
