/*
 * Builds the English hub from three pieces that hand their nodes to one EnglishMenuUI: the main
 * panel of lesson buttons, the board of letter cells, and a corner with its own camera where the
 * letter models turn. The menu must exist first, since the builders bind its methods and fill its
 * fields. Board, corner camera and letters start hidden, so the scene opens on the main panel, and
 * the menu's actions lead on from there.
 */
#include "scenes/english.h"

#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "engine/ui/label.h"
#include "kit/effects.h"
#include "kit/widgets.h"
#include "learning/english_menu_ui.h"

namespace chirpo {
namespace {

constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
/// The letter corner stands far from the room, where only its own camera sees it.
constexpr Vec3 kLetterCorner{60, 0, 0};
constexpr float kRingRadius = 2.05f, kRingTurn = 50;

void AddRoom(Node& scene) {
    Environment& light = scene.Add<Environment>();
    light.ShadowRadius = 7;
    AddCamera(scene, {.at = {0, 2.3f, -7.6f}, .lookAt = {0, 1.7f, 0}});
    AddModel(scene, "english/room", {.still = true});
    AddMusic(scene, "english/tune");
}

/// The alphabet stands round a slowly turning stage, and its own camera looks on from above the front.
void AddLetterCorner(Node& scene, EnglishMenuUI& menu) {
    Node& corner = scene.AddChild("LetterCorner", kLetterCorner);
    Camera& camera = AddCamera(corner, {.at = {0, 3.6f, -8.8f}, .lookAt = {0, 2.1f, 0}, .name = "NumberCamera"});
    camera.Order = 1;
    menu.NumberCamera = StartHidden(camera.Self());

    Node& letters = StartHidden(corner.AddChild("LetterObj"));
    letters.SetScale(0.8f);
    AddModel(letters, "english/turntable");
    Node& ring = letters.AddChild("Ring", {0, 0.3f, 0});
    for (int i = 0; i < 26; ++i) {
        // Round the front from left to right.
        const float angle = -360.f * static_cast<float>(i) / 26;
        // A stands nearest the camera at (0, 0, -2.05); B is turned by about -13.8 degrees and
        // lands near (0.49, 0, -1.99), to the right of it.
        const Vec3 at = AngleAxis(angle, kUp) * Vec3(0, 0, -kRingRadius);
        Node& letter = AddModel(ring, std::string("english/letters/") + kAlphabet[i], {.at = at, .scale = 0.62f});
        letter.SetLocalEuler({0, angle, 0});
        // Moves within the ring's own space, so the bobbing goes along with the spin. Durations
        // from 0.6 to 0.72 and delays of up to 2.5 keep neighbours out of step.
        Tween::MoveLocal(letter, at + Vec3(0, 0.12f, 0), 0.6f + 0.03f * static_cast<float>(i % 5))
            .With(Ease::InOutSine)
            .Delay(0.1f * static_cast<float>(i))
            .Loop();
    }
    // 360 / 50 * 2 gives a turn a duration of 14.4. The linear ease, and a restart at a full turn,
    // which looks the same as none, hide the seam between rounds.
    Tween::Spin(ring, {0, 360, 0}, 360 / kRingTurn * 2).With(Ease::Linear).Loop(Tween::kForever, Tween::Restart);
    menu.LetterObj = letters;
}

/// A lesson's picture button, with its word under it.
void AddLessonButton(Node& panel, const std::string& name, const std::string& picture, const std::string& caption,
                     Color color, Vec2 at, Callback go) {
    Button& button =
        AddButton(panel, name, {.at = at, .icon = picture, .color = color, .size = 236, .radius = 56}, std::move(go));
    button.Self().Child("Icon").SetScale(1.45f);
    // The button reaches 118 below its middle and the caption spans -68 to -124, so the word lies
    // across the lower edge.
    AddLabel(button.Self(), caption, {.at = {0, -96}, .size = {240, 56}, .fontSize = 44, .outline = kCream});
}

void AddMainPanel(Node& screen, EnglishMenuUI& menu) {
    Node& panel = AddGroup(screen, "MainPanel");
    menu.MainPanel = panel;
    AnswersBackKey(AddBackButton(panel, "Back", Bind(menu, &EnglishMenuUI::Back)));

    struct Lesson {
        const char *name, *scene, *picture, *caption;
        Color color;
        void (EnglishMenuUI::*go)();
    };
    // A lesson whose scene is not there has no button.
    const std::array<Lesson, 5> lessons{{
        {"StudyNumber", "", "english/letters", "ABC", kSun, &EnglishMenuUI::StudyNumber},
        {"WordStudy", "EnglishWord", "english/word_study", "Words", kGrass, &EnglishMenuUI::WordStudy},
        {"DialogueGame", "EnglishDialogue_ICode", "english/dialogue", "Talk", kPink, &EnglishMenuUI::DialogueGame},
        {"RunnerGame", "EnglishLetterRunner", "english/runner", "Run", kSky, &EnglishMenuUI::RunnerGame},
        {"WordGame", "WordGame", "english/word_game", "Link", kGrape, &EnglishMenuUI::WordGame},
    }};
    std::vector<const Lesson*> shown;
    for (const Lesson& lesson : lessons)
        if (!*lesson.scene || Scenes::Exists(lesson.scene)) shown.push_back(&lesson);
    const int count = static_cast<int>(shown.size());
    // The grid is laid out for the lessons shown and not for five, so a missing one leaves no
    // hole.
    for (int i = 0; i < count; ++i) {
        const Lesson& lesson = *shown[static_cast<size_t>(i)];
        const Vec2 at = Vec2(360, 560) + GridCell(i, count, 2, {300, 300});
        AddLessonButton(panel, lesson.name, lesson.picture, lesson.caption, lesson.color, at, Bind(menu, lesson.go));
    }
}

/// The letter board: a cell for each letter, which turns gold once the letter runner has found it.
void AddNumberPanel(Node& screen, EnglishMenuUI& menu) {
    Node& panel = StartHidden(AddGroup(screen, "NumberPanel"));
    menu.NumberPanel = panel;
    AnswersBackKey(AddBackButton(panel, "ShowMainPanel", Bind(menu, &EnglishMenuUI::ShowMainPanel)));
    // Set before the cells are made, as they read the first picture; the second is for a letter
    // that has been found.
    menu.letterBg = {"english/cell", "english/cell_found"};

    Node& board = AddCard(panel, {.at = {360, 870}, .size = {680, 560}, .name = "LetterBoard"});
    Node& frame = AddGroup(board, "LetterFrame");
    menu.LetterFrame = frame;
    // Six columns of 104 take 624 and five rows take 520, which fits the card's 680 by 560.
    constexpr Vec2 kPitch{104, 104};
    for (int i = 0; i < 26; ++i) {
        const std::string letter(1, kAlphabet[i]);
        // Named after its letter, with the picture inside renamed "Sprite", which gives a fixed
        // path such as LetterFrame, A, Sprite.
        Node& cell = AddGroup(frame, letter, GridCell(i, 26, 6, kPitch) + Vec2(0, 4), {96, 96});
        Image& sprite = AddIcon(cell, menu.letterBg[0], {}, 96);
        sprite.Self().Name = "Sprite";
        Label& label = AddLabel(cell, letter, {.size = {90, 90}, .fontSize = 64, .color = kInk});
        label.Face = Typeface::Teaching;
    }
}

} // namespace

void WireEnglishStudyMain(Node& scene) {
    AddRoom(scene);
    Node& screen = AddCanvas(scene);
    EnglishMenuUI& menu = screen.Add<EnglishMenuUI>();
    AddLetterCorner(scene, menu);
    AddMainPanel(screen, menu);
    AddNumberPanel(screen, menu);
}

} // namespace chirpo
