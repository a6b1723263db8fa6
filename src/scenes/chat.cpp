#include "scenes/chat.h"

#include "chat/chat_content.h"
#include "chat/chat_control.h"
#include "chat/circular_dictionary.h"
#include "chat/get_open_ai_audio.h"
#include "chat/get_open_ai_chat.h"
#include "chat/text_to_speech.h"
#include "chat/voice/speech_recognizer_chat_gpt.h"
#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/keyboard.h"
#include "kit/panels.h"
#include "platform/product.h"
#include "rooms/giraffe_bath.h"

namespace chirpo {
namespace {

using Chat::AIManager;

/// The card sits low, so that the pet's face stays in sight over it while they talk.
constexpr Vec2 kCard{680, 604}, kCardAt{360, 312};
constexpr float kTop = kCard.y / 2, kBottom = -kCard.y / 2;
constexpr float kListWidth = 640, kListHeight = 252, kListY = 46, kBubbleWidth = 440;
constexpr float kTalkSize = 150;
constexpr Vec2 kTalkAt{-222, kBottom + 114};
/// Beside the talk button: the hint over the typing row. The microphone's bars take the hint's place.
constexpr Vec2 kHintAt{58, kBottom + 176}, kHintSize{368, 64};
constexpr float kTypingY = kBottom + 76;
/// By the pet's head, over the card.
constexpr Vec2 kCloudAt{226, 650};
/// The backdrop stays light, for the pet behind it is the one who talks.
constexpr float kBackdropDim = 0.35f;
/// The giraffe's bath docks the chat over the mirror, clear of its face and of the bath tools, with the thinking cloud
/// by its head, the microphone's bars under the talk button and the offered question over the giraffe's horns.
constexpr Vec2 kBathDock{196, 196}, kBathDockAt{108, 900}, kBathCloudAt{560, 960}, kBathBarsAt{0, -150};
constexpr Vec2 kBathPromptAt{420, 990};

/// A ring that turns for ever, for waiting.
Node& AddSpinner(Node& parent, const std::string& name, Vec2 at, float size, Color color) {
    Node& spinner = AddGroup(parent, name, at, Vec2(size));
    for (int i = 0; i < 8; ++i) {
        const float angle = Radians(45 * static_cast<float>(i));
        const float dot = size * (0.1f + 0.012f * static_cast<float>(i));
        AddBox(spinner, {.at = Vec2(std::sin(angle), std::cos(angle)) * (size / 2 - dot),
                         .size = Vec2(dot * 2),
                         .color = color.WithAlpha(0.35f + 0.08f * static_cast<float>(i))});
    }
    Tween::Spin(spinner, {0, 0, -360}, 1.2f).Loop(Tween::kForever, Tween::Restart).Unscaled();
    spinner.SetActive(false);
    return spinner;
}

/// Three dots in a cloud, over the pet's head while it thinks.
Node& AddThinkingCloud(Node& parent, const std::string& name, Vec2 at) {
    Node& cloud = AddCard(parent, {.at = at, .size = {190, 120}, .color = kWhite, .radius = 60, .name = name});
    AddBox(cloud, {.at = {-70, -70}, .size = {34, 34}, .color = kWhite});
    AddBox(cloud, {.at = {-96, -96}, .size = {18, 18}, .color = kWhite});
    for (int i = 0; i < 3; ++i) {
        Image& dot =
            AddBox(cloud, {.at = {-46.f + 46.f * static_cast<float>(i), 0}, .size = {22, 22}, .color = kGrape});
        Tween::Scale(dot.Self(), 1.3f, 0.4f).Delay(0.15f * static_cast<float>(i)).Loop().Unscaled();
    }
    cloud.SetActive(false);
    return cloud;
}

/// A red ring that breathes, for recording.
Node& AddListeningRing(Node& parent, const std::string& name, Vec2 at, float size) {
    Node& ring = AddGroup(parent, name, at, Vec2(size));
    Image& halo = AddBox(ring, {.size = Vec2(size), .color = kCoral.WithAlpha(0.45f)});
    Tween::Scale(halo.Self(), 1.18f, 0.5f).With(Ease::InOutSine).Loop().Unscaled();
    ring.SetActive(false);
    return ring;
}

/// Three bars from `first`, `pitch` apart, that bob as a voice does.
void AddVoiceBars(Node& parent, Vec2 first, float pitch, Vec2 size, const std::array<Color, 3>& colors) {
    for (int i = 0; i < 3; ++i) {
        Image& bar = AddBox(parent, {.at = first + Vec2(pitch * static_cast<float>(i), 0),
                                     .size = size,
                                     .color = colors[static_cast<size_t>(i)]});
        Tween::Scale(bar.Self(), Vec3(1, 0.35f, 1), 0.2f + 0.07f * static_cast<float>(i)).Loop().Unscaled();
    }
}

/// Sound waves beside the pet's mouth while it speaks.
Node& AddSpeakingWaves(Node& parent, const std::string& name, Vec2 at) {
    Node& waves = AddCard(parent, {.at = at, .size = {200, 100}, .color = kWhite, .radius = 50, .name = name});
    AddIcon(waves, Icons::kSoundOn, {-52, 0}, 64);
    AddVoiceBars(waves, {14, 0}, 26, {16, 56}, {kCoral, kSun, kGrass});
    waves.SetActive(false);
    return waves;
}

// ---- Bubbles

Node& AddBubble(Node& list, bool fromChild) {
    Node& node = AddGroup(list, fromChild ? "MessageME" : "MessageAI", {}, {kListWidth - 40, 100});
    // Each bubble pops in.
    node.SetScale(0.6f);
    Tween::Scale(node, 1, 0.3f).With(Ease::OutBack).Unscaled();
    Message& message = node.Add<Message>();
    message.BgWidth = message.MaxTextWidth = kBubbleWidth;
    message.AddWidth = 48;
    message.AddHeight = 40;
    message.FromChild = fromChild;
    message.bgRect = node.Get<Widget>();
    const Color fill = fromChild ? kSky.Lighter(0.55f) : kWhite;
    message.bgMiddleRect =
        AddBox(node, {.size = {200, 100}, .color = fromChild ? kSky : kTrack, .radius = 40, .name = "Rim"});
    message.bgForeRect = AddBox(node, {.size = {192, 92}, .color = fill, .radius = 36, .name = "Fill"});
    Label& text = AddLabel(node, "", {.size = {kBubbleWidth, 60}, .fontSize = 32, .align = Align::Left});
    message.textComponent = text;
    message.textRect = text;
    if (fromChild) return node;

    const Vec2 side{kBubbleWidth / 2 + 70, 0};
    Button& replay = AddButton(node, "ReplayVoice", {.at = side, .icon = Icons::kSoundOn, .color = kSun, .size = 96},
                               Bind(message, &Message::ReplayVoice));
    Button& post = AddButton(node, "PostQuestion", {.at = side, .icon = "❓", .color = kGrape, .size = 96},
                             Bind(message, &Message::PostQuestion));
    Button& act = AddButton(node, "PlayAction", {.at = side, .icon = Icons::kPlay, .color = kGrass, .size = 96},
                            Bind(message, &Message::PlayAction));
    message.ButtonVoice = replay.Self();
    message.ButtonPost = post.Self();
    message.ButtonAction = act.Self();
    for (Button* button : {&replay, &post, &act}) button->Self().SetActive(false);
    return node;
}

// ---- The chat panel

struct PromptSet {
    const char* type;
    const char* icon;
    Color color;
};
constexpr std::array<PromptSet, 3> kPromptToggles{{
    {"Animals", "🐘", kGrass},
    {"Feelings", "😊", kPink},
    {"Play", "🎲", kSun},
}};

void AddPromptToggles(Node& card, ChatControl& owner) {
    Node& row = AddGroup(card, "PromptTypes", {-kCard.x / 2 + 70, kTop - 68});
    UISelectPrompt& select = row.Add<UISelectPrompt>();
    for (size_t i = 0; i < kPromptToggles.size(); ++i) {
        const PromptSet& set = kPromptToggles[i];
        Toggle& toggle = AddToggle(
            row, set.type, {.at = {104.f * static_cast<float>(i), 0}, .icon = set.icon, .color = set.color, .size = 96},
            set.icon, false);
        select.ToggleList.push_back(toggle);
        // One type at a time: the others go off as one comes on.
        toggle.Changed.Add(&select, [&select, &toggle](bool on) {
            toggle.Self().SetScale(on ? 1.18f : 1.f);
            if (!on) return;
            for (const Ref<Toggle>& other : select.ToggleList)
                if (other && other.Get() != &toggle && other->IsOn()) other->SetOn(false);
        });
    }
    (void)owner;
}

/// Says, and shows with a nudging hand, that the microphone is held down to talk.
void AddTalkHint(Node& card) {
    Node& hint = AddCard(card, {.at = kHintAt, .size = kHintSize, .color = kWhite, .name = "TalkHint"});
    const float left = -kHintSize.x / 2;
    Image& hand = AddIcon(hint, "👈", {left + 44, 0}, 52);
    Tween::MoveLocal(hand.Self(), hand.Self().LocalPosition() - Vec3(14, 0, 0), 0.45f)
        .With(Ease::InOutSine)
        .Loop()
        .Unscaled();
    AddLabel(hint, "Hold to talk", {.at = {left + 236, 0}, .size = {280, 48}, .fontSize = 34, .align = Align::Left});
}

/// Beside the prompt types, while a rewarded ad may be watched.
void AddRewardAdOffer(Node& card, AIManager& brain) {
    Node& holder = AddGroup(card, "RewardAd", {kCard.x / 2 - 218, kTop - 68});
    auto& offer = holder.Add<RewardAdOffer>();
    offer.Brain = brain;
    Button& button = AddButton(holder, "ShowRewardAds",
                               {.icon = "🎞", .color = kGrape, .size = 96, .width = 236, .text = "Watch ad"},
                               Bind(offer, &RewardAdOffer::Press));
    offer.Button = button.Self();
    button.Self().SetActive(false);
}

void AddTalkButton(Node& card, AIManager& brain, Vec2 at) {
    Node& holder = AddGroup(card, "Talk", at);
    brain.Info_TalkRunning = AddListeningRing(holder, "Info_TalkRunning", {}, kTalkSize + 40);
    brain.Info_TalkWaiting = AddSpinner(holder, "Info_TalkWaiting", {}, kTalkSize + 30, kSky);
    Button& talk = AddButton(holder, "StartRecoed", {.icon = "🎤", .color = kCoral, .size = kTalkSize, .silent = true});
    talk.Pressed.Add(&brain, &AIManager::StartRecoed);
    talk.Released.Add(&brain, &AIManager::EndRecord);
    brain.ButtonTalk = talk.Self();
    brain.Talk_Mic = talk.Self().Child("Icon");
    // While the pet speaks the button keeps its microphone, as the yard's does, with the pet's voice beside it.
    Node& speaker = AddGroup(talk.Self(), "Speaker");
    AddIcon(speaker, "🎤", {-14, 0}, 70).Opacity = 0.6f;
    AddVoiceBars(speaker, {26, 0}, 14, {9, 40}, {kWhite, kSun, kWhite});
    speaker.SetActive(false);
    brain.Talk_Speaker = speaker;

    // The bars cover the hint while the child talks.
    Node& bars = AddGroup(holder, "Spectrum", kHintAt - at);
    AddBox(bars, {.size = kHintSize + Vec2(8), .color = kWhite, .name = "Back"});
    auto& spectrum = bars.Add<Chat::SpectrumVis>();
    for (int i = 0; i < 10; ++i) {
        Image& bar = AddBox(bars, {.at = {-99.f + 22.f * static_cast<float>(i), 0}, .size = {14, 30}, .color = kCoral});
        spectrum.cubes.push_back(bar.Self());
    }
    bars.SetParent(brain.Info_TalkRunning.Get());
    brain.Spectrum = spectrum;
    brain.Info_Thinking = AddThinkingCloud(card, "Info_Thinking", kCloudAt);
}

void AddTypingRow(Node& card, ChatControl& owner, float y) {
    TextField& field = AddTextField(card, "ChatText", {46, y}, 324, "Type here");
    field.Self().Add<FocusInputField>().Field = field;
    // The card rises over the keys by itself, so the keys leave it be.
    field.Self().Need<OnScreenKeyboard>().Lifted = nullptr;
    auto& adapt = card.Add<ChatViewAdaptMobileKeyBoard>();
    adapt._adaptPanelRt = card;
    adapt._inputField = field;
    Ref<TextField> typed = field;
    const auto send = [typed, owner = Ref(owner)] {
        if (!typed || !owner || typed->Text.empty()) return;
        owner->SendMessageByPrompt(typed->Text);
        typed->Text.clear();
        typed->Blur();
    };
    field.Submitted.Add(&field, send);
    AddButton(card, "SendTyped", {.at = {266, y}, .icon = Icons::kSend, .color = kGrass, .size = 96}, send);
}

void AddChatPanel(Node& chat, ChatControl& owner, AIManager& brain) {
    const Panel panel = AddPanel(chat, "Panel_Chat", {.size = kCard, .accent = kSky, .at = kCardAt});
    owner.Panel_Chat = panel.root;
    if (Node* backdrop = panel.root.FindChild("Backdrop"))
        backdrop->Need<Image>().Tint = backdrop->Need<Image>().Tint.WithAlpha(kBackdropDim);
    AddCloseButton(panel, "HideChat", Bind(owner, &ChatControl::HideChat));

    AddBox(panel.card, {.at = {0, kListY}, .size = {kListWidth + 16, kListHeight + 16}, .color = kTrack, .radius = 40});
    ScrollList& list = AddScrollList(panel.card, "Messages", {0, kListY}, {kListWidth, kListHeight});
    list.Content->Add<MessageStack>().Width = kListWidth;
    brain.Content = list.Content;
    brain.Scrollrect = list;
    brain.MessagePrefabME = [](Node& parent) -> Node& { return AddBubble(parent, true); };
    brain.MessagePrefabAI = [](Node& parent) -> Node& { return AddBubble(parent, false); };

    AddPromptToggles(panel.card, owner);
    AddRewardAdOffer(panel.card, brain);
    // The giraffe's bath shows this small card in place of the panel's, under the talk button. While the talk
    // button is away for an answer, the card shows that the giraffe is thinking.
    if (Product::Pet() == "Giraffe") {
        Node& dock = AddCard(panel.card, {.size = kBathDock, .color = kCream, .name = "BathDock"});
        AddIcon(dock, "💭", {}, 104);
        dock.SetActive(false);
    }
    AddTalkHint(panel.card);
    AddTalkButton(panel.card, brain, kTalkAt);
    AddTypingRow(panel.card, owner, kTypingY);
}

/// A bubble over the yard that offers a question now and then, with a button that asks it.
void AddPromptPanel(Node& chat, ChatControl& owner, AIManager& brain) {
    Node& canvas = AddCanvas(chat, "Panel_Prompt", kPanelOrder - 1);
    Node& bubble =
        AddCard(canvas, {.at = {310, 950}, .size = {370, 170}, .color = kWhite, .radius = 60, .name = "PromptBubble"});
    AddBox(bubble, {.at = {-60, -100}, .size = {40, 40}, .color = kWhite});
    Label& text = AddLabel(bubble, "", {.at = {-50, 0}, .size = {240, 140}, .fontSize = 32});
    AddButton(bubble, "SendMessageByPrompt", {.at = {124, 0}, .icon = "❓", .color = kGrape, .size = 96},
              [owner = Ref(owner)] {
                  if (owner) owner->SendMessageByPrompt();
              });
    brain.TextPrompt = text;
    brain.Panel_Prompt = canvas;
    owner.Panel_Prompt = canvas;
    canvas.SetActive(false);
}

} // namespace

void AddChatObject(Node& scene) {
    Node& chat = scene.AddChild("ChatObject");
    ChatControl& owner = chat.Add<ChatControl>();
    AIManager& brain = chat.Add<AIManager>();
    brain.canShowMessage = true;
    brain.Prompts = LoadPromptSets();
    auto& answers = chat.Add<Chat::GetOpenAIChat>();
    answers.manager = brain;
    brain.AIChat = answers;
    auto& upload = chat.Add<GetOpenAIAudio>();
    upload.manager = brain;
    brain.AIAudio = upload;
    brain.ChatDictionary = chat.Add<CircularDictionary>();
    auto& voice = chat.Add<Chat::TextToSpeech>();
    voice.manager = brain;
    brain.Speaker = voice;
    owner._AIManager = brain;
    owner.Speech = brain.Speaker;
    AddChatPanel(chat, owner, brain);
    AddPromptPanel(chat, owner, brain);
}

void AddBathChat(const Room& bathroom) {
    if (bathroom.stateTrigger) bathroom.stateTrigger->Add<GiraffeBath>();
    UIGiraffe& ui = bathroom.canvas.Add<UIGiraffe>();
    const ChatControl* owner = ChatControl::Instance.Get();
    Node* card = owner && owner->Panel_Chat ? owner->Panel_Chat->FindChild("Card") : nullptr;
    if (!card) return Log::Warn("The bathroom has no chat panel to dock");
    ui.DockAt = kBathDockAt;
    ui.DockSize = kBathDock;
    ui.Seats = {{card->FindChild("BathDock"), {}, true}, {card->FindChild("Talk"), {}}};
    if (Node* cloud = card->FindChild("Info_Thinking")) ui.Seats.push_back({*cloud, kBathCloudAt - kBathDockAt});
    if (Node* bars = card->FindBelow("Spectrum")) {
        ui.Seats.push_back({*bars, kBathBarsAt});
        // The bars' backing covers the hint, which the bath does not show; it would cover the giraffe's face.
        if (Node* back = bars->FindChild("Back")) ui.Seats.push_back({.part = *back, .hides = true});
    }
    if (Node* prompt = owner->Panel_Prompt ? owner->Panel_Prompt->FindChild("PromptBubble") : nullptr)
        ui.Seats.push_back({*prompt, kBathPromptAt});
}

void AddYardChat(UIOutDoor& screen, const Room& yard, Vec2 chatAt, Vec2 talkAt) {
    Node& menu = *screen.MenuPanel;
    screen.listeningAnim = AddListeningRing(menu, "ListeningAnim", talkAt, 140);
    screen.waitingCircleAnim = AddSpinner(menu, "WaitingCircle", talkAt, 136, kSky);
    Node& ring =
        AddBox(menu, {.at = talkAt, .size = {120, 120}, .color = kWhite.WithAlpha(0.6f), .name = "Circle1"}).Self();
    screen.circle1 = ring;
    Button& talk =
        AddButton(menu, "StartRecoed", {.at = talkAt, .icon = "🎤", .color = kCoral, .size = 112, .silent = true});
    // The press answers at once, even one too short to record: the button sinks and its ring swells.
    talk.Pressed.Add(&ring, [&ring] { Tween::Punch(ring, Vec3(0.25f), 0.35f).Unscaled(); });
    talk.Pressed.Add(&screen, &UIOutDoor::StartRecoed);
    talk.Released.Add(&screen, &UIOutDoor::EndRecord);
    screen.thinkUI = AddThinkingCloud(menu, "ThinkUI", {480, 905});
    screen.speakingAnim = AddSpeakingWaves(menu, "SpeakingAnim", {500, 880});
    if (ChatControl::Instance && ChatControl::Instance->_AIManager)
        screen.AIAudio = ChatControl::Instance->_AIManager->AIAudio;
    auto& pet = yard.pet->Need<PlayerAniController>();
    pet.hasAI = true;
    auto& voice = screen.Self().Add<SpeechRecognizerChatGPT>();
    voice._AudioSource = pet.AudioSet;
    voice._Aniset = pet;
    auto& greeting = screen.Self().Add<YardGreeting>();
    greeting.Voice = voice;
    greeting.Pet = pet;
    greeting.Talk = talk;

    // The room UI follows the yard's menu, so that another room's takes over while the yard is not shown.
    UIChat& ui = menu.Add<UIChat>();
    AddButton(menu, "ShowChatScreen", {chatAt, "💬", kSky, 96}, Bind(ui, &UIChat::ShowChatScreen));
}

} // namespace chirpo
