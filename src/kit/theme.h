#pragma once

#include "engine/math/color.h"

namespace chirpo {

constexpr Color kCream = 0xFFF6E0, kInk = 0x6B4423, kSky = 0x5FD0F5, kGrass = 0x7CC84B, kSun = 0xFFC94A,
                kCoral = 0xFF7A66, kGrape = 0xB78CFF, kPink = 0xFF9EC4, kGood = 0x3FB838, kLow = 0xF0553F;
/// The empty part of a gauge.
constexpr Color kTrack = 0xEBDDBC;
constexpr Color kShadow = Color(0x3B2410).WithAlpha(0.28f);

/// A banner may cover this much of the top or the bottom of the screen.
constexpr float kBannerHeight = 100;

/// Canvas orders, back to front.
constexpr int kScreenOrder = 0, kPanelOrder = 10, kEffectOrder = 20, kAdOrder = 30, kToastOrder = 40;

/// One meaning for each icon, everywhere. The white ones go on coloured buttons.
namespace Icons {
constexpr const char *kBack = "icons/back", *kNext = "icons/next", *kPrevious = "icons/previous", *kSend = "icons/send",
                     *kClose = "icons/close", *kYes = "icons/yes", *kPlay = "icons/play", *kPause = "icons/pause",
                     *kAgain = "icons/again", *kHome = "icons/home", *kPlus = "icons/plus",
                     *kSettings = "icons/settings", *kSoundOn = "icons/sound_on", *kSoundOff = "icons/sound_off",
                     *kVideo = "icons/video", *kLock = "icons/lock", *kCoin = "icons/coin", *kStar = "icons/star",
                     *kHand = "👆";
/// The numbers that games show.
constexpr const char *kScore = kStar, *kBest = "👑", *kTime = "⏰";
} // namespace Icons

/// The shared interface sounds, for `PlaySound`.
namespace Sounds {
constexpr const char *kTap = "ui/tap", *kTick = "ui/tick", *kOpen = "ui/open", *kPop = "ui/pop", *kCoin = "ui/coin",
                     *kRight = "ui/right", *kWrong = "ui/wrong", *kWin = "ui/win", *kLose = "ui/lose",
                     *kSparkle = "ui/sparkle", *kWhoosh = "ui/whoosh";
}

} // namespace chirpo
