/*
 * Builds the spoken dialogue scene, in which one EnglishDialogue component is the hub and the rest
 * hangs on it. The builders fill its panel, question and answer fields and subscribe to its
 * events: Asked pops the question card in, Missed shakes it, Accepted sets off both pets' cheers
 * and a sparkle, and Finished brings up the stars. Speech comes from a separate node, whose
 * recogniser holds the dialogue while the dialogue holds the microphone loop. The answer panel has
 * to be built before the friend, whose starter is given it.
 */
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "kit/pet/pet_rig.h"
#include "learning/english_dialogue.h"
#include "learning/english_menu_ui.h"
#include "platform/product.h"
#include "scenes/english.h"

namespace chirpo {
namespace {

constexpr Vec3 kCameraAt{0, 1.9f, -7.4f}, kLookAt{0, 1.75f, 0};
/// The friend walks in from the left to stand before the child's pet, who waits on the right.
constexpr Vec3 kFriendFrom{-3.4f, 0, 0.6f}, kFriendAt{-0.95f, 0, 0.2f}, kChildAt{1.0f, 0, 0.2f};
// The pitch is 14 more than the 78 height of an answer card, which leaves that much of a gap
// between stacked answers.
constexpr float kPetScale = 0.8f, kAnswerPitch = 92;
constexpr Vec2 kQuestionAt{360, 1060}, kAnswersAt{360, 820};

/// Another species than this build's, so that the two are told apart.
std::string FriendSpecies() { return Product::Pet() == "Bear" ? "Cat" : "Bear"; }

void AddRoom(Node& scene) {
    Environment& light = scene.Add<Environment>();
    light.ShadowRadius = 6;
    AddCamera(scene, {.at = kCameraAt, .lookAt = kLookAt});
    AddModel(scene, "english/room", {.still = true});
}

/// The friend on its walk, and the same friend standing where the walk ends, with the starter of the questions.
void AddFriend(Node& scene, EnglishDialogue& talk) {
    Node& walker = scene.AddChild("NPC", kFriendFrom);
    NPCSimpleController& npc = walker.Add<NPCSimpleController>();
    const PetRig walking = AddPet(walker, {.yaw = 90, .scale = kPetScale, .species = FriendSpecies(), .start = "idle"});
    npc.anim = walking.animator;
    // The middle point is the halfway mark pulled 0.3 towards the camera: (-2.175, 0, 0.4) becomes
    // (-2.175, 0, 0.1), so the walk bows forward instead of running straight.
    npc.path = {kFriendFrom, (kFriendFrom + kFriendAt) / 2.f + Vec3(0, 0, -0.3f), kFriendAt};

    // Stands on the very point where the path ends, so that showing it in place of the walker does
    // not make the friend jump.
    Node& standing = StartHidden(scene.AddChild("Friend", kFriendAt));
    const PetRig friendly =
        AddPet(standing, {.yaw = 150, .scale = kPetScale, .species = FriendSpecies(), .start = "idle"});
    Node& starter = standing.AddChild("EnglishStartAssess");
    npc.assessObj = standing;
    // Reads talk.assessPanel at once, so an unset panel would be handed on if AddAssessPanel had
    // not yet run.
    starter.Add<EnglishStartAssess>().AssessPanel = talk.assessPanel;
    // The friend cheers each answer that it takes.
    talk.Accepted.Add(&standing, [animator = friendly.animator](const std::string&) {
        // The lambda holds the animator and not the rig, which is a local and gone by the time an
        // answer comes.
        if (animator) animator->SetTrigger("Cheer");
    });
}

void AddChild(Node& scene, EnglishDialogue& talk) {
    Node& place = scene.AddChild("Child", kChildAt);
    DialoguePlayerController& child = place.Add<DialoguePlayerController>();
    const PetRig pet = AddPet(place, {.yaw = 215, .scale = kPetScale, .start = "idle"});
    child.playeranim = pet.animator;
    talk.Accepted.Add(&place,
                      [animator = pet.animator, voice = pet.voice, cheer = pet.sounds.cheer](const std::string&) {
                          if (animator) animator->SetTrigger("Cheer");
                          // The cheer needs both a voice and a clip; a pet that lacks one of them
                          // still makes the movement.
                          if (voice && cheer) voice->PlayOneShot(cheer);
                      });
}

// Makes both the hidden template and the pool's cards, so a change here reaches the two alike. The
// label starts 205 left of the middle, just clear of the icon, whose right edge is at -214.
Node& MakeAnswer(Node& parent) {
    Node& answer = AddCard(parent, {.size = {560, 78}, .color = 0xEAF7FF, .name = "Temp"});
    AddIcon(answer, "💬", {-240, 0}, 52);
    AddLabel(answer, "", {.at = {30, 0}, .size = {470, 60}, .fontSize = 38, .align = Align::Left});
    return answer;
}

void AddAssessPanel(Node& screen, EnglishDialogue& talk) {
    Node& panel = StartHidden(AddGroup(screen, "AssessPanel"));
    talk.assessPanel = panel;
    Node& card = AddCard(panel, {.at = kQuestionAt, .size = {660, 170}, .name = "QuestionCard"});
    AddIcon(card, FriendSpecies() == "Bear" ? "🐻" : "🐱", {-262, 6}, 96);
    Label& question = AddLabel(card, "", {.at = {50, 0}, .size = {520, 140}, .fontSize = 44});
    talk.question = question;
    talk.Asked.Add(&card, [&card](const AssessData&) {
        // Shrinks the card first, so that the tween grows it from 0.8 and OutBack carries it a
        // little past 1 before it settles.
        card.SetScale(0.8f);
        Tween::Scale(card, 1, 0.35f).With(Ease::OutBack);
        PlaySound(Sounds::kPop);
    });
    talk.Missed.Add(&card, [&card](const std::string&) {
        Tween::Shake(card, {12, 0, 0}, 0.4f);
        PlaySound(Sounds::kWrong, 0.8f);
    });
    talk.Accepted.Add(&card, [](const std::string&) {
        PlaySound(Sounds::kRight);
        SparkleOnScreen(kQuestionAt, kGood);
    });

    Node& answers = AddGroup(panel, "Answers", kAnswersAt);
    WordRow& column = answers.Add<WordRow>();
    column.Pitch = kAnswerPitch;
    column.Direction = -kUp;
    talk.answerGrid = answers;
    talk.answerTemp = StartHidden(MakeAnswer(answers));
    talk.answerTemp->Name = "AnswerTemplate";
    // The pool's node is a child of the screen and not of the panel, so hiding the panel does not
    // hide the pool.
    talk.answerPool = screen.AddChild("AnswerPool").Add<NodePool>(MakeAnswer, 3);
}

/// The end: stars for the whole dialogue, with the fresh start below beckoning.
void AddFinish(Node& screen, EnglishDialogue& talk) {
    Node& done = StartHidden(AddCard(screen, {.at = {360, 1000}, .size = {420, 200}, .name = "Finished"}));
    for (int i = 0; i < 3; ++i) AddIcon(done, Icons::kStar, {-120 + 120 * i, i == 1 ? 16 : 0}, i == 1 ? 130 : 104);
    talk.Finished.Add(&done, [&done] {
        done.SetActive(true);
        done.SetScale(0.4f);
        Tween::Scale(done, 1, 0.4f).With(Ease::OutBack);
        PlaySound(Sounds::kWin);
        ThrowConfetti();
    });
}

/// Each tap opens one turn of whichever recogniser the loop has chosen.
void AddMicrophone(Node& screen, DialogueSpeechToText& stt, EnglishGLMicController& loop) {
    Button& mic =
        AddButton(screen, "StartListeningNoBeep", {.at = {360, 150}, .icon = "🎤", .color = kCoral, .size = 150},
                  Bind(stt, &DialogueSpeechToText::StartListeningNoBeep));
    // A tap thus reaches two objects: the recogniser through the button's own action, and the loop
    // through this listener.
    mic.Clicked.Add(&loop, &EnglishGLMicController::OpenTurn);
    mic.Self().Child("Icon").SetScale(1.3f);
    Beckon(mic.Self().Child("Body"));
}

} // namespace

void WireEnglishDialogue(Node& scene) {
    AddRoom(scene);
    Node& screen = AddCanvas(scene);
    EnglishMenuUI& menu = screen.Add<EnglishMenuUI>();
    AnswersBackKey(AddBackButton(screen, "DialogueBackMain", Bind(menu, &EnglishMenuUI::DialogueBackMain)));

    Node& talking = scene.AddChild("Dialogue");
    EnglishDialogue& talk = talking.Add<EnglishDialogue>();
    talk.dialogue = LoadAssessDialogue("data/english/dialogue.txt");
    talk.textCompare = talking.Add<vectorizer>();
    Node& ears = scene.AddChild("DialogueMic");
    ears.Add<SoundSource>();
    EnglishGLMicController& loop = ears.Add<EnglishGLMicController>();
    loop.esm = ears.Add<EnglishStudyManager>();
    ears.Add<EnglishGLIptController>()._micctl = loop;
    talk._eGLMic = loop;
    DialogueSpeechToText& stt = ears.Add<DialogueSpeechToText>();
    stt.controller = talk;

    AddAssessPanel(screen, talk);
    AddFriend(scene, talk);
    AddChild(scene, talk);
    AddFinish(screen, talk);
    AddMicrophone(screen, stt, loop);
    AddButton(screen, "RestartDialogue", {.at = {620, 150}, .icon = Icons::kAgain, .color = kGrass, .size = 108},
              Bind(menu, &EnglishMenuUI::RestartDialogue));
}

} // namespace chirpo
