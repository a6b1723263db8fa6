/*
 * Shows one word at a time as a row of pooled letter tiles with a matching object, while a pet
 * travels a fixed distance at a chosen speed. ShowNextWord drives the lesson: it resets the pet,
 * picks the slow speed, clears the old word and lays out the next. The pet's playerState works as
 * a lock: 0 at the start, 1 on its way, 2 arrived, and during 1 neither ShowNextWord nor
 * ChangePlayerSpeed does anything. A tapped journey raises the static StartReadWord, which reaches
 * the manager's ReadWord.
 */
#include "learning/english_study.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "platform/product.h"

#include <cctype>

namespace chirpo {
namespace {

struct Speed {
    const char* word;
    float value;
};
// The position in this table is the index handed to SetPlayerSpeed, so the order matters. The pet
// multiplies the value by 10: 0.33 becomes 3.3 units a second.
constexpr std::array<Speed, 3> kSpeeds{{{"slow", 0.33f}, {"middle", 0.5f}, {"fast", 0.7f}}};
/// A slider below this would stop the pet for good.
constexpr float kSlowestSlider = 0.1f;
constexpr float kStartDelay = 1;

constexpr std::array<std::pair<const char*, const char*>, 10> kPetSuffixes{{
    {"Basset", "/PlayerBasset"},
    {"Bear", "/PlayerBear"},
    {"Cat", "/PlayerCat"},
    {"Chihuahua", "/PlayerChihuahua"},
    {"Dalmation", "/PlayerDalmation"},
    {"Giraffe", "/PlayerGiraffe"},
    {"Labrador", "/PlayerLabrador"},
    {"Lion", "/PlayerLion"},
    {"Poodle", "/PlayerPoodle"},
    {"Seal", "/PlayerSeal"},
}};

} // namespace

// The lesson.

std::string EnglishStudyManager::PetSuffix(std::string_view productName) {
    // The first match in table order wins: "My Bear" gives "/PlayerBear". A name with none of the
    // words falls through to the Labrador.
    for (const auto& [word, suffix] : kPetSuffixes)
        if (productName.find(word) != std::string_view::npos) return suffix;
    return "/PlayerLabrador";
}

void EnglishStudyManager::OnStart() {
    if (!isStudyWord) return;
    if (!letterPool) letterPool = FindNode("Letter");
    // An assigned player wins over a tagged one, and a model is loaded only when both are absent.
    if (!player) player = FindTagged("Player");
    playerPath = wordPlayerPath;
    if (!player && LoadResource) {
        const std::string path = playerPath + PetSuffix(productName.empty() ? Product::Name() : productName);
        player = Load(path);
    }
    if (player) studyEnglish = player->GetInChildren<StudyEnglishPlayer>(true);
    StudyEnglishPlayer::StartReadWord.Add(this, &EnglishStudyManager::ReadWord);
    ShowNextWord();
}

// The signal is static and outlives this component; left subscribed, a later journey would call
// into a destroyed lesson.
void EnglishStudyManager::OnDestroy() { StudyEnglishPlayer::StartReadWord.Remove(this); }

void EnglishStudyManager::ShowNextWord() {
    if (studyEnglish && studyEnglish->playerState == 1) return;
    if (studyEnglish) studyEnglish->ResetPlayer();
    ChangePlayerSpeed("slow");
    // Wraps on entry because the tag is advanced at the end: with three words it runs 0, 1, 2, and
    // then 3 turns into 0.
    if (wordTag >= static_cast<int>(wordsName.size())) wordTag = 0;
    ClearWord();
    if (wordTag < static_cast<int>(wordsName.size()) && !wordsName[static_cast<size_t>(wordTag)].empty()) {
        const std::string& word = wordsName[static_cast<size_t>(wordTag)];
        // Rows are children named by word length, so "apple" looks for "5". Without such a row no
        // tiles appear, yet the object is still loaded and WordShown still goes out.
        if (Node* row = Row(std::to_string(word.size()))) {
            for (char letter : word) {
                NodePool* pool = PoolOf(letter);
                if (!pool) {
                    Log::Warn("{}: no tile for '{}' of \"{}\"", Self().Path(), std::string(1, letter), word);
                    // The row was picked by the full length, skipped characters included.
                    // Reposition spaces only the tiles present, so no gap is left.
                    continue;
                }
                Node& tile = pool->Take(row->Position());
                tile.SetParent(row);
                tile.SetSiblingIndex(row->ChildCount());
                tile.SetLocalRotation(FromEuler({0, 180, 0}));
                tiles_.emplace_back(tile);
            }
            row->SetActive(true);
            if (auto* layout = row->Get<WordRow>()) layout->Reposition();
            wordParent = row;
        }
        if (LoadResource) wordobj = Load("WordObj/" + word);
        shownWord_ = word;
        WordShown.Raise(word);
    }
    ++wordTag;
}

Node& EnglishStudyManager::Load(const std::string& path) const {
    // Spawned, so that it is created and knows its place before anything moves it.
    return Spawn([this, &path](Node& parent) -> Node& { return LoadResource(parent, path); });
}

void EnglishStudyManager::ClearWord() {
    for (Ref<Node>& tile : tiles_) {
        if (!tile) continue;
        const std::string name = tile->Name;
        // The pool is found from the last character of the tile's name, so tile names must end in
        // their letter, as "Text_A" does.
        if (NodePool* pool = PoolOf(name.empty() ? '\0' : name.back())) pool->Return(*tile);
    }
    tiles_.clear();
    if (wordParent) wordParent->SetActive(false);
    if (wordobj) wordobj->Destroy();
    wordobj = nullptr;
}

Node* EnglishStudyManager::Row(const std::string& name) const {
    for (Node* child : Self().Children())
        if (child->Name == name) return child;
    return nullptr;
}

NodePool* EnglishStudyManager::PoolOf(char letter) const {
    // The cast is needed because a negative char given to isalpha or toupper is undefined
    // behaviour. Both 'a' and 'A' lead to "Text_A".
    if (!letterPool || !std::isalpha(static_cast<unsigned char>(letter))) return nullptr;
    const std::string name = std::string("Text_") + static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    Node* pool = letterPool->FindChild(name);
    return pool ? pool->Get<NodePool>() : nullptr;
}

void EnglishStudyManager::ChangePlayerSpeed(const std::string& name) {
    if (studyEnglish && studyEnglish->playerState == 1) return;
    for (int index = 0; index < static_cast<int>(kSpeeds.size()); ++index) {
        // Looks for the word anywhere in the name, case-sensitively, so "slow_button" works as
        // well as "slow".
        if (name.find(kSpeeds[index].word) == std::string::npos) continue;
        if (studyEnglish) studyEnglish->ResetPlayer();
        wordReadSpeed = index;
        // isRead goes in as it stood before this call. It turns true below, so later speed changes
        // also set the pet off.
        if (studyEnglish) studyEnglish->SetPlayerSpeed(kSpeeds[index].value, index, isRead);
        for (int mark = 0; mark < static_cast<int>(speedSelect.size()); ++mark)
            if (speedSelect[mark]) speedSelect[mark]->SetActive(mark == index);
        break;
    }
    isRead = true;
}

void EnglishStudyManager::AutoChangeSpeed() {
    // Goes round the table: from fast, (2 + 1) % 3 is 0, which is slow again.
    ChangePlayerSpeed(kSpeeds[static_cast<size_t>((wordReadSpeed + 1) % 3)].word);
}

void EnglishStudyManager::OnPlayerSpeedChange(float value) {
    // Keeps the current index, so the pet's look stays and only its pace changes. At zero speed a
    // journey would never arrive, and playerState would stay at 1.
    if (studyEnglish) studyEnglish->SetPlayerSpeed(std::max(value, kSlowestSlider), wordReadSpeed, true);
}

void EnglishStudyManager::ReadWord() { Log::Info("read the word \"{}\"", shownWord_); }

void EnglishStudyManager::SpeakOut(const std::string& text, const std::string& id) { Log::Info("({}) {}", id, text); }

// The pet.

void StudyEnglishPlayer::OnCreate() { InitPos = Self().Position(); }

void StudyEnglishPlayer::SetPlayerSpeed(float value, int index, bool start) {
    speed = value * 10;
    const auto show = [](const Ref<Node>& node, bool shown) {
        if (node) node->SetActive(shown);
    };
    // Index 0 shows player alone, 1 lifts it by 0.25 above huaban, and any other index hides it
    // and shows car.
    show(player, index == 0 || index == 1);
    show(huaban, index == 1);
    show(car, index != 0 && index != 1);
    if (player) player->SetLocalPosition(index == 1 ? Vec3(0, 0.25f, 0) : Vec3(0));
    if (start) After("OnMouseDown", kStartDelay, &StudyEnglishPlayer::OnMouseDown);
}

void StudyEnglishPlayer::OnMouseDown() {
    // A tap on an arrived pet only brings it back to the start; it takes another to set off again.
    if (playerState == 2) return ResetPlayer();
    if (playerState == 1) return;
    Travel(false);
}

void StudyEnglishPlayer::PlayerMove() {
    if (playerState != 0) return;
    Travel(true);
}

void StudyEnglishPlayer::Travel(bool told) {
    if (told && handObj) handObj->SetActive(false);
    if (!told && speed < kRunsBelow) Trigger("Run");
    playerState = 1;
    Run(Journey(!told));
    if (!told) {
        StartReadWord.Raise();
        if (handObj) handObj->SetActive(false);
    }
}

Routine StudyEnglishPlayer::Journey(bool tapped) {
    const Vec3 to = InitPos + kRight * kJourney;
    while (Self().Position() != to) {
        co_await NextFrame();
        const Vec3 at = Self().Position(), left = to - at;
        // Speed is read anew each frame, so a slider change counts in mid-journey. The last step
        // lands exactly on the goal, as the loop's exact comparison needs: at speed 3.3 and a 0.02
        // s frame the step is 0.066, so a remaining 0.05 snaps to the end.
        const float step = speed * Time::Delta();
        Self().SetPosition(Length(left) <= step ? to : at + Normalized(left) * step);
    }
    // A tapped pet at kRunsBelow or faster was never set running by Travel, so it has nothing to
    // clear.
    if (!tapped || speed < kRunsBelow) Trigger("Idle");
    if (tapped) {
        playerState = 2;
        co_return;
    }
    // Told to go, it stays on its way until it is back at the start.
    co_await Wait(1);
    ResetPlayer();
}

void StudyEnglishPlayer::ResetPlayer() {
    // Comes first, since a journey still running would move the pet off InitPos again on the next
    // frame.
    StopRoutines();
    Self().SetPosition(InitPos);
    playerState = 0;
    if (handObj) handObj->SetActive(true);
}

/// The pet's machine runs while its bool "Run" holds: the move "Run" sets it and "Idle" clears it.
void StudyEnglishPlayer::Trigger(const char* move) {
    if (anim) anim->SetBool("Run", std::string_view(move) == "Run");
}

// A row of letters.

void WordRow::Reposition() {
    std::vector<Node*> shown;
    for (Node* child : Self().Children())
        if (child->IsActiveSelf()) shown.push_back(child);
    // Centres the row on its own node: four tiles with a Pitch of 2 stand at -3, -1, 1 and 3 along
    // Direction. Inactive children take up no place.
    const float first = -Pitch * static_cast<float>(shown.size() - 1) / 2;
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->SetLocalPosition(Direction * (first + Pitch * static_cast<float>(i)));
}

} // namespace chirpo
