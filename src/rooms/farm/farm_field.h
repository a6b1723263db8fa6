#pragma once

#include "engine/audio/sound_source.h"
#include "engine/math/color.h"

#include <array>

namespace chirpo {

class Farm;

/// One bed of the farm: sown, tended through three stages, then sold. Its node's name is part of its stored keys.
class FarmField : public Component {
public:
    static constexpr int kRipe = 3;

    bool FieldIsUnLock = false, FieldIsUse = false, is_sell = false;
    int CurrentPlantTag = 0, CurrentPlantType = 0;
    Ref<Node> obj_lock, currenttypeobj;
    /// The bed's model, and the colours of its "Frame": selected, then normal.
    Ref<Node> select_field;
    std::array<Color, 2> select_field_materal;

    /// On the screen: the flying seed, the sell marker and the need markers.
    Ref<Node> seed, objsell, objwater, objfertilization, objinsecticide, objsunlight;
    /// These play while they are active.
    Ref<Node> water, fertilization, insecticide, sunlight, sell, effect_upgrade1, effect_upgrade2, effect_ripe,
        clickcoineffect;
    std::vector<Ref<Node>> coins;
    SoundPtr clipseed, clipwater, clipfertilization, clipinstiticde, clipsun, planeuopgrade, clipsell, audio_coin;

    Signal<> Sown;

    void Select();
    void Deselect();
    /// The seed flies in from `start`, a point of the screen.
    void FieldToFarming(int tag, Vec3 start);
    void PlantToWatering() { Run(Serve(objwater, water, clipwater)); }
    void PlantToFertilization() { Run(Serve(objfertilization, fertilization, clipfertilization)); }
    void PlantToInsecticide() { Run(Serve(objinsecticide, insecticide, clipinstiticde)); }
    void PlantToSunlight() { Run(Serve(objsunlight, sunlight, clipsun)); }
    void SellThePlant();
    void ClickCoin(Node* obj);

private:
    void OnCreate() override;
    void OnStart() override;

    bool CanBeSold() const { return FieldIsUse && CurrentPlantType == kRipe && !is_sell; }
    void PlacePlant();
    void AskForSomething();
    Routine Serve(Ref<Node> marker, Ref<Node> tool, SoundPtr sound);
    void FinishSale();

    Ref<Farm> farm;
    Ref<SoundSource> audiosource;
    Vec3 plant_start_pos;
};

} // namespace chirpo
