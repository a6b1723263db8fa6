#pragma once

#include "engine/base/per_run.h"

#include <array>
#include <string>
#include <string_view>

/// The bubble shooter's tunables (`G`), its shared play state (`CommonDataBubble`) and the table of bubble type codes
/// that every part of the board and its specials read.
namespace chirpo::BubbleShooter {

/// Tunables, fixed at start except the board sizes that each level and the moving cluster set.
struct G {
    static constexpr float radius = 21;
    static inline int rows = 250;
    static constexpr int cols = 11;
    static inline int moverows = 50;
    static inline int movecols = 11;
    static inline int rowsInData = 22;
    static inline int rowsMoveData = 22;
    static constexpr float shootingMinAngle = 15, shootingMaxAngle = 165;
    static constexpr float bubbleSpeed = 22;
    static constexpr int GameMaxLevel = 560;
    static constexpr int DefaultLayer = 0, FallLayer = 0, BorderLayer = 0, ShooterLayer = 0, MoveLayer = 0,
                         MoveRotateLayer = 0, SchemeLayer = 0, SchemeParkLayer = 0;
    static constexpr int MonsterLayer = 12;
    static constexpr std::array<float, 10> destroy_fraction = {60, 80, 100, 120, 140, 160, 180, 220, 260, 300};
    static constexpr std::array<float, 10> additional_reward = {0, 0, 200, 300, 400, 600, 900, 1200, 1400, 1600};
    /// Combo 5 pays 500 a drop, as the table has always said.
    static constexpr std::array<float, 10> drops_fraction = {150, 200, 250, 300, 450, 500, 550, 600, 650, 700};
    static constexpr float bull_fraction = 275;
    static constexpr float each_bull_fraction = 400;
    static constexpr int price_props = 10;
    static constexpr int price_bubbles = 12;
    static constexpr int price_fill_life = 10, price_heart = 500, every_heart_time = 10;
    static constexpr int open = 1, close = 0;

    // Indices into the controller's list of effect templates.
    static constexpr int effect_firework_blue = 0, effect_boom2 = 1, effect_boom3 = 2, effect_lianji = 3,
                         effect_firework_orange = 4, effect_firework_green = 5, effect_firework_red = 6,
                         effect_Lightning = 7, effect_small_firework1 = 8, effect_small_firework2 = 9,
                         effect_small_firework3 = 10, effect_small_firework4 = 11, effect_changeColorBull = 12,
                         effect_addBull = 13, effect_Swirl = 14, effect_Cover = 15, effect_AppearProps1 = 16,
                         effect_AppearProps2 = 17, getCleanboom = 19, getColorboom = 20, getsmallboom = 21,
                         getlineboom = 22, effect_binboom = 27, effect_xueboom = 28, effect_zengjiabushuboom = 29,
                         effect_jianshaobushuboom = 30, effect_ball_30 = 31, effect_ball_98 = 32;

    // Names of the stored keys.
    static constexpr std::string_view sound_name = "Zevivi_Sound", music_name = "Zevivi_music",
                                      level_star = "Zevivi_level_star", level_name = "Zevivi_level_name",
                                      count_coin_number = "Zevivi_count_coin_number",
                                      count_heart_number = "Zevivi_count_heart_number",
                                      heart_time = "Zevivi_heart_time", level_coin = "Zevivi_level_coin",
                                      bull_clour_num = "Zevivi_clour_num", bull_clean_num = "Zevivi_clean_num",
                                      guide_shooter = "guide_shooter_ball", taskRainbowNumber = "TaskRainNumber",
                                      taskCleanNumber = "TaskCleanNumber", taskExchangeNumber = "TaskExchangeNumber",
                                      taskShootNumber = "TaskShootNumber", taskBatterNumber = "TaskBatterNumber";
};

/// The play state of the bubble game, one copy for the app, read and written by every part of it.
struct CommonDataBubble {
    static inline PerRun<int> level_number = 1;
    /// 1 timed, 2 to 7, 51 and 52.
    static inline PerRun<int> current_game_type = 1;
    /// Seconds in a timed level, a count in the others.
    static inline PerRun<int> current_target_quliity = 1;
    static inline PerRun<int> current_game_addType = 0;
    static inline PerRun<bool> moveModeAlive = false;
    static inline PerRun<int> max_bull_number = 0;
    static inline PerRun<int> current_bull_number = 0;
    static inline PerRun<float> current_Fraction = 0, max_Fraction = 0;
    static inline PerRun<int> Combo_number = 0;
    static inline PerRun<int> current_game_star = 0;
    static inline PerRun<int> current_game_time = 0;
    static inline PerRun<int> current_level_add_coin = 0;
    static inline PerRun<bool> game_is_pause = false, game_is_end = false, game_win_or_lose = false;
    static inline PerRun<int> game_music = 1, game_sound = 1;
    static inline PerRun<int> current_heart_num = 0, current_coin_number = 0, current_clourbull_num = 3,
                              current_cleanbull_num = 3;
    static inline PerRun<bool> top_target_show = false, UI_win_isvisble = false, UI_panel_show = false,
                               time_model_show = false, isNext = false, isAdsShowed = false, menulayer_iscanplay = true,
                               dogcan_move = false;
};

/// The bubble type codes: 0 none, 1..8 colours, 11..14 shot boosters, the rest specials.
namespace Codes {
constexpr int None = 0;
constexpr int FirstColour = 1, LastColour = 8;
constexpr int Clean = 11, Colour = 12, Bomb = 13, RowLightning = 14;
constexpr int Rotating = 15;
constexpr int Splash = 30, Rainbow = 32, ColourChanger = 33, RangeBomb = 34, RowBomb = 35, Adder = 36, Ice = 37,
              Snow = 38, ShotsUp = 39, ShotsDown = 40;
constexpr int TypeSevenCentre = 50, Animal = 51, TypeFourCentre = 53;

constexpr bool IsColour(int code) { return code >= FirstColour && code <= LastColour; }
constexpr bool IsBooster(int code) { return code >= Clean && code <= RowLightning; }
constexpr bool IsLaser(int code) { return code >= 91 && code <= 96; }
constexpr bool IsMonster(int code) { return code == 53 || code == 54 || code == 59 || code == 60; }
/// Whether the code names a bubble of the table, including the enumeration-only 80.
bool IsKnown(int code);
/// What a level token stands for: "-" and the empty token are none, 101..200 the code (token mod 100). A token that
/// is not a whole number is an error (std::invalid_argument naming the token).
int CharToType(std::string_view token);
} // namespace Codes

} // namespace chirpo::BubbleShooter
