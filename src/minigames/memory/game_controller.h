#pragma once

#include "engine/audio/sound_source.h"
#include "engine/ui/label.h"
#include "minigames/memory/card_properties.h"

namespace chirpo::Memory {

/// Deals a deck face down and lets the child turn two cards at a time, against the clock.
class GameController : public Component {
public:
    static constexpr int kFewestPairs = 2, kMostPairs = 16, kPrize = 5;

    Ref<Node> MainPanel, MenuPanel, PausePanel, SuccessPanel, FailedPanel;
    Ref<Label> PriasLabel, TimeLabel, SuccessLabel;
    /// Decks are dealt under its parent, centred on it. Its scale is the room that they may fill.
    Ref<Node> Table;

    std::vector<std::string> spriteCardsBack, spriteCardsFront;
    Vec2 cardSize;
    std::function<CardProperties&(Node& deck, const std::string& front, const std::string& back)> MakeCard;
    std::function<Node&(Node& deck)> MakeShadow;

    Ref<SoundSource> AudioSet;
    SoundPtr soundButtonClick, soundButtonClick2, soundUncoverCard, soundFoundPair, soundNoPair;

    /// Turns a second.
    float uncoverTime = 4;
    float checkPairTime = 0.5f;
    float cardsPadding = 4;
    bool shadow = true;
    float shadowOffsetX = 4, shadowOffsetY = -4;

    int pairCount = 4;

    /// For the scene's effects.
    Signal<CardProperties&> CardDealt, CardPicked, CardSolved, CardMissed;
    Signal<> DeckDealt, DeckCleared, Won;

    /// `value` is 0..1.
    void OnSliderChange(float value);
    /// `DeckNumber` is the number of pairs.
    void StartGame(const std::string& DeckNumber);
    /// With as many pairs as the last deck had, or as the slider shows.
    void StartSameDeck() { StartGame(std::to_string(pairCount)); }
    void PauseGame();
    void ContinueGame();
    void RestartGame() { StartSameDeck(); }
    void WinNextGame() { StartSameDeck(); }
    void ReplayGame() { StartSameDeck(); }
    /// Back to the choice of decks.
    void BackGame();
    void PauseBackGame() { BackGame(); }
    void WinBackGame() { BackGame(); }
    void FaildBack() { BackGame(); }
    void ExitGame();

private:
    void OnStart() override;
    void OnFrame() override;

    void OnBackKey();
    void ReadTap();
    void StartClock();
    void Tick();
    void BuildDeck();
    void LayOutDestinations();
    /// Ends the deal, whatever it was in the middle of, and leaves this panel alone showing.
    void ClearTable(Node& panel);
    Routine Deal();
    Routine Uncover(Ref<CardProperties> card);
    Routine Turn(std::vector<Ref<CardProperties>> turning, float fromAngle);
    Routine CheckPair();
    void Win();

    /// The cards with their shadows, and the places that they are dealt to, in the same order.
    Ref<Node> deck, destinations;
    std::vector<Ref<CardProperties>> cards, selectedCards;
    int gameTime = 0, maxTime = 0, totalMoves = 0;
    bool isTouching = false, isUncovering = false, isDealing = false;
};

} // namespace chirpo::Memory
