#pragma once

#include "engine/audio/sound_source.h"
#include "engine/ui/label.h"
#include "kit/round.h"
#include "minigames/memory/card_properties.h"

namespace chirpo::Memory {

/// Deals a deck face down and lets the child turn two cards at a time, against the clock. Its round opens on the
/// choice of decks ("MainPanel"); a round is one deck, played under the bar ("MenuPanel").
class GameController : public Component {
public:
    static constexpr int kFewestPairs = 2, kMostPairs = 16, kPrize = 5;

    Ref<Round> round;
    /// A strip over the bar when time is up: the deck may still be finished.
    Ref<Node> FailedPanel;
    Ref<Label> PriasLabel, TimeLabel, SuccessLabel;
    /// Decks are dealt under its parent, centred on it. Its scale is the room that they may fill.
    Ref<Node> Table;

    std::vector<std::string> spriteCardsBack, spriteCardsFront;
    Vec2 cardSize;
    std::function<CardProperties&(Node& deck, const std::string& front, const std::string& back)> MakeCard;
    std::function<Node&(Node& deck)> MakeShadow;

    Ref<SoundSource> AudioSet;
    SoundPtr soundUncoverCard, soundFoundPair, soundNoPair;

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

private:
    void OnCreate() override;
    void OnFrame() override;

    void DealDeck();
    void ReadTap();
    void StartClock();
    void Tick();
    void BuildDeck();
    void LayOutDestinations();
    /// Ends the deal, whatever it was in the middle of.
    void ClearTable();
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
