#include "rooms/giraffe_bath.h"

#include "chat/chat_control.h"
#include "chat/text_to_speech.h"
#include "core/pet/player_state_manager.h"

namespace chirpo {

void GiraffeBath::OnEnable() {
    ChatControl* owner = ChatControl::Instance.Get();
    if (!owner || !owner->_AIManager || !owner->_AIManager->PlayerAni) return;
    // Waiting, not stopped: an answer being spoken goes on to its end.
    owner->_AIManager->CurrentState(Chat::AIManager::AIState::Null);
    if (UIChat* ui = owner->RoomUI()) ui->ShowPanel("Chat");
}

void GiraffeBath::OnDisable() {
    const PLayerStateManager* stats = PLayerStateManager::instance.Get();
    if (!stats || stats->CurrentRoom != PLayerStateManager::Room::BathRoom) return;
    ChatControl* owner = ChatControl::Instance.Get();
    if (!owner) return;
    if (UIChat* ui = owner->RoomUI()) ui->HidePanel("Chat");
    Chat::AIManager* brain = owner->_AIManager.Get();
    if (!brain) return;
    // An answer that went on speaking as the hook showed is still the chat's pending step, and ends with it.
    if (brain->Speaker && brain->Speaker->IsSpeaking()) brain->Speaker->StopSpeak();
    brain->StopChat(true);
}

} // namespace chirpo
