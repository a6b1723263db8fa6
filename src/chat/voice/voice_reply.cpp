/*
 * Paces the dialogue by the time a line takes to read. `OnReplied` shows a line and starts a
 * timer, `Delivered` closes the bubble, and `CarryOn` picks the next step from the stored id, at
 * once or, when the child is being heard, from `OnFrame` after the turn. `SingingLook` separately
 * follows a song.
 */
#include "chat/voice/voice_reply.h"

#include "chat/voice/action_modules.h"
#include "engine/time/tween.h"

namespace chirpo {

float VoiceReply::SecondsFor(const std::string& line) {
    // A line of 20 bytes stays up for 1.6 + 20 * 0.055 = 2.7 seconds; from 99 bytes on, the limit
    // of 7 holds.
    return std::min(kLongest, kShortest + kPerLetter * static_cast<float>(line.size()));
}

std::string VoiceReply::Shown(const std::string& text, const std::string& id) const {
    const auto* story = Listener ? dynamic_cast<const TallStory*>(Listener->actionDefinition.Get()) : nullptr;
    if (!story || id != Listener->storyId) return text;
    // A story is told at its full stops: its title gets a book, and each sentence its stop back.
    if (text == story->currentStoryName) return "📖 " + text;
    const size_t last = text.find_last_not_of(' ');
    if (last == std::string::npos || std::string_view(".!?\"'").find(text[last]) != std::string_view::npos) return text;
    return text.substr(text.find_first_not_of(' ')) + story->mEnter;
}

void VoiceReply::OnStart() {
    if (Listener) Listener->Replied.Add(this, &VoiceReply::OnReplied);
    if (Bubble) Bubble->SetActive(false);
}

void VoiceReply::OnReplied(const std::string& text, const std::string& id) {
    id_ = id;
    // A new line replaces the one before it, with its wait and its timer; otherwise the old timer
    // could cut this line short.
    waiting_ = false;
    CancelTimer("Delivered");
    // An empty line skips the bubble but still leads to the next step.
    if (text.empty()) return Delivered();
    if (Text) Text->Text = Shown(text, id);
    if (Bubble) {
        Bubble->SetActive(true);
        Bubble->SetScale(0.6f);
        Tween::Scale(*Bubble, 1, 0.25f).With(Ease::OutBack);
    }
    if (Listener && Listener->_Aniset) Listener->_Aniset->SetTalkState(true);
    After("Delivered", SecondsFor(text), &VoiceReply::Delivered);
}

void VoiceReply::Delivered() {
    if (Bubble) Bubble->SetActive(false);
    if (!Listener) return;
    if (Listener->_Aniset) Listener->_Aniset->SetTalkState(false);
    if (Listener->IsHearingChild()) {
        waiting_ = true;
        return;
    }
    CarryOn();
}

void VoiceReply::OnFrame() {
    if (!waiting_ || !Listener || Listener->IsHearingChild()) return;
    waiting_ = false;
    CarryOn();
}

// Callers must have checked `Listener`. A story line whose module is gone falls through to the
// last step, like a line with no follow-up.
void VoiceReply::CarryOn() {
    if (id_ == Listener->utteranceReplyId) return Listener->DOAction();
    if (id_ == Listener->utteranceSubActionId) return Listener->DOSubAction();
    if (id_ == Listener->storyId) {
        if (auto* story = dynamic_cast<TallStory*>(Listener->actionDefinition.Get())) return story->TellNext();
    }
    if (id_ == Listener->wikiId) {
        // Once read, the encyclopedia's answer is over, and so is what the stop button would stop.
        Listener->isDoAction = false;
        Listener->SetStopButtonState(false);
    }
    // The wait is over whenever nothing else follows, so that the pet listens again.
    if (!Listener->isDoAction) Listener->EndOfAction();
}

void SingingLook::OnFrame() {
    const bool singing = Song && Song->IsPlaying();
    // Acts on a change alone, so that between changes a talking pose set elsewhere, as
    // `VoiceReply` does, is not overwritten each frame.
    if (singing == singing_) return;
    singing_ = singing;
    if (Notes) Notes->SetActive(singing);
    if (Pet) Pet->SetTalkState(singing);
}

} // namespace chirpo
