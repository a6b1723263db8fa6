/*
 * Runs what surrounds the ring's climb: sound levels, switches, shop, colours and camera. A switch
 * stores its state in Prefs and sets a decibel parameter under the same name, which each
 * MixerGroup turns into its source's volume every frame. ShopManager builds a ShopItem for each
 * skin, and the items take coins through GameManager and keep unlocks and the choice in Prefs.
 * ShopManager, LevelTheme and CameraShake call Register before their other setup, so a second copy
 * leaves OnCreate early. CameraFollow moves in physics steps, CameraShake in frames.
 */
#include "minigames/pipe_ring/services.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "minigames/pipe_ring/game_manager.h"
#include "platform/prefs.h"

#include <array>
#include <cmath>
#include <map>

namespace chirpo::Ringclimb {

// The mixer.

namespace GameMixer {
namespace {
std::map<std::string, float>& Parameters() {
    // The map is made on the first call, so it is ready whichever caller comes first, and its
    // settings last as long as the program.
    static std::map<std::string, float> parameters;
    return parameters;
}
} // namespace

void SetFloat(const std::string& parameter, float decibels) { Parameters()[parameter] = decibels; }

float GetFloat(const std::string& parameter) {
    const auto found = Parameters().find(parameter);
    // A parameter that was never set counts as 0 dB, so its sources play at their own volume.
    return found == Parameters().end() ? kOn : found->second;
}

float Gain(const std::string& parameter) {
    const float decibels = GetFloat(parameter);
    // 0 dB gives 1 and -20 dB gives 0.1; at -80 dB the formula would still leave 0.0001, hence the
    // cut to a true zero.
    return decibels <= kOff ? 0 : std::pow(10.f, decibels / 20);
}
} // namespace GameMixer

void MixerGroup::OnFrame() {
    // Written anew each frame, so a level set directly on the source does not last; change
    // `volume` instead.
    if (source) source->Volume = volume * GameMixer::Gain(parameter);
}

void Music::OnCreate() {
    // A later copy goes before it can become persistent or start the tune a second time.
    if (instance && instance.Get() != this) return Self().DestroyNow();
    instance = this;
    Self().MakePersistent();
    if (SoundSource* source = Self().Get<SoundSource>()) source->Play();
}

void SoundManager::Play(const SoundPtr& clip, float pitch) {
    if (audioSource && clip) audioSource->PlayOneShot(clip, 1, pitch);
}

void SoundManager::CollectSound(int cutsInBlock) {
    constexpr std::array<int, 8> kMajor{0, 2, 4, 5, 7, 9, 11, 12};
    const int step = std::max(cutsInBlock, 0);
    // Step 4 gives 7 semitones, a pitch of about 1.5; step 7 gives 0 + 12, a pitch of 2. The added
    // octave stops at one, so step 14 sounds like step 7 again.
    const int semitones = kMajor[static_cast<size_t>(step % 7)] + 12 * std::min(step / 7, 1);
    Play(collect, std::pow(2.f, static_cast<float>(semitones) / 12));
}

// Switches.

void UISettings::OnStart() {
    isActive = Prefs::GetInt(settingName, 1) == 1;
    Refresh();
}

void UISettings::SetSettings() {
    isActive = !isActive;
    Prefs::SetInt(settingName, isActive ? 1 : 0);
    Refresh();
}

void UISettings::Refresh() {
    if (targetImage) targetImage->Show(isActive ? activaSprite : inactiveSprite);
    GameMixer::SetFloat(settingName, isActive ? GameMixer::kOn : GameMixer::kOff);
}

// The coin label.

void Coins::OnEnable() {
    GameManager::OnCoinsChange.Add(this, &Coins::Show);
    // The event tells only of changes, so the present count is read here once.
    if (GameManager* manager = GameManager::Instance()) Show(manager->Coins());
}

void Coins::OnDisable() { GameManager::OnCoinsChange.Remove(this); }

void Coins::Show(int coins) {
    if (label) label->SetNumber(coins);
}

// The shop.

bool ShopManager::IsUnlocked(const ShopItemData& skin) {
    // The name is part of the stored key, so a renamed skin no longer finds its purchase.
    return skin.isPreunlocked || Prefs::GetInt(skin.name + "_unlocked", 0) == 1;
}

std::string ShopManager::Selected() {
    return Prefs::GetString("skin_selected", Skins().empty() ? kFirstSkin : Skins().front().name);
}

void ShopManager::OnCreate() {
    if (!Register() || !itemTemplate || !contentTransform) return;
    const std::string selected = Selected();
    for (const ShopItemData& skin : Skins()) {
        ShopItem& item = itemTemplate(*contentTransform, skin);
        item.shop = this;
        item.SetItem(skin);
        items.push_back(&item);
        // Select needs the `shop` set above to move the selector.
        if (skin.name == selected) item.Select();
    }
}

bool ShopItem::IsUnlocked() const { return ShopManager::IsUnlocked(item); }

void ShopItem::SetUnlocked() { Prefs::SetInt(item.name + "_unlocked", 1); }

void ShopItem::SetItem(const ShopItemData& skin) {
    item = skin;
    if (priceText) priceText->SetNumber(skin.price);
    if (iconImage) iconImage->Show(skin.icon);
    // IsUnlocked reads `item`, so the skin must be assigned before this.
    const bool locked = !IsUnlocked();
    if (locker) locker->SetActive(locked);
    if (priceTag) priceTag->SetActive(locked);
}

void ShopItem::HandleButtonPress() {
    if (IsUnlocked()) Select();
    else Buy();
}

void ShopItem::Buy() {
    GameManager* manager = GameManager::Instance();
    // A price equal to the coins is allowed: 50 coins buy a skin at 50 and leave 0.
    if (!manager || manager->Coins() < item.price) return;
    // The coins and the skin are stored in the same frame, so a purchase is never half kept.
    manager->SetCoins(manager->Coins() - item.price);
    Prefs::SetInt("coins", manager->Coins());
    // The unlock must be stored before SetItem, which reads it back to hide the lock and the
    // price.
    SetUnlocked();
    SetItem(item);
    Bought.Raise();
    Select();
}

void ShopItem::Select() {
    Prefs::SetString("skin_selected", item.name);
    if (shop && shop->selector) {
        shop->selector->SetParent(&Self(), false);
        shop->selector->SetLocalPosition({});
        shop->selector->SetScale(1);
        shop->selector->SetSiblingIndex(0);
    }
    Selected.Raise();
}

// The theme.

void LevelTheme::OnCreate() {
    if (!Register()) return;
    // Drawing erases from a copy, so no entry is used twice and the list stays whole. With two
    // entries the pipe and the obstacles take them and the backdrop gets white.
    std::vector<ColorSet> left = listOfColors;
    const auto draw = [&left] {
        if (left.empty()) return ColorSet{0xFFFFFF, 0xFFFFFF};
        const int at = Random.Int(0, static_cast<int>(left.size()));
        const ColorSet set = left[static_cast<size_t>(at)];
        left.erase(left.begin() + at);
        return set;
    };
    pipe = draw();
    if (fill) fill->Tint = pipe.mainColor;
    obstacles = draw();
    background = draw();
    if (paintBackground) paintBackground(background);
}

// The camera.

void CameraFollow::OnCreate() {
    if (!target) {
        Log::Error("[CameraFollow] Target not assigned!");
        return SetEnabled(false);
    }
    offset = Self().Position() - target->Position();
}

// The ring moves in physics steps, so the camera keeps pace there and both are drawn between steps alike.
void CameraFollow::OnPhysicsStep() {
    if (!target) return;
    // At game over the camera stays where it is, even if the target still moves.
    if (GameManager* manager = GameManager::Instance(); manager && manager->gameState == GameState::GameOver) return;
    Self().SetPosition(target->Position() + offset);
}

void CameraShake::OnCreate() {
    if (!Register()) return;
    if (!camTransform) {
        Log::Warn("[CameraShake] camTransform no assigned! Will be taken the MainCamera's transform.");
        if (Camera* main = Camera::Main()) camTransform = &main->Self();
    }
}

void CameraShake::OnEnable() {
    if (camTransform) originalPos = camTransform->LocalPosition();
}

void CameraShake::OnFrame() {
    if (!camTransform) return;
    if (shakeDuration > 0) {
        // The reach shrinks with the time left: amount 0.7 and duration 0.5 allow 0.35 units, and
        // each frame covers 30% of the way there.
        const Vec3 wanted = originalPos + CosmeticRandom.InsideSphere() * shakeAmount * shakeDuration;
        camTransform->SetLocalPosition(camTransform->LocalPosition() + (wanted - camTransform->LocalPosition()) * 0.3f);
        shakeDuration -= Time::Delta() * decreaseFactor;
    } else {
        shakeDuration = 0;
        camTransform->SetLocalPosition(originalPos);
    }
}

} // namespace chirpo::Ringclimb
