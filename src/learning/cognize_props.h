#pragma once

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"

namespace chirpo {

class UICognizeInfo;

/// A thing that a tap names: it opens the scene's info card with a short text about it, plays its own clip and may
/// fly the camera to a close-up. A scene-changing one opens another scene instead, and remembers the way back.
///
///     auto& book = AddModel(room, "cards/book", {.touchable = true}).Add<CognizeProps>();
///     book.ItemName = "Book";
///     book.IsChangeScene = true;
///     book.SceneName = "ScenePictureSets";
///
/// The text comes from `Description` when `IsDescriptionExit`, else from the saved game ("Cognize" + name), else from
/// the encyclopedia, whose answer is saved for good. The node needs a collider for taps.
class CognizeProps : public Component {
public:
    std::string ItemName;
    std::string Description;
    bool IsDescriptionExit = false;
    /// Off: a tap opens no card and only marks it busy.
    bool IsSpeakDes = true;
    /// Keeps a Back button up and the camera on the thing until Back.
    bool IsCollection = false;
    std::vector<Ref<Node>> ChildProps;
    bool IsHaveAni = false;
    /// The clip "play" of this animator, by its trigger "Play".
    Ref<Animator> ani;
    float ShowTime = 3;
    bool IsChangeScene = false;
    std::string SceneName;
    bool IsCameraMove = false;
    float CameraMoveTime = 1;
    /// The close-up pose, in world space.
    Ref<Node> LocalTrans;
    Vec3 defaultCameraPos{};
    Quat defaultCameraRot{1, 0, 0, 0};
    Ref<Collider> col;
    bool FirstMove = true;
    std::vector<std::string> locale{"en", "ru", "it", "fr", "de"};

    /// Shows this thing as a tap would, for the picture sets' own controls.
    void SetItem();
    /// Opens the card with the text, or asks the encyclopedia for it.
    void SetSpeach();
    /// The encyclopedia's answer.
    void wikiInfoDelegate(const std::string& text);
    void CameraMoveEnd();
    void CameraBack();
    void CameraMoveBackEnd();
    void OnClickItem() {}

private:
    void OnCreate() override;
    void OnTap();
    void PlayAni();
    void FlyToCloseUp();
    Collider* Col();
};

} // namespace chirpo
