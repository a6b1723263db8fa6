#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/node_pool.h"

#include <functional>

namespace chirpo {

class StudyEnglishPlayer;

/// Word study: one word at a time, its letters as tiles in a row and a model of the thing it names, with a small pet
/// that travels past them at the chosen speed, on foot, on a board or by car. "Next" shows the next word of the list,
/// which starts again after its last.
///
///     EnglishStudyManager& study = scene.AddChild("Manager").Add<EnglishStudyManager>();
///     study.isStudyWord = true;
///     study.wordsName = {"cat", "sun", "fish"};
///     study.LoadResource = [](Node& parent, const std::string& path) -> Node& { ... };   // "WordObj/cat"
///
/// The letter rows are the manager's children named by a word's length, "3" for "cat"; the tiles come from the pools
/// under the node "Letter", one a letter, named "Text_A" and so on. The lessons speak nothing: `SpeakOut` only logs.
class EnglishStudyManager : public Component {
public:
    std::vector<std::string> wordsName;
    bool isStudyWord = false;
    std::string wordPlayerPath = "Player_Word", playerPath;
    Ref<Node> player;
    Ref<StudyEnglishPlayer> studyEnglish;
    /// The node of the tiles' pools.
    Ref<Node> letterPool;
    int wordReadSpeed = 0;
    std::array<Ref<Node>, 3> speedSelect;
    bool isRead = false;
    Ref<Node> wordobj, wordParent;
    int wordTag = 0;
    /// Builds what lies at a resource path, such as "WordObj/cat" or "Player_Word/PlayerLion", under `parent`.
    std::function<Node&(Node& parent, const std::string& path)> LoadResource;
    /// The product name that chooses the pet; by default this build's.
    std::string productName;

    /// The word that was shown last, for the scene's looks.
    Signal<const std::string&> WordShown;

    void ShowNextWord();
    void ChangePlayerSpeed(const std::string& name);
    void AutoChangeSpeed();
    void OnPlayerSpeedChange(float value);
    void ReadWord();
    /// Speaks nothing: the English lessons are silent.
    void SpeakOut(const std::string& text, const std::string& id);

    /// The pet's resource for a product name: "Dalmation" is looked for as written, and any other name gets the
    /// labrador.
    static std::string PetSuffix(std::string_view productName);

private:
    void OnStart() override;
    void OnDestroy() override;

    Node& Load(const std::string& path) const;
    Node* Row(const std::string& name) const;
    NodePool* PoolOf(char letter) const;
    void ClearWord();

    std::vector<Ref<Node>> tiles_;
    std::string shownWord_;
};

/// The travelling pet. A tap starts it six units to the right; a tap after it arrives puts it back at the start.
class StudyEnglishPlayer : public Component {
public:
    static constexpr float kJourney = 6, kRunsBelow = 3.5f;

    /// Its "Run" and "Idle" moves.
    Ref<Animator> anim;
    /// 0 waiting at the start, 1 travelling, 2 arrived.
    int playerState = 0;
    Vec3 InitPos;
    /// Raised when a tap starts the pet.
    static inline Signal<> StartReadWord;
    float speed = 3;
    Ref<Node> player, huaban, car, handObj;

    void SetPlayerSpeed(float value, int index, bool start);
    void OnMouseDown();
    void PlayerMove();
    void ResetPlayer();

private:
    void OnCreate() override;
    void Travel(bool told);
    void Trigger(const char* move);
    Routine Journey(bool tapped);
};

/// Lays its visible children out in a row about its centre, as a word's letters or a list of answers.
class WordRow : public Component {
public:
    float Pitch = 1;
    Vec3 Direction = kRight;

    void Reposition();
};

} // namespace chirpo
