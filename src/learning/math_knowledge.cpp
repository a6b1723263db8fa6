/*
 * Exercises follow one loop: a loader picks numbers from the stored level, pictures are set out
 * over time, and a flag raised at the end lets an answer in. An accepted answer lowers the flag,
 * moves the progress bar and sets timers that clear the board and then load again, so the clearing
 * has to fall due before the next load. Learn and test hand over to each other through EndPhase,
 * while arithmetic wraps its own level. A raised level must be stored before the next loader runs,
 * because the loader reads it from Prefs.
 */
#include "learning/math_knowledge.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/math/random.h"
#include "platform/prefs.h"

namespace chirpo {
namespace {

/// A level that has been done this many times over ends its phase instead of rising.
constexpr int kLastLearnLevel = 8, kTestLevels = 10, kLastArithmeticLevel = 8;
// Offsets into ItemPos. The first two are added to a count from 0, the last to a count from 1, so
// nine counted pictures fill places 5 to 13.
constexpr int kLeftPlaces = 0, kRightPlaces = 10, kCountPlaces = 4;

} // namespace

void MathKnowledge::OnStart() {
    if (CoinLabel) CoinLabel->SetNumber(PlayerPrefsKey::GetGameCoins());
    Prefs::SetInt(kLearnKey, 1);
    Prefs::SetInt(kTestKey, 1);
    Prefs::SetInt(kArithmeticKey, 2);
    ClearProgress();
    LearnStep = TestStep = ArithmeticStep = 0;
    After("StartLesson", 2, &MathKnowledge::StartLesson);
}

void MathKnowledge::StartLesson() {
    // A missing mode counts as 1, learn; 2 is test, and whatever else is stored leads to
    // arithmetic.
    const int type = Prefs::GetInt(kTypeKey, 1);
    if (type == 2) return StartTestPhase();
    if (type == 1) return StartLearnPhase();
    CurrentLevel = LevelArithmetic;
    ShowPanels(LevelArithmetic);
    LoadArithmetic();
}

void MathKnowledge::ShowPanels(Level level) {
    LevelLearnPanel->SetActive(level == LevelLearn);
    LevelTestPanel->SetActive(level == LevelTest);
    LevelArithmeticPanel->SetActive(level == LevelArithmetic);
}

void MathKnowledge::StartLearnPhase() {
    CurrentLevel = LevelLearn;
    ShowPanels(LevelLearn);
    LoadLearnNumber();
}

void MathKnowledge::StartTestPhase() {
    CurrentLevel = LevelTest;
    ShowPanels(LevelTest);
    LoadTestNumber();
}

// Learning.

void MathKnowledge::LoadLearnNumber() {
    IsLearnNumberLoad = false;
    const int level = Prefs::GetInt(kLearnKey, 1);
    // Steps run from 0 to this value inclusive, so level 1 gives five rounds and level 9 gives
    // ten.
    MaxLearnStep = std::max(level, 4);
    int number = level;
    if (LearnStep == 1) number = std::max(level - 1, 0);
    // Int leaves out its upper bound, so from the third round the draw is below the level, and a
    // repeat of the last number moves up by one. At level 3 the rounds open with 3 and 2; drawing
    // 2 again then gives 3.
    if (LearnStep >= 2) {
        number = Random.Int(0, level);
        if (number == PreviousLearnNumber) number = number + 1 <= level ? number + 1 : std::max(number - 1, 0);
    }
    LearnNumber = PreviousLearnNumber = number;
    // Zero has no pictures to wait for, so its digit is placed and the taps are let in at once
    // below.
    if (number > 0) return static_cast<void>(Run(PlaceLearnItems(number)));
    PlaceDigit(0, NumberLearnPos);
    LearnShown();
}

Routine MathKnowledge::PlaceLearnItems(int number) {
    LearnItemsIndex = Random.Int(0, static_cast<int>(ShowItems.size()));
    for (int k = 1; k <= number; ++k) {
        if (k > 1) co_await Wait(DelayTime);
        PlaceItem(LearnItemsIndex, kCountPlaces + k);
    }
    if (number <= 9) PlaceDigit(number, NumberLearnPos);
    LearnShown();
}

void MathKnowledge::LearnShown() {
    if (std::exchange(IsFirstLoad, false) && LearnGuide) LearnGuide->SetActive(true);
    IsLearnNumberLoad = true;
}

void MathKnowledge::ResetCognize() {
    if (!IsLearnNumberLoad) return;
    if (LearnGuide) LearnGuide->SetActive(false);
    IsLearnNumberLoad = false;
    SetProgress(++LearnStep, MaxLearnStep);
    if (LearnStep <= MaxLearnStep) {
        After("DestroyObjs", 2, &MathKnowledge::DestroyObjs);
        After("LoadLearnNumber", 3, &MathKnowledge::LoadLearnNumber);
        return;
    }
    LearnStep = 0;
    const int level = Prefs::GetInt(kLearnKey, 1);
    // Level 9 is the last: it passes this test and hands over to the test phase, while 8 still
    // rises to 9.
    if (level > kLastLearnLevel) return EndPhase(LevelTest);
    ShowCoin();
    After("DestroyObjs", 2, &MathKnowledge::DestroyObjs);
    After("ClearProgress", 3, &MathKnowledge::ClearProgress);
    Prefs::SetInt(kLearnKey, level + 1);
    After("LoadLearnNumber", 4, &MathKnowledge::LoadLearnNumber);
}

/// Learning and testing take turns: the one that ends clears the board, and four seconds later the other starts at
/// its first level.
void MathKnowledge::EndPhase(Level next) {
    // Running routines and pending timers must stop before the board is cleared, or they could
    // still place things on it. The cancel also has to come before the handover timer is set
    // below, which it would otherwise remove.
    CancelTimers();
    StopRoutines();
    DestroyObjs();
    ClearProgress();
    MoveCoin->SetActive(false);
    (next == LevelTest ? LevelLearnPanel : LevelTestPanel)->SetActive(false);
    After(next == LevelTest ? "StartTestPhase" : "StartLearnPhase", 4, [this, next] {
        Prefs::SetInt(next == LevelTest ? kTestKey : kLearnKey, 1);
        next == LevelTest ? StartTestPhase() : StartLearnPhase();
    });
}

// Testing.

void MathKnowledge::LoadTestNumber() {
    IsTestNumberLoad = false;
    const int level = Prefs::GetInt(kTestKey, 1);
    MaxTestStep = std::max(level, 4);
    // The first question asks for the level itself, later ones for a lower number: at level 4,
    // first 4 and then 1 to 3. Level 1 has nothing lower, so it stays at 1 instead of drawing from
    // an empty range.
    TestNumber = TestStep == 0 ? level : level == 1 ? 1 : Random.Int(1, level);
    Run(PlaceTestItems(TestNumber));
}

Routine MathKnowledge::PlaceTestItems(int number) {
    TestItemsIndex = Random.Int(0, static_cast<int>(ShowItems.size()));
    for (int k = 1; k <= number; ++k) {
        if (k > 1) co_await Wait(DelayTime);
        PlaceItem(TestItemsIndex, kCountPlaces + k);
    }
    IsTestNumberLoad = true;
}

void MathKnowledge::ClickTestNumberList(int index) {
    if (!IsTestNumberLoad) return;
    if (index != TestNumber) return AnsweredWrong.Raise(index);
    IsTestNumberLoad = false;
    AnsweredRight.Raise(index);
    SetProgress(++TestStep, MaxTestStep);
    if (TestStep <= MaxTestStep) {
        After("DestroyObjs", 2, &MathKnowledge::DestroyObjs);
        After("LoadTestNumber", 2.5f, &MathKnowledge::LoadTestNumber);
    } else {
        TestStep = 0;
        const int level = Prefs::GetInt(kTestKey, 1) + 1;
        Prefs::SetInt(kTestKey, level);
        // Finishing level 9 makes this 10 and ends the phase. Returning here also skips the digit
        // at the bottom, which would otherwise land on the board EndPhase has just cleared.
        if (level >= kTestLevels) return EndPhase(LevelLearn);
        ShowCoin();
        After("DestroyObjs", 2, &MathKnowledge::DestroyObjs);
        After("ClearProgress", 2.5f, &MathKnowledge::ClearProgress);
        After("LoadTestNumber", 3, &MathKnowledge::LoadTestNumber);
    }
    PlaceDigit(TestNumber, NumberTestPos);
}

// Sums and differences.

void MathKnowledge::LoadArithmetic() {
    IsArithmeticLoad = false;
    const int level = Prefs::GetInt(kArithmeticKey, 2);
    MaxArithmeticStep = std::max(level, 4);
    IsAddOperating = Random.Int(0, 2) == 0;
    if (IsAddOperating) {
        LeftNumber = Random.Int(0, level);
        // Keeps the sum within the single digit models: at level 9 with 6 on the left the bound is
        // 4, so the right is at most 3 and the sum at most 9.
        RightNumber = Random.Int(0, std::min(level, 10 - LeftNumber));
        ResultNumber = LeftNumber + RightNumber;
    } else {
        LeftNumber = level == 1 ? 1 : Random.Int(1, level);
        RightNumber = Random.Int(0, LeftNumber + 1);
        ResultNumber = LeftNumber - RightNumber;
    }
    AddObj->SetActive(IsAddOperating);
    MinusObj->SetActive(!IsAddOperating);
    EqualObj->SetActive(true);
    ArithmeticItemsIndex = Random.Int(0, static_cast<int>(ShowItems.size()));
    PlaceDigit(LeftNumber, LeftNumberPos);
    PlaceDigit(RightNumber, RightNumberPos);
    Run(ShowSum());
}

Routine MathKnowledge::ShowSum() {
    if (LeftNumber >= 1) {
        for (int i = 0; i < LeftNumber; ++i) {
            if (i > 0) co_await Wait(DelayTime);
            LeftObjs.emplace_back(PlaceItem(ArithmeticItemsIndex, kLeftPlaces + i));
        }
    } else {
        co_await Wait(0.2f);
    }
    if (RightNumber == 0) {
        co_await Wait(DelayTime + 1);
    } else {
        for (int j = 0; j < RightNumber; ++j) {
            co_await Wait(j == 0 ? DelayTime + 1 : DelayTime);
            if (IsAddOperating) {
                PlaceItem(ArithmeticItemsIndex, kRightPlaces + j);
                continue;
            }
            // Pictures go from the end of the left row: of five, index 4 is taken first, then 3.
            // LeftObjs keeps its length meanwhile, which is why j is subtracted.
            const int at = static_cast<int>(LeftObjs.size()) - 1 - j;
            if (at < 0 || !LeftObjs[at]) continue;
            Node& taken = *LeftObjs[at];
            TakenAway.Raise(taken);
            taken.SetActive(false);
            DeleteObjs.emplace_back(taken);
        }
        for (Ref<Node>& gone : DeleteObjs)
            if (gone) gone->Destroy();
        DeleteObjs.clear();
    }
    IsArithmeticLoad = true;
}

void MathKnowledge::ClickArithList(int index) {
    if (!IsArithmeticLoad) return;
    if (index != ResultNumber) return AnsweredWrong.Raise(index);
    IsArithmeticLoad = false;
    AnsweredRight.Raise(index);
    SetProgress(++ArithmeticStep, MaxArithmeticStep);
    if (ArithmeticStep > MaxArithmeticStep) {
        ShowCoin();
        ArithmeticStep = 0;
        After("ClearProgress", 2, &MathKnowledge::ClearProgress);
        const int level = Prefs::GetInt(kArithmeticKey, 2);
        Prefs::SetInt(kArithmeticKey, level <= kLastArithmeticLevel ? level + 1 : 1);
    }
    PlaceDigit(ResultNumber, ResultPos);
    // Must be empty before the next exercise, as ShowSum appends to it and counts back from its
    // end. The pictures themselves stay until DestroyObjs.
    LeftObjs.clear();
    After("NextArithmetic", 2.5f, &MathKnowledge::NextArithmetic);
}

// These delays add to the 2.5 seconds already waited, so the solved exercise stays for 4.5 seconds
// and the next one loads at 5.
void MathKnowledge::NextArithmetic() {
    After("DestroyObjs", 2, &MathKnowledge::DestroyObjs);
    After("LoadArithmetic", 2.5f, &MathKnowledge::LoadArithmetic);
}

void MathKnowledge::BackToMenu() {
    CancelTimers();
    StopRoutines();
    if (round) return round->Leave();
    Scenes::Load("MathMenu");
}

// Things on the board.

Node& MathKnowledge::PlaceItem(int kind, int place) {
    const Node& at = *ItemPos.at(static_cast<size_t>(place));
    Node& item = Spawn(ShowItems.at(static_cast<size_t>(kind)), nullptr, at.Position(), at.Rotation());
    // DestroyObjs finds things by this tag alone, so a picture placed without it would stay on the
    // board.
    item.Tag = kTag;
    Placed.Raise(item);
    return item;
}

Node& MathKnowledge::PlaceDigit(int number, Ref<Node> place) {
    Node& digit = Spawn(Numbers.at(static_cast<size_t>(number)), nullptr, place->Position(), place->Rotation());
    digit.Tag = kTag;
    Placed.Raise(digit);
    return digit;
}

void MathKnowledge::DestroyObjs() {
    for (Node* node : FindAllTagged(kTag)) node->Destroy();
}

void MathKnowledge::ClearProgress() { Progress->SetFill(0); }

void MathKnowledge::SetProgress(int step, int maxStep) {
    // A level takes maxStep + 1 right answers: with a maximum of 4 the bar goes 0.2, 0.4 and so on
    // up to 1.
    Progress->SetFill(static_cast<float>(step) / static_cast<float>(maxStep + 1));
}

void MathKnowledge::ShowCoin() {
    MoveCoin->SetActive(true);
    CoinShown.Raise();
}

} // namespace chirpo
