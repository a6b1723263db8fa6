/*
 * Turns menu choices into scene loads; a chosen mode is stored in Prefs before the load, because
 * the lesson reads it there after its scene has started.
 */
#include "learning/math_menu_ui.h"

#include "ads/mobile_ads_manager.h"
#include "engine/scene/scenes.h"
#include "learning/math_knowledge.h"
#include "platform/prefs.h"

namespace chirpo {

void MathMenuUI::GoMathScene(const std::string& name) {
    const int type = name == "One" ? 1 : name == "Two" ? 2 : name == "Three" ? 3 : 0;
    if (type) Prefs::SetInt(MathKnowledge::kTypeKey, type);
    Scenes::Load("Math");
}

void MathMenuUI::BackToOutDoor() {
    if (round) return round->Leave();
    LoadSceneAfterAd("GameScene");
}

void MathMenuUI::GoToWhackMole() { LoadSceneAfterAd("WhackMole"); }

} // namespace chirpo
