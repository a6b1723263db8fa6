#pragma once

#include "rooms/farm/farm_field.h"
#include "rooms/farm/ui_farm.h"

namespace chirpo {

/// The fields below this node, and the experience that planting and opening them costs and that selling earns.
class Farm : public Component {
public:
    static constexpr int kKinds = 9;
    static constexpr float kMaxExp = 100, kPlantingCost = 10, kOpeningCost = 90, kSaleReward = 40;

    /// The name of the model for each stage.
    using Stages = std::array<std::string, FarmField::kRipe + 1>;
    Stages plantbeets, plantcorn, plantwheat, plantflowerorange, plantflowepink, plantflowepurple, plantflowered,
        plantflowewhite, plantfloweyellow;

    std::vector<Ref<FarmField>> farmfieid;
    Ref<FarmField> currentfarmfield;
    Ref<Node> nextfarmfieldsige, openfarmfield;
    /// The seed buttons, by kind.
    std::vector<Ref<Node>> uiplant;
    /// The part of the experience bar that fills.
    Ref<Image> uiprogress;
    SoundPtr newfield, clipselectfield, clipunselectfield;
    int CurrentPlantTag = 0;
    float CurrentExp = kMaxExp;

    Signal<int> SeedChosen;

    /// Does nothing once every field is open.
    void OpenNewField();
    void SetCurrentFarmField(FarmField* field);
    void CleanCurrentFarmField();
    void SetCurrentPlantTag(int tag);
    /// Adds `num` and stores the sum or, if it `is_value`, only takes it on. The bar follows.
    void ChangeCurrentExp(float num, bool is_value);

    /// An unknown kind is beets.
    static int KnownKind(int tag) { return tag >= 0 && tag < kKinds ? tag : 0; }
    Stages& StagesOf(int tag);
    const std::string& GetPlant(int tag, int type);
    bool IsBare() const;

private:
    void OnCreate() override;
    void OnStart() override;

    void ReadStore();
    FarmField* FirstLockedField() const;
    void PlaceSign();
    void ShowLocksAndExp();

    Ref<UIFarm> uifarm;
    Ref<SoundSource> audiosource;
    Ref<Tween> filling_;
};

} // namespace chirpo
