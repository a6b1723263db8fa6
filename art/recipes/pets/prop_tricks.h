#pragma once

#include <string>
#include <vector>

namespace chirpo::art::pets {

/// The big actions that a species plays with its props in the yard, in place of the common ones of the same number.
/// Their clips and voices are both written from this table, so that they keep time with each other and with the props.
enum class Trick {
    KeepyUppy,
    CatchInMouth,
    PawCatch,
    ScoopUp,
    Munch,
    Chase,
    FetchBone,
    NoseBalance,
    Splash,
    Admire,
    Thirsty
};

struct PropTrick {
    int action;
    Trick trick;
    float seconds;
    /// When the prop is caught, or each bite is taken.
    std::vector<float> moments;
};

std::vector<PropTrick> PropTricksOf(const std::string& species);

} // namespace chirpo::art::pets
