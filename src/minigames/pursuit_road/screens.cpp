/*
 * Runs the chase's sound, gift box, showroom, ad pacing and screens. Game state changes drive the
 * flow: a wreck brings the revive offer, and GameOver goes through AdDisplayer, which raises
 * ShowGameOver at once or after an interstitial, and UIManager then fills the result panel. The
 * pieces find each other through static Instance pointers and events, so handlers are added in
 * OnEnable and removed in OnDisable. Timed sequences are coroutines guarded by flags such as
 * isRewarding and snapping, which turn away a second start while one is running.
 */
#include "minigames/pursuit_road/screens.h"

#include "ads/mobile_ads_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "minigames/common/game_ads.h"
#include "minigames/pursuit_road/cars.h"
#include "minigames/pursuit_road/hazards.h"
#include "minigames/pursuit_road/keepers.h"
#include "minigames/pursuit_road/sharing.h"
#include "platform/advert.h"
#include "platform/prefs.h"
#include "platform/product.h"

#include <fmt/format.h>

namespace chirpo::PursuitRoad {
namespace {

// Both preferences are stored as 1 for on and 0 for off, and a key that was never written reads as
// on.
constexpr const char *kMusicKey = "MusicPreference", *kSoundKey = "SoundPreference";
/// The revive offer, and the game-over screen when no interstitial is due, come this long after the wreck.
constexpr float kScreenDelay = 2;
/// The ring's snap ends this close to its car, in radians.
constexpr float kRingClose = 0.01f;

// Accepts null, so screen parts that the scene leaves unset are skipped without a check at each
// call.
void ShowIf(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

} // namespace

// Sound.

void Play(Sound SoundManager::*sound, float volume) {
    // The pointer to member lets a caller name a sound without holding a SoundManager; with no
    // instance the call does nothing. The sound goes to the effects source at exactly the given
    // volume, since both flags are false.
    if (SoundManager* sounds = SoundManager::Instance) sounds->PlaySound(sounds->*sound, false, false, volume);
}

void SoundManager::OnCreate() { Instance = this; }

// Applies the stored preferences to the sources, which otherwise change their mute only when a
// setting is switched.
void SoundManager::OnStart() {
    if (music) music->Mute = IsMusicOff();
    if (effects) effects->Mute = IsSoundOff();
    if (special) special->Mute = IsSoundOff();
}

bool SoundManager::IsMusicOff() const { return Prefs::GetInt(kMusicKey, 1) == 0; }
bool SoundManager::IsSoundOff() const { return Prefs::GetInt(kSoundKey, 1) == 0; }

void SoundManager::SetMusicOn(bool on) {
    // Must be read before the preference is written. Music that was off and is now switched on
    // gives true == true, a change; switching on what is already on gives false == true, so no
    // event is raised.
    const bool changed = IsMusicOff() == on;
    Prefs::SetInt(kMusicKey, on ? 1 : 0);
    if (music) music->Mute = !on;
    // Muting alone would let the track run on unheard, so it is paused too and picks up where it
    // left off. Music that was stopped is in neither state and stays stopped.
    if (!on && musicState == MusicState::Playing) PauseMusic();
    if (on && musicState == MusicState::Paused) ResumeMusic();
    if (changed) MusicStatusChanged.Raise(on);
}

void SoundManager::SetSoundOn(bool on) {
    const bool changed = IsSoundOff() == on;
    Prefs::SetInt(kSoundKey, on ? 1 : 0);
    if (effects) effects->Mute = !on;
    if (special) special->Mute = !on;
    if (changed) SoundStatusChanged.Raise(on);
}

void SoundManager::PlayMusic(Sound& sound, bool loop) {
    if (!music || !sound.clip) return;
    music->Loop = loop;
    music->Play(sound.clip);
    musicState = MusicState::Playing;
}

// Stopped is different from Paused: switching the music setting back on resumes a paused track but
// not one ended here.
void SoundManager::StopMusic() {
    if (music) music->Stop();
    musicState = MusicState::Stopped;
}

void SoundManager::PauseMusic() {
    if (music && musicState == MusicState::Playing) music->SetPaused(true);
    musicState = MusicState::Paused;
}

void SoundManager::ResumeMusic() {
    if (music && musicState == MusicState::Paused) music->SetPaused(false);
    musicState = MusicState::Playing;
}

void SoundManager::PlaySound(Sound& sound, bool isSpecialSound, bool autoScaleVolume, float maxVolumeScale) {
    // The limit is per Sound, as each carries its own count. A request over the limit is dropped,
    // not queued.
    if (!sound.clip || sound.simultaneousPlayCount >= maxSimultaneousSounds) return;
    Run(PlayOnce(&sound, isSpecialSound, autoScaleVolume, maxVolumeScale));
}

Routine SoundManager::PlayOnce(Sound* sound, bool isSpecialSound, bool autoScaleVolume, float maxVolumeScale) {
    sound->simultaneousPlayCount += 1;
    // The count already includes this play, so with scaling on and a maximum of 0.9 the first copy
    // sounds at 0.9, a second overlapping one at 0.45 and a third at 0.3.
    const float volume = autoScaleVolume ? maxVolumeScale / sound->simultaneousPlayCount : maxVolumeScale;
    // A special sound falls back to the effects source when no special source is set.
    SoundSource* source = isSpecialSound && special ? special.Get() : effects.Get();
    if (source) source->PlayOneShot(sound->clip, volume);
    // A play gives up its place after 70% of the clip, so a one-second clip counts for 0.7 seconds
    // and a new copy may overlap its tail.
    const float seconds = 0.7f * sound->clip->Seconds();
    co_await Wait(seconds);
    sound->simultaneousPlayCount = std::max(sound->simultaneousPlayCount - 1, 0);
}

// The gift box.

void RewardUIController::Reward(int value) {
    // One gift at a time: a value that arrives while another is being counted is dropped, so
    // callers check isRewarding before they spend anything on it.
    if (isRewarding) return;
    Run(Play(value));
}

// Shakes the box for about two seconds, bursts it, counts the coins up and only then pays them.
// The close button stays hidden and Close refuses until isRewarding falls at the end.
Routine RewardUIController::Play(int value) {
    isRewarding = true;
    ShowIf(closeButton, false);
    ShowIf(congratsText, false);
    ShowIf(reward, false);
    ShowIf(sunburst, false);
    Node& box = *animatedGiftBox;
    box.SetActive(true);
    box.SetScale(1);
    // Undoes the tilt and size left by an earlier gift, whose box ended tilted and scaled up
    // twentyfold.
    box.SetLocalEuler({});
    for (float shaken = 0; shaken < 2; shaken += 0.07f) {
        box.SetLocalEuler({0, 0, CosmeticRandom.Range(-10, 10)});
        box.SetScale({CosmeticRandom.Range(0.9f, 1.3f), CosmeticRandom.Range(0.9f, 1.3f), 1});
        co_await Wait(0.07f);
    }
    // The wait below matches the tween's 0.2 seconds, so the box is hidden just as it reaches full
    // size.
    Tween::Scale(box, box.Scale() * 20.f, 0.2f);
    co_await Wait(0.2f);
    box.SetActive(false);
    ShowIf(reward, true);
    // Counts one coin per step, so a gift of 50 takes at least 50 x 0.03 = 1.5 seconds. A value of
    // zero skips the count.
    for (int shown = 1; shown <= value; ++shown) {
        if (rewardText) rewardText->SetNumber(shown);
        // The namespace is needed here, because inside this class a plain Play means the member
        // coroutine that takes an int.
        PursuitRoad::Play(&SoundManager::tick);
        co_await Wait(0.03f);
    }
    // The whole value is credited once, here, and not coin by coin, so the number on the label
    // runs ahead of the wallet until the count ends.
    if (CoinManager::Instance) CoinManager::Instance->AddCoins(value);
    PursuitRoad::Play(&SoundManager::rewarded);
    ShowIf(congratsText, true);
    ShowIf(sunburst, true);
    if (sunburst) Tween::Rotate(*sunburst, {0, 0, 360}, 6).With(Ease::Linear).Loop(Tween::kForever, Tween::Restart);
    ThrowConfetti();
    co_await Wait(3);
    isRewarding = false;
    ShowIf(closeButton, true);
}

// Does nothing during a gift. Otherwise it hides the panel before raising Closed, so listeners
// find it already inactive.
void RewardUIController::Close() {
    if (isRewarding) return;
    Self().SetActive(false);
    Closed.Raise();
}

// The showroom.

void CharacterScroller::OnCreate() {
    // Builds one preview per character, in the manager's order. The index, the angle spacing and
    // the current angle are set before the loop because Place reads them for each preview.
    CharacterManager* characters = CharacterManager::Instance;
    if (!characters) return;
    const int count = static_cast<int>(characters->characters.size());
    // The saved index is clamped to the characters that exist, so a stored 7 with five characters
    // becomes 4.
    currentCharacterIndex = count > 0 ? Clamp(characters->CurrentCharacterIndex(), 0, count - 1) : 0;
    characterAngleSpace = count > 0 ? 2 * kPi / static_cast<float>(count) : 0;
    currentAngle = characterAngleSpace * static_cast<float>(currentCharacterIndex);
    if (characterScrollerCamera) characterScrollerCamera->Orthographic = scrollerStyle == Style::Line;
    for (int i = 0; i < count; ++i) {
        // The slot is only a temporary parent for Build. The preview is moved out to the scroller
        // before the slot is destroyed, or it would go with it.
        Node& slot = Self().AddChild("Preview" + std::to_string(i), centerPoint);
        Node& preview = characters->Build(i, slot);
        preview.SetParent(&Self());
        slot.DestroyNow();
        preview.SetLocalEuler(originalRotation);
        preview.SetScale(originalScale);
        listCharacter.push_back(preview);
        Place(preview, i);
        Rescale(preview);
    }
    if (count > 0) currentCharacter = listCharacter[currentCharacterIndex];
    // Null differs from any centred preview, which makes RefreshButtons set the select, unlock and
    // lock buttons on its next run.
    lastCurrentCharacter = nullptr;
}

void CharacterScroller::OnEnable() {
    if (characterScrollerCamera) characterScrollerCamera->Self().SetActive(true);
    StartTurning();
    // Forces the buttons to be worked out again each time the showroom opens, since the coins may
    // have changed meanwhile.
    lastCurrentCharacter = nullptr;
}

void CharacterScroller::StartTurning() {
    if (!currentCharacter) return;
    // A tween from StopTurning may still be bringing the preview back to its rest angle and would
    // fight the spin.
    Tween::KillAll(*currentCharacter);
    isCurrentCharacterRotating = true;
}

void CharacterScroller::StopTurning() {
    if (!isCurrentCharacterRotating || !currentCharacter) return;
    isCurrentCharacterRotating = false;
    // The time follows the angle, so the preview returns at a steady rate: 90 degrees off at a
    // resetRotateSpeed of 180 takes half a second.
    const float seconds = std::abs(DeltaAngle(currentCharacter->LocalEuler().y, originalRotation.y)) / resetRotateSpeed;
    Tween::RotateLocal(*currentCharacter, originalRotation, seconds);
}

// Sets the position from the index alone. A row is laid out around the current character at the
// centre; a ring is laid out from currentAngle, with angle zero at the front, on the -z side.
void CharacterScroller::Place(Node& preview, int index) const {
    if (scrollerStyle == Style::Line)
        return preview.SetLocalPosition(centerPoint +
                                        Vec3(characterSpace * static_cast<float>(index - currentCharacterIndex), 0, 0));
    // With four characters the spacing is a quarter turn. When currentAngle is one quarter,
    // preview 1 has a = 0 and stands in front, and preview 2 has a = pi/2 and stands a full radius
    // to the +x side.
    const float a = characterAngleSpace * static_cast<float>(index) - currentAngle;
    preview.SetLocalPosition(centerPoint +
                             Vec3(characterScrollerRadius * std::sin(a), 0, -characterScrollerRadius * std::cos(a)));
}

void CharacterScroller::Turn(float by) {
    // fmod keeps the sign of its input, so a negative result is lifted by a full turn: -0.1
    // becomes about 6.18. ReleaseDrag relies on an angle that is not negative to get a valid
    // index.
    currentAngle = std::fmod(currentAngle + by, 2 * kPi);
    if (currentAngle < 0) currentAngle += 2 * kPi;
    for (size_t i = 0; i < listCharacter.size(); ++i) {
        Place(*listCharacter[i], static_cast<int>(i));
        Rescale(*listCharacter[i]);
    }
}

// Sizes a preview by how near it is to the front, so it has to run after each move. It works from
// the position, not the index, which keeps sizes smooth in the middle of a drag.
void CharacterScroller::Rescale(Node& preview) const {
    if (scrollerStyle == Style::Circle) {
        // The one at the front, nearest the camera, stands largest.
        const Vec3 out = preview.LocalPosition() - centerPoint;
        // The floor on the length avoids dividing by zero when the preview sits on the centre, and
        // the clamp keeps rounding from pushing acos out of its domain.
        const float theta = std::acos(Clamp(-out.z / std::max(Length(out), 1e-6f), -1.f, 1.f));
        const float half = characterAngleSpace / 2;
        // With six previews the spacing is 60 degrees and half is 30: one at the front gets f = 1,
        // one 15 degrees off gets 0.5, and from 30 degrees on it stays at minScale.
        const float f = theta < half ? 1 - theta / half : 0;
        return preview.SetScale(originalScale * (minScale + f * (maxScale - minScale)));
    }
    const float d = std::abs(preview.LocalPosition().x - centerPoint.x);
    // The same falloff along x: with a spacing of 4, a preview 1 unit from the centre gets f = 1 -
    // 1/2 = 0.5, and from 2 units on it gets 0.
    const float f = d < characterSpace / 2 ? 1 - d / (characterSpace / 2) : 0;
    preview.SetScale(originalScale * (minScale + f * (maxScale - minScale)));
    Vec3 at = preview.LocalPosition();
    at.z = centerPoint.z - f * moveForwardAmount; // towards the camera, which looks along +z
    preview.SetLocalPosition(at);
}

void CharacterScroller::OnFrame() {
    if (isCurrentCharacterRotating && currentCharacter)
        currentCharacter->Rotate({0, rotateSpeed * Time::UnscaledDelta(), 0});
    // A drag can't begin or go on during a snap, because both would move the same previews, nor
    // while the pointer is over a widget, so that button presses don't scroll.
    if (!snapping && !Input::IsOverWidget()) {
        const float now = Time::Unscaled();
        if (Input::Pressed()) {
            startPos = Input::Pointer();
            startTime = now;
            hasMoved = false;
            pressed = true;
        } else if (pressed && Input::Held()) {
            endPos = Input::Pointer();
            endTime = now;
            const float dx = endPos.x - startPos.x;
            // The start point moves up only once the threshold is passed, so a slow drag adds up
            // over several frames until it counts.
            if (std::abs(dx) >= swipeThresholdX) {
                hasMoved = true;
                StopTurning();
                const float v = std::abs(dx) / std::max(endTime - startTime, 1e-3f);
                // The speed of the swipe sets the step, not its length. 40 units in 0.1 seconds
                // give v = 400; with a factor of 1 and a 0.02 second frame the step is 400 / 10 x
                // 0.02 = 0.8, which moves a row by 0.04.
                const float step = (dx < 0 ? -1.f : 1.f) * v / 10 * scrollSpeedFactor * Time::UnscaledDelta();
                // The sign is reversed because a smaller currentAngle gives each preview a larger
                // angle, which carries the front one towards +x, along with the pointer.
                if (scrollerStyle == Style::Circle) Turn(-step * characterAngleSpace / 5);
                else
                    for (const Ref<Node>& preview : listCharacter) {
                        preview->SetLocalPosition(preview->LocalPosition() + Vec3(step * 0.05f, 0, 0));
                        Rescale(*preview);
                    }
                startPos = endPos;
                startTime = endTime;
            }
        }
    }
    // Stands outside the widget check, so letting go over a button still ends the drag and starts
    // the snap. A press that never passed the threshold leaves everything where it was.
    if (pressed && Input::Released()) {
        pressed = false;
        if (hasMoved) ReleaseDrag();
    }
    RefreshButtons();
}

// Makes the preview nearest the front the current one and starts the snap that centres it.
void CharacterScroller::ReleaseDrag() {
    if (listCharacter.empty()) return;
    // Recorded before the choice, so that a release back onto the same preview compares equal and
    // RefreshButtons leaves its buttons alone.
    lastCurrentCharacter = currentCharacter;
    if (scrollerStyle == Style::Circle) {
        const int count = static_cast<int>(listCharacter.size());
        int k = static_cast<int>(std::nearbyint(currentAngle / characterAngleSpace)); // halves to even
        // Just short of a full turn the angle rounds up to count, which is the first preview
        // again. With four, 6.0 / 1.571 = 3.82 rounds to 4 and becomes 0.
        if (k >= count) k = 0;
        currentCharacter = listCharacter[k];
        currentCharacterIndex = currentCharacter->Need<Character>().characterSequenceNumber;
        Run(SnapRing(k));
        return;
    }
    Ref<Node> nearest = listCharacter[0];
    for (const Ref<Node>& preview : listCharacter)
        if (std::abs(preview->LocalPosition().x - centerPoint.x) < std::abs(nearest->LocalPosition().x - centerPoint.x))
            nearest = preview;
    currentCharacter = nearest;
    // Step and Place use this number as a position in listCharacter, so the sequence numbers have
    // to follow the list's order.
    currentCharacterIndex = nearest->Need<Character>().characterSequenceNumber;
    Run(Snap(centerPoint.x - nearest->LocalPosition().x));
}

void CharacterScroller::Step(int direction) {
    const int count = static_cast<int>(listCharacter.size());
    if (snapping || count == 0) return;
    // A ring goes round; a row stops at its ends.
    const int next = scrollerStyle == Style::Circle ? (currentCharacterIndex + direction + count) % count
                                                    : Clamp(currentCharacterIndex + direction, 0, count - 1);
    if (next == currentCharacterIndex) return;
    StopTurning();
    lastCurrentCharacter = currentCharacter;
    currentCharacter = listCharacter[next];
    currentCharacterIndex = next;
    if (scrollerStyle == Style::Circle) {
        Run(SnapRing(next));
        return;
    }
    Run(Snap(centerPoint.x - currentCharacter->LocalPosition().x));
}

// Slides the whole row by offset at constant speed, taking about snapTime seconds whatever the
// distance. It uses unscaled time, so a paused or slowed game doesn't hold it up.
Routine CharacterScroller::Snap(float offset) {
    snapping = true;
    Play(&SoundManager::tick);
    float left = std::abs(offset);
    const float sign = offset < 0 ? -1.f : 1.f;
    while (left > 0) {
        // The last step is cut to what is left, so the row lands without overshooting and left
        // reaches exactly zero.
        const float step = std::min(left, std::abs(offset) / snapTime * Time::UnscaledDelta());
        left -= step;
        for (const Ref<Node>& preview : listCharacter) {
            preview->SetLocalPosition(preview->LocalPosition() + Vec3(sign * step, 0, 0));
            Rescale(*preview);
        }
        co_await NextFrame();
    }
    snapping = false;
    // Sets the newly centred preview spinning, or the same one again if the drag had stopped it.
    if (currentCharacter != lastCurrentCharacter || !isCurrentCharacterRotating) StartTurning();
}

// Turns the ring until the target is in front, moving a share of the remaining angle each frame,
// so it slows as it arrives.
Routine CharacterScroller::SnapRing(int target) {
    snapping = true;
    Play(&SoundManager::tick);
    const float goal = characterAngleSpace * static_cast<float>(target);
    // The short way round, so that the ring never spins back past the seam at a full turn.
    const auto left = [&] { return std::remainder(goal - currentAngle, 2 * kPi); };
    while (std::abs(left()) > kRingClose) {
        const float by = Time::UnscaledDelta() * left() / snapTime * 10 * characterAngleSpace;
        // On a long frame the share can exceed the whole remaining angle; capping it keeps the
        // ring from swinging past its goal.
        Turn(std::abs(by) > std::abs(left()) ? left() : by);
        co_await NextFrame();
    }
    // Closes the last gap, so that the angle sits on the target and small errors don't build up
    // over many snaps.
    Turn(left());
    snapping = false;
    if (currentCharacter != lastCurrentCharacter || !isCurrentCharacterRotating) StartTurning();
}

// Runs every frame. The coins, the index and the price are always refreshed, while the three
// buttons change only when the centred preview differs from the last one.
void CharacterScroller::RefreshButtons() {
    const int count = static_cast<int>(listCharacter.size());
    const int coins = CoinManager::Instance ? CoinManager::Instance->Coins() : 0;
    if (totalCoins) totalCoins->SetNumber(coins);
    if (selectionIndex) selectionIndex->Text = fmt::format("{}/{}", currentCharacterIndex + 1, count);
    Character* centred = currentCharacter ? currentCharacter->Get<Character>() : nullptr;
    if (!centred) return;
    const bool priced = !centred->isFree;
    if (priceText) priceText->SetNumber(centred->price);
    ShowIf(priceText ? &priceText->Self() : nullptr, priced && !centred->IsUnlocked());
    ShowIf(priceImg, priced && !centred->IsUnlocked());
    if (currentCharacter == lastCurrentCharacter) return;
    const bool locked = !centred->IsUnlocked();
    ShowIf(selectButon, !locked);
    // A locked character shows one of two buttons: unlock when the coins reach the price, exact
    // equality included, and lock when they fall short.
    ShowIf(unlockButton, locked && centred->price <= coins);
    ShowIf(lockButton, locked && centred->price > coins);
}

// Sets the buttons itself, because RefreshButtons skips them while the centred preview is the same
// as the last one.
void CharacterScroller::UnlockCharacter() {
    Character* centred = currentCharacter ? currentCharacter->Get<Character>() : nullptr;
    if (!centred || !centred->Unlock()) return;
    ShowIf(unlockButton, false);
    ShowIf(lockButton, false);
    ShowIf(selectButon, true);
    Play(&SoundManager::unlock);
    if (currentCharacter) Sparkle(currentCharacter->Position(), 1.5f);
}

// Stores the choice with the manager before raising ChangeCharacter, so listeners that ask for the
// current index get the new one.
void CharacterScroller::SelectCharacter() {
    Character* centred = currentCharacter ? currentCharacter->Get<Character>() : nullptr;
    if (!centred || !centred->IsUnlocked()) return;
    if (CharacterManager::Instance)
        CharacterManager::Instance->SetCurrentCharacterIndex(centred->characterSequenceNumber);
    ChangeCharacter.Raise(centred->characterSequenceNumber);
}

// The ad pacing.

void AdDisplayer::OnEnable() { GameManager::GameStateChanged.Add(this, &AdDisplayer::OnGameState); }
// GameStateChanged is static and can outlive this object, so the handler must not stay registered.
void AdDisplayer::OnDisable() { GameManager::GameStateChanged.Remove(this); }

// Every path out of GameOver ends in ShowGameOver; without it the result screen would never come.
void AdDisplayer::OnGameState(GameState state, GameState) {
    if (state != GameState::GameOver) return;
    MobileAdsManager* ads = MobileAdsManager::Instance;
    // Without the pacing, or an ad due, the game-over screen comes all the same.
    if (!showInterstitialAd || !ads) return After("GameOverScreen", kScreenDelay, [this] { ShowGameOver.Raise(); });
    gameCount += 1;
    // With gamesPerInterstitial at 3, games one and two go straight to the result screen and the
    // third may show an ad. If none is ready the count isn't reset, so the next game tries again.
    if (gameCount < gamesPerInterstitial || !ads->IsInterstitialReady())
        return After("GameOverScreen", kScreenDelay, [this] { ShowGameOver.Raise(); });
    After("GameOverScreen", showInterstitialDelay, [this] {
        gameCount = 0;
        GameAds::AfterInterstitial(*this, [this] { ShowGameOver.Raise(); });
    });
}

// The screens.

void UIManager::OnCreate() {
    ShowIf(revivalUI, false);
    ShowIf(characterSelectionUI, false);
    ShowIf(showroom, false);
    ShowIf(settingsUI, false);
    ShowIf(rewardUI, false);
    ShowIf(mainCanvas, true);
    if (adDisplayer) adDisplayer->ShowGameOver.Add(this, &UIManager::ShowGameOverUI);
    // Gives the back key to the topmost open panel; true means the key is used up. On the revive
    // offer it counts as declining, and so ends the game.
    if (round)
        round->TakesBackKey = [this] {
            if (revivalUI && revivalUI->IsActive()) {
                EndGame();
                return true;
            }
            // A gift that is still counting keeps its panel, or its coins would never arrive.
            if (rewardUI && rewardUI->IsActive()) {
                HideRewardUI();
                return true;
            }
            if (characterSelectionUI && characterSelectionUI->IsActive()) {
                CloseCharacterSelectionScene();
                return true;
            }
            return false;
        };
    // Lets the round trigger SmallGames when the player leaves, so the remaining coins are
    // credited before the managers go.
    if (round) round->Leaving.Add(this, &UIManager::SmallGames);
}

void UIManager::OnStart() {
    ShowIf(dailyRewardBtn, Offered() && DailyRewardController::Instance && !DailyRewardController::Instance->disable);
    coinVideoOffered = Offered();
    ShowWatchForCoinsBtn();
}

// True until a game has been counted, which limits the start screen's gift and coin video to the
// first visit.
bool UIManager::Offered() const { return GameManager::GameCount() == 0; }

void UIManager::OnEnable() {
    GameManager::GameStateChanged.Add(this, &UIManager::OnGameState);
    PlayerController::PlayerTakeDamage.Add(this, &UIManager::OnDamage);
    // A death empties the whole row at once, whatever number of hearts OnDamage had still to
    // remove.
    PlayerController::PlayerDied.Add(this, [this] {
        for (const Ref<Node>& heart : hearts) ShowIf(heart, false);
    });
    ScoreManager::ScoreUpdated.Add(this, [this](int) {
        if (scoreText) Tween::Punch(scoreText->Self(), Vec3(0.15f), 0.25f);
    });
}

void UIManager::OnDisable() {
    GameManager::GameStateChanged.Remove(this);
    PlayerController::PlayerTakeDamage.Remove(this);
    PlayerController::PlayerDied.Remove(this);
    ScoreManager::ScoreUpdated.Remove(this);
}

void UIManager::OnFrame() {
    if (ScoreManager* scores = ScoreManager::Instance) {
        if (scoreText) scoreText->SetNumber(scores->Score);
        if (bestScoreText) bestScoreText->SetNumber(scores->HighScore);
    }
    if (CoinManager* wallet = CoinManager::Instance)
        for (Label* label : {coinText.Get(), menuCoinText.Get()})
            if (label) label->SetNumber(wallet->Coins());
    // The stand-in networks load their videos a little after the screen comes.
    if (coinVideoOffered && watchRewardedAdBtn && !watchRewardedAdBtn->IsActive()) ShowWatchForCoinsBtn();
    DailyRewardController* daily = DailyRewardController::Instance;
    if (daily && !daily->disable && dailyRewardBtn && dailyRewardBtn->IsActive() && dailyRewardBtnText) {
        if (daily->CanRewardNow()) {
            dailyRewardBtnText->Text = "GRAB YOUR REWARD!";
        } else {
            // The fraction of a second is dropped. 3725 seconds left reads 01:02:05: 3725 / 3600 =
            // 1, 62 % 60 = 2, 3725 % 60 = 5.
            const auto left = static_cast<int64_t>(daily->TimeUntilReward());
            dailyRewardBtnText->Text =
                fmt::format("REWARD IN {:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
        }
    }
    if (settingsUI && settingsUI->IsActive() && SoundManager::Instance) {
        const bool soundOn = !SoundManager::Instance->IsSoundOff(), musicOn = !SoundManager::Instance->IsMusicOff();
        ShowIf(soundOnBtn, soundOn);
        ShowIf(soundOffBtn, !soundOn);
        ShowIf(musicOnBtn, musicOn);
        ShowIf(musicOffBtn, !musicOn);
    }
}

void UIManager::OnGameState(GameState state, GameState) {
    if (state == GameState::Playing) {
        ShowIf(startCamera, false);
        ShowIf(startSet, false);
        const int count = GameManager::Instance && GameManager::Instance->playerController
                              ? GameManager::Instance->playerController->playerHealth()
                              : static_cast<int>(hearts.size());
        // Points at the last lit heart: a health of 3 gives index 2, and hearts 0 to 2 are shown.
        currentHeartIndex = count - 1;
        for (int i = 0; i < std::ssize(hearts); ++i) ShowIf(hearts[i], i < count);
        ShowIf(revivalUI, false);
        ShowIf(newBestScore, false);
        coinVideoOffered = false;
        ShowIf(watchRewardedAdBtn, false);
    } else if (state == GameState::PreGameOver) {
        After("Revival", kScreenDelay, &UIManager::ShowRevivalUI);
    }
}

void UIManager::OnDamage(int amount) {
    // Takes hearts from the end of the row, so a hit of 2 at index 2 removes hearts 2 and 1. The
    // index stops at -1, which ends the loop for damage beyond the hearts left.
    for (int n = 0; n < amount && currentHeartIndex >= 0; ++n, --currentHeartIndex) {
        Node* heart = hearts[currentHeartIndex];
        if (!heart) continue;
        // The Ref lets the callback notice that the heart was destroyed during the tween. The
        // scale goes back to 1 after hiding, so the next round shows it at full size.
        Tween::Scale(*heart, 0, 0.25f).With(Ease::InBack).Then([heart = Ref<Node>(heart)] {
            if (heart) {
                heart->SetActive(false);
                heart->SetScale(1);
            }
        });
    }
}

// Answers AdDisplayer's ShowGameOver. It clears the panels that could cover the result, fills in
// the scores and then ends the round.
void UIManager::ShowGameOverUI() {
    ShowIf(revivalUI, false);
    ShowIf(settingsUI, false);
    if (ScoreManager* scores = ScoreManager::Instance) {
        if (resultScore) resultScore->SetNumber(scores->Score);
        if (resultBest) resultBest->SetNumber(scores->HighScore);
        ShowIf(newBestScore, scores->HasNewHighScore);
    }
    if (resultCoins && CoinManager::Instance) resultCoins->SetNumber(CoinManager::Instance->Coins());
    if (round) round->End(ScoreManager::Instance && ScoreManager::Instance->HasNewHighScore);
    // The gift and the coin video are offered on the game-over screen too, below its card.
    if (round && round->ResultPanel)
        for (const auto& [button, at] :
             {std::pair{dailyRewardBtn, Vec2(200, 222)}, {watchRewardedAdBtn, Vec2(360, 222)}})
            if (button) {
                button->SetParent(round->ResultPanel, false);
                button->SetLocalPosition(Vec3(at, 0));
            }
    ShowIf(dailyRewardBtn, DailyRewardController::Instance && !DailyRewardController::Instance->disable);
    // Reopens the coin video offer that the Playing state closed, so OnFrame will show the button
    // once a video is ready.
    coinVideoOffered = true;
    ShowWatchForCoinsBtn();
}

void UIManager::ShowWatchForCoinsBtn() {
    MobileAdsManager* ads = MobileAdsManager::Instance;
    ShowIf(watchRewardedAdBtn, coinVideoOffered && ads && ads->IsRewardedVideoReady());
}

void UIManager::StartGame() {
    // Only the Prepare state may start a game, so presses during play or after a wreck are
    // ignored.
    if (GameManager::Instance && GameManager::Instance->State() == GameState::Prepare)
        GameManager::Instance->DelayStartGame();
}

void UIManager::EndGame() {
    HideRevivalUI();
    if (GameManager::Instance) GameManager::Instance->GameOver();
}

void UIManager::RestartGame() {
    if (GameManager::Instance) GameManager::Instance->RestartGame(0.2f);
}

void UIManager::ShowRevivalUI() {
    // Called two seconds after the wreck, by which time the game may have moved on, so the state
    // is checked again.
    if (GameManager::Instance && GameManager::Instance->State() == GameState::PreGameOver) ShowIf(revivalUI, true);
}

void UIManager::HideRevivalUI() { ShowIf(revivalUI, false); }

void UIManager::ShowSettingsUI() {
    if (round && settingsUI) round->Open(*settingsUI);
}

void UIManager::HideSettingsUI() {
    if (round && settingsUI) round->Close(*settingsUI);
}

void UIManager::ShowCharacterSelectionScene() {
    ShowIf(mainCanvas, false);
    // The start screen's own camera goes too while its set is up, leaving the view to the
    // showroom. CloseCharacterSelectionScene brings back what is hidden here.
    if (GameManager::Instance) GameManager::Instance->HidePlayer();
    ShowIf(mainCamera, false);
    if (startSet && startSet->IsActive()) ShowIf(startCamera, false);
    ShowIf(showroom, true);
    ShowIf(characterSelectionUI, true);
}

void UIManager::CloseCharacterSelectionScene() {
    ShowIf(characterSelectionUI, false);
    ShowIf(showroom, false);
    ShowIf(mainCamera, true);
    // Back on the start screen, its own view comes back in front of the world's.
    if (startSet && startSet->IsActive()) ShowIf(startCamera, true);
    if (GameManager::Instance) GameManager::Instance->ShowPlayer();
    ShowIf(mainCanvas, true);
}

void UIManager::ShowShareUI() {
    if (!shareUIController || !shareUI || (shareUIController->sharer && shareUIController->sharer->disableSharing))
        return;
    if (round) round->Open(*shareUI);
    shareUIController->Show();
}

void UIManager::HideShareUI() {
    if (round && shareUI) round->Close(*shareUI);
}

void UIManager::ShowRewardUI(int reward) {
    // Refuses before the panel is touched, so a gift that is already playing isn't disturbed.
    if (!rewardUI || !rewardPanel || rewardPanel->isRewarding) return;
    rewardUI->SetActive(true);
    rewardPanel->Reward(reward);
}

void UIManager::HideRewardUI() {
    if (rewardPanel) rewardPanel->Close();
}

void UIManager::GrabDailyReward() {
    DailyRewardController* daily = DailyRewardController::Instance;
    // The check on isRewarding must come before the timer is reset: ShowRewardUI drops a gift
    // while another plays, and the day's reward would be used up for nothing.
    if (!daily || daily->disable || !daily->CanRewardNow() || (rewardPanel && rewardPanel->isRewarding)) return;
    const int reward = daily->GetRoundedReward();
    daily->ResetNextRewardTime();
    ShowRewardUI(reward);
}

void UIManager::WatchRewardedAdToEarnCoin() {
    MobileAdsManager* ads = MobileAdsManager::Instance;
    if (!ads) return;
    const int coins = adDisplayer ? adDisplayer->rewardedCoins : 50;
    if (ads->IsRewardedVideoReady()) {
        ShowIf(watchRewardedAdBtn, false);
        // Both videos report to the same callbacks, so this flag marks the video as watched for
        // coins, and VideoAdsReward2 marks one watched to revive. It is set before Show, so a
        // callback that comes at once finds it.
        VideoAdsReward = true;
        VideoNetwork::Show(ads->RewardedVideoPlacement, *this);
    } else if (ads->IsRewardedAdReady()) {
        // The handler takes itself off when it runs, so a later ad that closes doesn't pay these
        // coins again.
        ads->RewardAdClosed.Add(this, [this, ads, coins] {
            ads->RewardAdClosed.Remove(this);
            ShowRewardUI(coins);
        });
        ads->ShowRewardedAd();
    }
}

void UIManager::WatchRewardedAdToRecover() {
    MobileAdsManager* ads = MobileAdsManager::Instance;
    if (ads && ads->IsRewardedVideoReady()) {
        HideRevivalUI();
        VideoAdsReward2 = true;
        VideoNetwork::Show(ads->RewardedVideoPlacement, *this);
    } else if (ads && ads->IsRewardedAdReady()) {
        ads->RewardAdClosed.Add(this, [this, ads] {
            ads->RewardAdClosed.Remove(this);
            if (GameManager::Instance) GameManager::Instance->RevivalGame();
            HideRevivalUI();
        });
        ads->ShowRewardedAd();
    } else {
        // With neither kind of ad ready there is no way to revive, so the offer ends the game.
        EndGame();
    }
}

void UIManager::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) {
    // Asks for the next video first, whatever the result of this one, so that the placement can be
    // offered again.
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ReloadVideoAds(placementId);
    Log::Info("the chase's video ended in state {}", static_cast<int>(state));
    // Coins are paid only for a completed video, whereas the revive below doesn't look at the
    // state.
    if (state == VideoCompletion::Completed && VideoAdsReward)
        ShowRewardUI(adDisplayer ? adDisplayer->rewardedCoins : 50);
    if (VideoAdsReward2) {
        if (GameManager::Instance) GameManager::Instance->RevivalGame();
        HideRevivalUI();
    }
    // Clears both marks, so the next video's result isn't taken for this one.
    VideoAdsReward = VideoAdsReward2 = false;
}

void UIManager::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                      const std::string& message) {
    Log::Info("the chase's video did not show: {} {}", error, message);
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ReloadVideoAds(placementId);
    // A video that fails to show still pays the coins or revives the player, whichever had been
    // asked for.
    if (VideoAdsReward) ShowRewardUI(adDisplayer ? adDisplayer->rewardedCoins : 50);
    if (VideoAdsReward2) {
        if (GameManager::Instance) GameManager::Instance->RevivalGame();
        HideRevivalUI();
    }
    VideoAdsReward = VideoAdsReward2 = false;
}

void UIManager::ToggleSound() {
    if (SoundManager::Instance) SoundManager::Instance->ToggleSound();
}

void UIManager::RateApp() {
    Play(&SoundManager::button);
    OpenStorePage(Product::PackageId());
}

void UIManager::ToggleMusic() {
    if (SoundManager::Instance) SoundManager::Instance->ToggleMusic();
}

void UIManager::SmallGames() {
    // The coins still on the road are the child's: they are credited while the wallet is still there.
    for (CoinController* coin : Scenes::Root().AllInChildren<CoinController>(true)) coin->Credit();
    DropManagers();
    if (SoundManager::Instance) SoundManager::Instance->Self().DestroyNow();
}

} // namespace chirpo::PursuitRoad
