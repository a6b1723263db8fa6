#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/round.h"

#include <array>

namespace chirpo {

/// Counting and sums, in three modes that the maths menu chooses: learn (pictures are counted out one by one and the
/// digit follows the last), test (the child taps the digit that matches the pictures) and arithmetic (a sum or a
/// difference of two groups of pictures). Each finished level shows the reward coin.
///
///     MathKnowledge& lesson = scene.Add<MathKnowledge>();
///     lesson.ItemPos = places;            // 18 nodes: 0-8 the first operand, 5-13 learn and test, 10-17 the second
///     lesson.Numbers = digitTemplates;    // what it places carries the tag "GameTag1"
///     button.Clicked.Add(Bind(lesson, &MathKnowledge::ClickTestNumberList, 3));
///
/// The exercises run on timers named after the step they start and on routines; the `Is...Load` flags alone let the
/// child's taps in. Levels are kept under "LearnNumberLevel", "TestNumberLevel" and "ArithmeticLevel", and start
/// again every time the scene does.
class MathKnowledge : public Component {
public:
    enum Level { LevelLearn, LevelTest, LevelArithmetic };

    static constexpr int kPlaces = 18;
    static constexpr const char* kTag = "GameTag1";
    static constexpr const char *kTypeKey = "MatkKnowledgeType", *kLearnKey = "LearnNumberLevel",
                                *kTestKey = "TestNumberLevel", *kArithmeticKey = "ArithmeticLevel";

    Level CurrentLevel = LevelLearn;
    std::array<Ref<Node>, kPlaces> ItemPos;
    Ref<Node> NumberLearnPos, NumberTestPos;
    Ref<Node> LearnGuide;
    Ref<Node> LeftNumberPos, RightNumberPos, ResultPos;
    Ref<Node> AddObj, MinusObj, EqualObj;
    /// Digit models 0..9, as templates.
    std::array<Template, 10> Numbers;
    /// The kinds of pictures that are counted.
    std::vector<Template> ShowItems;
    Ref<Node> LevelLearnPanel, LevelTestPanel, LevelArithmeticPanel;
    float DelayTime = 0.5f;
    Ref<Image> Progress;
    Ref<Node> MoveCoin;
    Ref<Label> CoinLabel;
    /// Leaves for the maths menu.
    Ref<Round> round;

    int LearnNumber = 0, PreviousLearnNumber = 0, LearnItemsIndex = 0;
    bool IsLearnNumberLoad = false;
    int LearnStep = 0, MaxLearnStep = 0;
    bool IsFirstLoad = true;
    int TestNumber = 0, TestItemsIndex = 0;
    bool IsTestNumberLoad = false;
    int TestStep = 0, MaxTestStep = 0;
    int LeftNumber = 0, RightNumber = 0, ResultNumber = 0, ArithmeticItemsIndex = 0;
    bool IsAddOperating = false;
    bool IsArithmeticLoad = false;
    int ArithmeticStep = 0, MaxArithmeticStep = 0;
    std::vector<Ref<Node>> LeftObjs, DeleteObjs;

    /// For the scene's looks: a picture or digit that has just been placed, a digit tapped rightly or wrongly, and the
    /// pictures of a difference as they are taken away.
    Signal<Node&> Placed, TakenAway;
    Signal<int> AnsweredRight, AnsweredWrong;
    /// The reward coin has been shown: the scene flies it to the wallet, and its `HideCoin` pays as it lands.
    Signal<> CoinShown;

    void ResetCognize();
    void ClickTestNumberList(int index);
    void ClickArithList(int index);
    void BackToMenu();

private:
    void OnStart() override;

    void StartLesson();
    void ShowPanels(Level level);
    void StartLearnPhase();
    void StartTestPhase();

    void LoadLearnNumber();
    void LearnShown();
    void LoadTestNumber();
    void EndPhase(Level next);
    void LoadArithmetic();
    void NextArithmetic();

    Routine PlaceLearnItems(int number);
    Routine PlaceTestItems(int number);
    Routine ShowSum();

    Node& PlaceItem(int kind, int place);
    Node& PlaceDigit(int number, Ref<Node> place);
    void DestroyObjs();
    void ClearProgress();
    void SetProgress(int step, int maxStep);
    /// Shows the coin, or leaves it be while it is still flying.
    void ShowCoin();
};

} // namespace chirpo
