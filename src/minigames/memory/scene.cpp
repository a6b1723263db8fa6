/*
 * Builds the memory game's scene and hands the controller what it works with: the table's room,
 * the sounds, the lists of pictures, and the functions that make a card and its shadow. The panels
 * turn button presses into steps of the round or calls on the controller, and store the labels
 * that the controller later writes to. Card effects, the tap hint and the coin burst only listen
 * to the controller's signals, so they can change without touching the rules of play.
 */
#include "minigames/memory/scene.h"

#include "engine/base/assets.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "minigames/common/game_ads.h"
#include "minigames/memory/deck.h"
#include "minigames/memory/game_controller.h"

namespace chirpo::Memory {
namespace {

/// What a card takes up, and what is drawn of it.
constexpr Vec2 kCardRoom{160, 160}, kCardSize{152, 152};
constexpr float kCardRadius = 26;

void AddPicnic(Node& scene) {
    Environment& light = scene.Add<Environment>();
    light.FogAmount = 0;
    light.ShadowRadius = 8;
    AddCamera(scene, {.at = {0, 15.3f, -3}, .lookAt = {0, 0, 0}});
    AddModel(scene, "memory/picnic", {.still = true});
    AddModel(scene, "memory/butterfly", {.at = {-0.2f, 0.6f, 4.7f}, .turn = {0, 30, 0}});
    AddModel(scene, "memory/butterfly", {.at = {1.6f, 0.8f, -4.3f}, .turn = {0, -40, 0}, .scale = 0.8f});
    AddMusic(scene, "memory/tune");
}

Node& AddCardFront(Node& parent, const std::string& face) {
    Node& front = AddGroup(parent, "CardFront");
    AddBox(front, {.size = kCardSize, .color = kSun, .radius = kCardRadius, .below = kSun.Darker(0.15f)});
    // Shrinking by 14 leaves a rim of 7 all round, and the radius drops by the same 7 so that the
    // corners stay parallel. The CardSolved effect looks this box up by the name Paper.
    AddBox(front, {{}, kCardSize - 14.f, 0xFFFDF4, kCardRadius - 7, Color(0xFFEFC8), 0, "Paper"});
    AddIcon(front, face, {}, 122);
    return front;
}

CardProperties& MakeCard(Node& deck, const std::string& face, const std::string& back) {
    Node& node = AddGroup(deck, "Card", {}, kCardRoom);
    // ReadTap looks for CardProperties on the widget under the pointer, so this node, and not a
    // picture inside it, has to catch the tap.
    node.Need<Widget>().BlocksPointer = true;
    CardProperties& card = node.Add<CardProperties>();
    card.Front = AddCardFront(node, face);
    // Faces away at rest, so that it reads the right way round once the card itself stands at 180.
    card.Front->SetLocalEuler({0, 180, 0});
    card.Back = AddIcon(node, back, {}, kCardSize.x).Self();
    card.Back->Name = "CardBack";
    return card;
}

Node& MakeShadow(Node& deck) { return AddBox(deck, {{}, kCardSize, kShadow, kCardRadius, {}, 4, "CardShadow"}).Self(); }

void AddTable(Node& screen, GameController& game) {
    game.Table = screen.AddChild("Cards").AddChild("Table (1)", {360, 606, 0});
    // Not a drawn size: LayOutDestinations reads it as the room for a deck. Decks hang beside this
    // node, under Cards, so its scale does not stretch them.
    game.Table->SetScale({620, 890, 1});
    game.spriteCardsFront = Assets::List("memory/faces");
    game.spriteCardsBack = Assets::List("memory/backs");
    game.cardSize = kCardRoom;
    game.MakeCard = MakeCard;
    game.MakeShadow = MakeShadow;
}

void AddCardEffects(GameController& game) {
    game.CardDealt.Add([](CardProperties& card) {
        PlaySound("memory/deal");
        for (Node* part : {&card.Self(), card.Shadow.Get()}) {
            part->SetScale(0.3f);
            Tween::Scale(*part, 1, 0.25f).With(Ease::OutBack);
        }
    });
    game.CardSolved.Add([](CardProperties& card) {
        SparkleOnScreen(card.Self().Position());
        Tween::Punch(*card.Front, Vec3(0.2f), 0.5f);
        // The rim turns green and is not turned back, as each deal builds new cards.
        Tween::Value(card.Self(), *card.Front->Child("Paper").Need<Image>().TintBelow, 0xB9EE8E, 0.3f);
    });
    // Over in 0.35 seconds, inside the 0.5 that CheckPair waits by default before it turns the
    // cards back.
    game.CardMissed.Add([](CardProperties& card) { Tween::Shake(*card.Front, {6, 0, 0}, 0.35f); });
}

/// A hand taps a card of each new deck, until the child has picked one.
void AddTapHint(Node& screen, GameController& game) {
    Node& hints = screen.AddChild("Hints");
    // Waits for the end of the deal, because until its turn a card is parked far off the table.
    // Each card of the deck bears the tag, so whichever is found will do.
    game.DeckDealt.Add(&hints, [&hints] {
        const Vec2 card = FindTagged("GameTag1")->Position();
        AddHandHint(hints, card, card);
    });
    // A deck left before the first pick loses its hand here; the pick itself removes the whole
    // node, and so the hint for later decks.
    game.DeckCleared.Add(&hints, &Node::DestroyChildren);
    game.CardPicked.Add(&hints, &Node::DestroyNow);
}

/// Two cards that turn over and turn out to be alike: the whole game in a picture.
void AddDemonstration(Node& panel) {
    for (int side : {-1, 1}) {
        Node& holder = AddGroup(panel, "Demonstration", {360 + 100 * side, 940});
        holder.SetLocalEuler({0, 0, -8 * side});
        CardProperties& card = MakeCard(holder, "memory/faces/duck", "memory/backs/star");
        card.Self().Need<Widget>().BlocksPointer = false;
        const float start = side < 0 ? 0.1f : 0.3f;
        const auto turn = [&card, start](float t) {
            // Each term adds a half turn. In the 3 second loop the left card opens from 0.3 to 0.6
            // seconds and the right one from 0.9 to 1.2; both close from 2.7 to 3. Ending on 360,
            // which looks like 0, hides the restart.
            card.SetAngle(180 * (InverseLerp(start, start + 0.1f, t) + InverseLerp(0.9f, 1, t)));
        };
        Tween::Custom(holder, 3, turn).With(Ease::Linear).Loop(Tween::kForever, Tween::Restart);
    }
}

/// Shows the deck in miniature.
void AddDeckButton(Node& panel, GameController& game, int pairs, Vec2 at, Color color) {
    const std::string number = std::to_string(pairs);
    Node& body = AddButton(panel, "StartGame:" + number, {.at = at, .color = color, .size = 230, .radius = 52},
                           Bind(game, &GameController::StartGame, number))
                     .Self()
                     .Child("Body");
    const std::vector<Vec2> cells = GridCells(2 * pairs);
    Vec2 last(0);
    for (Vec2 cell : cells) last = glm::max(last, cell);
    // The cells are those of the real deal, but only the rows set the pitch: three rows give 162 /
    // 3 = 54 and tiles about 45 wide. A layout with more columns than rows would come out wider
    // than 162.
    const float pitch = 162 / (last.y + 1);
    for (Vec2 cell : cells)
        AddBox(body, {(cell - last / 2.f) * pitch + Vec2(0, 6), Vec2(pitch * 0.84f), kWhite, pitch * 0.2f});
    Node& badge = AddCard(body, {.at = {92, -88}, .size = {80, 80}, .name = "Badge"});
    AddLabel(badge, number, {.size = {58, 56}, .fontSize = 46});
}

Node& AddMainPanel(Node& screen, GameController& game) {
    Node& panel = AddGroup(screen, "MainPanel");
    AddBackButton(panel, "ExitGame", game.round->Bound(Step::Leave));
    AddDemonstration(panel);
    // StartGame refuses a count above the number of faces. Of these, 3 and 6 have limits of their
    // own in TimeLimit and the other two get 100 seconds. The loop below is written for four
    // entries.
    const std::pair<int, Color> decks[] = {{3, kGrass}, {6, kSky}, {10, kSun}, {16, kGrape}};
    for (int i = 0; i < 4; ++i)
        AddDeckButton(panel, game, decks[i].first, Vec2(360, 572) + GridCell(i, 4, 2, {270, 258}), decks[i].second);

    Node& strip = AddCard(panel, {.at = {360, 222}, .size = {560, 136}, .name = "AnyDeck"});
    game.PriasLabel = AddLabel(strip, "", {.at = {-56, 34}, .size = {300, 40}, .fontSize = 30});
    Slider& slider = AddSlider(strip, "OnSliderChange", {-56, -18}, 390, {0, 1}, 0);
    // The label exists and the listener is attached before SetValue, so that the first value can
    // fill the empty text: 1/7 of 14 steps on top of 2 makes 4 pairs.
    slider.Changed.Add(&game, &GameController::OnSliderChange);
    slider.SetValue(1.f / 7);
    Button& play = AddButton(strip, "StartSameDeck", {.at = {210, 2}, .icon = Icons::kPlay, .color = kGrass});
    play.Clicked.Add(&game, [&game, &slider] {
        game.OnSliderChange(slider.Value()); // a deck button may have changed the count since
        game.StartSameDeck();
    });
    return panel;
}

Node& AddMenuPanel(Node& screen, GameController& game) {
    Node& panel = AddGroup(screen, "MenuPanel");
    panel.SetActive(false);
    AddBackButton(panel, "BackGame", game.round->Bound(Step::Menu));
    game.TimeLabel = AddPill(panel, "Time", Icons::kTime, {360, 1204});
    AddButton(panel, "PauseGame", {.at = {644, 1204}, .icon = Icons::kPause}, game.round->Bound(Step::Pause));
    return panel;
}

/// Only a strip over the bar, so that a slower child can still finish the deck.
Node& AddFailedPanel(Node& screen, GameController& game) {
    Node& strip = AddCard(screen, {.at = {360, 1192}, .size = {700, 156}, .name = "FailedPanel"});
    // Hidden before the bell is added, so that it rings when Tick shows the strip and not while
    // the scene is being built.
    strip.SetActive(false);
    SoundSource& bell = strip.Add<SoundSource>();
    bell.Clip = LoadSound("memory/time_up");
    bell.PlaysOnEnable = true;
    AddButton(strip, "FaildBack", {.at = {-272, 2}, .icon = Icons::kBack, .color = kCoral},
              game.round->Bound(Step::Menu));
    Beckon(AddIcon(strip, Icons::kTime, {-140, 0}, 92).Self());
    AddLabel(strip, "Time's up!", {.at = {56, 0}, .size = {280, 70}, .fontSize = 52});
    AddButton(strip, "ReplayGame", {.at = {272, 2}, .icon = Icons::kAgain, .color = kGrass},
              game.round->Bound(Step::Play));
    return strip;
}

/// Opens on the choice of decks; the back key pauses a deck, and steps back to the decks from any panel.
RoundDef MemoryRound() {
    // AddPrize takes the two result values by position, time first and coins second, so their
    // order here has to stay.
    return {.first = RoundPhase::Menu,
            .back = {Step::Leave, Step::Pause, Step::Menu, Step::Menu},
            .byAd = false,
            .pays = Payday::DuringPlay,
            .banner = true,
            .adBeforePause = true,
            .exitButton = "",
            .yes = "",
            .pause = RoundDef::PausePanel{.icon = "💤",
                                          .home = {"PauseBackGame", Step::Menu},
                                          .resume = {"ContinueGame", Step::Resume},
                                          .again = {"RestartGame", Step::Play}},
            .result = RoundDef::ResultPanel{.name = "SuccessPanel",
                                            .values = {Icons::kTime, Icons::kCoin},
                                            .again = {"WinNextGame", Step::Play},
                                            .home = {"WinBackGame", Step::Menu}}};
}

void AddPrize(GameController& game) {
    game.SuccessLabel = game.round->Values[0];
    game.round->Values[1]->SetNumber(GameController::kPrize);
    game.Won.Add([prize = game.round->Values[1]] {
        BurstCoins({360, 900}, prize->Self().Position(), GameController::kPrize);
    });
}

} // namespace

void WireScene(Node& scene) {
    AddPicnic(scene);

    Node& screen = AddCanvas(scene);
    GameController& game = screen.Add<GameController>();
    // The panels bind their buttons to this round's steps while they are built, and AddPrize reads
    // its result values, so it has to exist before them.
    game.round = AddGameRound(scene, MemoryRound());
    game.AudioSet = screen.Add<SoundSource>();
    game.soundUncoverCard = LoadSound("memory/turn");
    game.soundFoundPair = LoadSound("memory/pair");
    game.soundNoPair = LoadSound("memory/no_pair");

    AddTable(screen, game);
    AddCardEffects(game);
    AddTapHint(screen, game);
    game.round->MenuPanel = AddMainPanel(screen, game);
    game.round->PlayPanel = AddMenuPanel(screen, game);
    // Added after the play panel, so that it lies over the bar.
    game.FailedPanel = AddFailedPanel(screen, game);
    AddPrize(game);
}

} // namespace chirpo::Memory
