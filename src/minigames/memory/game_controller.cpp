/*
 * Runs one deck of matching cards from deal to win, steered by the signals of its round. StartGame
 * stores the count and presses a step; the round's Started signal then clears the table, builds
 * the deck and runs the deal as a routine. Once that ends, a tap starts a second routine that
 * turns the card, judges the pair when two are selected and looks for the win. Flags for dealing
 * and uncovering keep taps out meanwhile, and ClearTable resets them when it stops the routines.
 */
#include "minigames/memory/game_controller.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "minigames/memory/deck.h"
#include "platform/prefs.h"

namespace chirpo::Memory {
namespace {

constexpr Vec3 kDealStart{-12800, -12800, -8};
constexpr float kDealInterval = 0.1f, kRestAfterMove = 0.1f;
constexpr float kFaceDown = 0, kFaceUp = 180;

} // namespace

void GameController::OnCreate() {
    round->Started.Add(this, &GameController::DealDeck);
    round->Paused.Add(this, [this] { CancelTimer("Clock"); }); // already now, so that an ad costs the child no time
    round->Resumed.Add(this, &GameController::StartClock);
    round->ToMenu.Add(this, &GameController::ClearTable);
    round->TakesBackKey = [this] {
        if (!FailedPanel->IsActive()) return false;
        round->Press(Step::Menu);
        return true;
    };
}

void GameController::OnFrame() {
    if (!isDealing && round->IsPlaying()) ReadTap();
}

// The panels.

void GameController::OnSliderChange(float value) {
    pairCount = RoundToInt(value * (kMostPairs - kFewestPairs)) + kFewestPairs;
    PriasLabel->Text = fmt::format("PRIRS {}", pairCount);
}

void GameController::StartGame(const std::string& DeckNumber) {
    // Text that is no number reads as 0 and is refused too. The upper bound keeps faces[pair] in
    // BuildDeck within the list, and pairCount changes only after the check.
    const int pairs = ParseInt(DeckNumber).value_or(0);
    if (pairs < 1 || pairs > std::ssize(spriteCardsFront)) return Log::Error("no deck has \"{}\" pairs", DeckNumber);
    pairCount = pairs;
    round->Press(Step::Play);
}

void GameController::DealDeck() {
    ClearTable();
    gameTime = maxTime = TimeLimit(pairCount);
    BuildDeck();
    StartClock();
}

void GameController::ClearTable() {
    // Routines stop before the nodes go, since a suspended Deal or Turn would resume on destroyed
    // cards. Stopped midway, they never reach their own resets, so the flags are cleared by hand.
    CancelTimers();
    StopRoutines();
    isUncovering = isDealing = false;
    totalMoves = 0;
    cards.clear();
    selectedCards.clear();
    if (deck) deck->DestroyNow();
    if (destinations) destinations->DestroyNow();
    FailedPanel->SetActive(false);
    DeckCleared.Raise();
}

// The clock.

void GameController::StartClock() {
    TimeLabel->SetNumber(gameTime);
    // A new deck and a resume both come here, and cancelling first leaves a single clock. The
    // seconds are not reset, so a resumed deck goes on from where it stood.
    CancelTimer("Clock");
    Every("Clock", 1, 1, &GameController::Tick);
}

void GameController::Tick() {
    // Testing before counting down holds the time at 0 and shows the strip once, on the step from
    // 1 to 0.
    if (gameTime > 0 && --gameTime == 0) FailedPanel->SetActive(true);
    TimeLabel->SetNumber(gameTime);
}

// The deck.

void GameController::BuildDeck() {
    const std::string& back = Random.Pick(spriteCardsBack);
    // All faces are shuffled and the first pairCount used, so each pair has its own entry; both
    // cards of pair 2 take faces[2].
    const std::vector<int> faces = ShuffledNumbers(static_cast<int>(spriteCardsFront.size()), 1);
    deck = Table->Parent()->AddChild("DeckParent", Table->LocalPosition());
    for (int pair : ShuffledNumbers(pairCount, 2)) {
        CardProperties& card = MakeCard(*deck, spriteCardsFront[faces[pair]], back);
        card.pair = pair;
        card.Self().Tag = "GameTag1";
        card.Self().SetLocalPosition(kDealStart);
        if (shadow) {
            card.Shadow = MakeShadow(*deck);
            card.Shadow->Tag = "GameTag2";
            card.Shadow->SetLocalPosition(kDealStart);
            card.Shadow->SetSiblingIndex(0);
        }
        card.SetAngle(kFaceDown);
        cards.push_back(card);
    }
    LayOutDestinations();
    deck->SetScale(destinations->Scale());
    Run(Deal());
}

void GameController::LayOutDestinations() {
    std::vector<Vec2> places = GridCells(2 * pairCount);
    Vec2 farthest(0);
    for (Vec2& at : places) {
        at *= cardSize + cardsPadding;
        farthest = glm::max(farthest, at);
    }
    const Vec2 offset(shadowOffsetX, shadowOffsetY);
    destinations = Table->Parent()->AddChild("Temp", Table->LocalPosition());
    // Centres the grid together with its shadow: three columns at a step of 164 with an offset of
    // 4 stand at -166, -2 and 162.
    for (Vec2 at : places) destinations->AddChild("Destination", {at - (farthest + offset) / 2.f, 0}).Tag = "GameTag3";
    // The smaller ratio fits both ways: those three columns need 328 + 160 + 4 + 4 = 496, so 620
    // of room allows a scale of 1.25.
    const Vec2 fit = Vec2(Table->Scale()) / (farthest + cardSize + offset + cardsPadding);
    destinations->SetScale(std::min(fit.x, fit.y));
}

Routine GameController::Deal() {
    isDealing = true;
    for (int i = 0; i < std::ssize(cards); ++i) {
        CardProperties& card = *cards[i];
        const Vec3 place = destinations->ChildAt(i).LocalPosition();
        card.Self().SetLocalPosition(place);
        if (card.Shadow) card.Shadow->SetLocalPosition(place + Vec3(shadowOffsetX, shadowOffsetY, 0));
        CardDealt.Raise(card);
        co_await Wait(kDealInterval);
    }
    isDealing = false;
    DeckDealt.Raise();
}

// Playing.

void GameController::ReadTap() {
    const bool tookTapLastFrame = std::exchange(isTouching, false);
    if (tookTapLastFrame || !Input::Held() || isUncovering || selectedCards.size() == 2) return;
    isTouching = true;
    const Widget* touched = Canvas::WidgetAt(Input::Pointer());
    CardProperties* card = touched ? touched->Self().Get<CardProperties>() : nullptr;
    if (!card || card->selected || card->solved) return;
    card->selected = true;
    selectedCards.push_back(card);
    CardPicked.Raise(*card);
    Run(Uncover(card));
}

Routine GameController::Uncover(Ref<CardProperties> card) {
    isUncovering = true;
    const std::vector alone{card};
    co_await Turn(alone, kFaceDown);
    if (selectedCards.size() == 2) co_await CheckPair();
    // Has to follow CheckPair, which sets solved. The flag stays up until after this, so taps are
    // shut out during the pauses as well.
    if (std::ranges::all_of(cards, [](const auto& each) { return each->solved; })) Win();
    isUncovering = false;
}

// From 180 it turns on to 360, so a card closes without reversing. At uncoverTime 4 either half
// turn lasts about a quarter of a second.
Routine GameController::Turn(std::vector<Ref<CardProperties>> turning, float fromAngle) {
    AudioSet->PlayOneShot(soundUncoverCard);
    for (float t = 0; t < 1;) {
        t += Time::Delta() * uncoverTime;
        for (const auto& card : turning) card->SetAngle(Lerp(fromAngle, fromAngle + 180, t));
        co_await NextFrame();
    }
}

Routine GameController::CheckPair() {
    const bool matches = selectedCards[0]->pair == selectedCards[1]->pair;
    AudioSet->PlayOneShot(matches ? soundFoundPair : soundNoPair);
    for (const auto& card : selectedCards) {
        card->solved = matches;
        (matches ? CardSolved : CardMissed).Raise(*card);
    }
    if (!matches) {
        co_await Wait(checkPairTime);
        co_await Turn(selectedCards, kFaceUp);
    }
    for (const auto& card : selectedCards) card->selected = false;
    selectedCards.clear();
    // A move is a pair, not a card. It is counted before Uncover calls Win, which compares the
    // total with the best.
    ++totalMoves;
    co_await Wait(kRestAfterMove);
}

void GameController::Win() {
    const std::string key = fmt::format("Memory_{}_Pairs", pairCount);
    const int bestMoves = Prefs::GetInt(key);
    if (bestMoves <= 0 || totalMoves < bestMoves) Prefs::SetInt(key, totalMoves);
    CancelTimer("Clock");
    // Past the limit gameTime rests at 0, so a late finish shows the full limit; 20 seconds with
    // 13 left shows 00:07.
    SuccessLabel->Text = MinutesAndSeconds(maxTime - gameTime);
    FailedPanel->SetActive(false);
    round->Earn(kPrize);
    round->End(true);
    Won.Raise();
}

} // namespace chirpo::Memory
