/*
 * Polls the race each frame and turns it into pictures. The faces are built once, when the manager
 * first has players, and then move only when the ranking differs from the remembered one, which
 * also passes the player's place on to the medal. The lights follow the countdown label's text,
 * not the race manager, while the clock is set afresh from the manager's times each frame.
 */
#include "racing/race/standings.h"

#include "engine/time/tween.h"

namespace chirpo::Racing {

// Matches "Player" anywhere in the name, case-sensitively.
bool IsPlayerCar(const BaseController& car) { return car.Name.find("Player") != std::string::npos; }

void StandingsFaces::Build() {
    for (BaseController* car : Race->UpdatePlayersList()) {
        Node& face = MakeFace(Self(), *car);
        faces_.emplace_back(Ref<BaseController>(car), Ref<Node>(face));
    }
}

void StandingsFaces::OnFrame() {
    if (!Race) return;
    if (faces_.empty()) {
        if (Race->Players.empty() || !MakeFace) return;
        Build();
    }
    const std::vector<BaseController*> ranking = Race->Ranking();
    if (std::equal(ranking.begin(), ranking.end(), order_.begin(), order_.end())) return;
    const bool first = order_.empty();
    order_.assign(ranking.begin(), ranking.end());
    // Centres the row on its origin: three cars with a Gap of 70 stand at -70, 0 and 70.
    const float left = -Gap * static_cast<float>(ranking.size() - 1) / 2;
    for (size_t place = 0; place < ranking.size(); ++place)
        for (auto& [car, face] : faces_) {
            if (car.Get() != ranking[place] || !face) continue;
            const Vec3 to(left + Gap * static_cast<float>(place), 0, 0);
            // An earlier slide may still be running and would pull the face towards its old place.
            Tween::KillAll(*face);
            if (first) face->SetLocalPosition(to);
            else Tween::MoveLocal(*face, to, 0.35f).With(Ease::OutBack);
            if (IsPlayerCar(*car)) ShowPlace(static_cast<int>(place) + 1);
        }
    const BaseController* player = nullptr;
    for (const BaseController* car : ranking)
        if (IsPlayerCar(*car)) player = car;
    // Capped at the last lap, so with 3 laps a CurrentLap of 3 still gives 3; without a player's
    // car it is 0 and no flag is lit.
    const int lap = player ? std::min(player->CurrentLap + 1, Race->Laps) : 0;
    if (lap == lap_) return;
    lap_ = lap;
    for (size_t i = 0; i < LapFlags.size(); ++i)
        if (LapFlags[i]) LapFlags[i]->Opacity = static_cast<int>(i) < lap ? 1.f : 0.3f;
}

void StandingsFaces::ShowPlace(int place) {
    if (place == place_) return;
    place_ = place;
    const bool pictured = place <= static_cast<int>(MedalPictures.size());
    if (Medal) {
        Medal->Show(pictured ? MedalPictures[static_cast<size_t>(place - 1)] : "");
        // Beyond the medals, a plain disc under the number.
        Medal->Radius = 1000;
        Medal->Tint = pictured ? kWhite : NumberDisc;
        Medal->Self().SetScale(0.4f);
        Tween::Scale(Medal->Self(), 1, 0.4f).With(Ease::OutBack);
    }
    if (MedalNumber) MedalNumber->Text = pictured ? "" : std::to_string(place);
}

void StartLights::OnFrame() {
    // As shown_ starts as "-", even an empty label gets through once and paints the lamps Off.
    if (!Countdown || Countdown->Text == shown_) return;
    shown_ = Countdown->Text;
    constexpr std::string_view kStartIn = "Start in ";
    const int count = static_cast<int>(Lamps.size());
    int lit = 0;
    Color color = Ready;
    // With three lamps, "Start in 2" lights one; a count above the number of lamps goes negative
    // and lights none.
    if (shown_.starts_with(kStartIn)) lit = count - std::atoi(shown_.c_str() + kStartIn.size());
    else if (!shown_.empty()) lit = count, color = Go;
    for (int i = 0; i < count; ++i) {
        Image* lamp = Lamps[static_cast<size_t>(i)].Get();
        if (!lamp) continue;
        const bool on = i < lit;
        // Must look at the old tint before it is overwritten below, so that only lamps changing
        // colour pop.
        if (on && lamp->Tint != color) {
            lamp->Self().SetScale(1.25f);
            Tween::Scale(lamp->Self(), 1, 0.25f).With(Ease::OutBack);
        }
        lamp->Tint = on ? color : Off;
    }
}

void RaceClock::OnFrame() {
    if (!Race || !Ring || Race->RaceTime <= 0) return;
    Ring->SetFill(static_cast<float>(Race->currentTime) / static_cast<float>(Race->RaceTime));
    Ring->Tint = Race->currentTime <= ShortSeconds ? Short : Plenty;
}

} // namespace chirpo::Racing
