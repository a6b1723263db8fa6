#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "racing/race/race_manager.h"

/// The race told in pictures for a child who cannot read the ranking's words: the cars' faces in their places, a
/// medal on the player's, a flag for each lap, the start lights and the clock.
///
///     StandingsFaces& faces = row.Add<StandingsFaces>();
///     faces.Race = race;
///     faces.MakeFace = [](Node& row, const BaseController& car) -> Node& { ... };
///
/// They only read the race manager; what they show is built by the race screen.
namespace chirpo::Racing {

/// The name by which the player's own car is told from the robots'.
bool IsPlayerCar(const BaseController& car);

/// A face for each car, side by side in the order of the live ranking, first on the left. The faces slide to their
/// new places as cars overtake, and the player's carries the medal of its place.
class StandingsFaces : public Component {
public:
    Ref<RaceManager> Race;
    /// Builds one car's face under the row, centred on its origin.
    std::function<Node&(Node& row, const BaseController& car)> MakeFace;
    /// Shows the player's place: one picture for each of the first three, the number beyond.
    Ref<Image> Medal;
    Ref<Label> MedalNumber;
    std::vector<std::string> MedalPictures{"🥇", "🥈", "🥉"};
    Color NumberDisc = 0x8E9AB4;
    float Gap = 70;
    /// Lit up to the lap that the player's car is on, the others faint; none on an open track.
    std::vector<Ref<Image>> LapFlags;

    /// The player's place as shown, from 1; 0 before the race has cars.
    int ShownPlace() const { return place_; }

private:
    void OnFrame() override;
    void Build();
    void ShowPlace(int place);

    std::vector<std::pair<Ref<BaseController>, Ref<Node>>> faces_;
    std::vector<const BaseController*> order_;
    int place_ = 0, lap_ = -1;
};

/// The start lights beside the countdown's words: one more red lamp for each second shown, all green at "GO !".
class StartLights : public Component {
public:
    Ref<Label> Countdown;
    /// From the first to light to the last.
    std::vector<Ref<Image>> Lamps;
    Color Off = 0x4A4A58, Ready = 0xF0553F, Go = 0x3FB838;

private:
    void OnFrame() override;
    std::string shown_ = "-";
};

/// The race clock as a face: a ring that runs out with the time left, turning red in the last seconds.
class RaceClock : public Component {
public:
    Ref<RaceManager> Race;
    Ref<Image> Ring;
    Color Plenty = 0xFFC94A, Short = 0xF0553F;
    int ShortSeconds = 10;

private:
    void OnFrame() override;
};

} // namespace chirpo::Racing
