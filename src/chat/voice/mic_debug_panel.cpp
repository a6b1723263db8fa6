// The voice loop's tuning panel: its levels, positions and log, with sliders for the thresholds and buttons that
// force each state, drawn on the debug overlay while `_dbgMode` is on.

#include "chat/voice/ai_gl_mic_controller.h"
#include "engine/base/memory.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/debug_overlay.h"

#include <fmt/format.h>

namespace chirpo {
namespace {

/// The panel is laid out in units, 400 to the screen's width, from its top left corner downwards.
constexpr Vec2 kViewAt{10, 10}, kViewSize{390, 523}, kAreaSize{370, 780};
constexpr float kBarWidth = 16, kText = 10;
constexpr Color kPanel = 0x000000, kLoud = 0x5AD16B, kHeld = 0xF2C94C, kQuiet = 0x56A8F5, kTalk = 0xF07A9A;

// Indexed by the value of `_Status`, so the order has to match `StatusEnum`.
constexpr const char* kStates[] = {"NONE", "LISTEN", "RECORD", "PLAY"};

// Turns panel units, measured down from the top, into overlay pixels, measured up from the bottom.
struct Layout {
    float scale, screenHeight, scroll;

    /// A box given in the panel's units, scrolled.
    Rect Box(float x, float y, float width, float height) const {
        // The corner is the lower one, hence the added `height`. On a screen of 800 by 1600, with
        // scale 2 and no scroll, `Box(0, 28, 370, 82)` starts at (20, 1360) and measures 740 by
        // 164.
        return {(kViewAt.x + x) * scale, screenHeight - (kViewAt.y + y - scroll + height) * scale, width * scale,
                height * scale};
    }
    Vec2 TopLeft(float x, float y) const {
        return {(kViewAt.x + x) * scale, screenHeight - (kViewAt.y + y - scroll) * scale};
    }
    // Leaves out `scroll`, so the frame stays put while its contents move.
    Rect View() const {
        return {kViewAt.x * scale, screenHeight - (kViewAt.y + kViewSize.y) * scale, kViewSize.x * scale,
                kViewSize.y * scale};
    }
    float Text(float x, float y, std::string_view text, Color color = kWhite) const {
        return DebugOverlay::Text(TopLeft(x, y), text, kText * scale, color);
    }
};

/// The first lines of a text, as many as fit in `height` units.
std::string_view FirstLines(std::string_view text, float height) {
    size_t at = 0;
    // Counts 12.2 units to a line, so 100 units hold 8 lines. A height below one line gives an
    // empty view, and a text with fewer lines is returned whole.
    for (int lines = static_cast<int>(height / (kText * 1.22f)); lines > 0 && at != std::string_view::npos; --lines)
        at = text.find('\n', at == 0 ? 0 : at + 1);
    return at == std::string_view::npos ? text : text.substr(0, at);
}

} // namespace

void AIGLMicController::DrawDebugPanel() {
    const float most = kAreaSize.y - kViewSize.y;
    // The scroll is held to 0 .. 257, the part of the 780-unit area that the 523-unit window
    // cannot show.
    Layout at{Screen::Size().x / 400, Screen::Size().y, std::clamp(m_dbg_gui_scrollPos.y, 0.f, most)};
    const Rect view = at.View();
    DebugOverlay::Claim(view);
    DebugOverlay::Box(view, kPanel.WithAlpha(0.7f), 8);

    // The scroll bar down the right edge: holding it scrolls to that point.
    const Rect bar{view.Max().x - kBarWidth * at.scale, view.y, kBarWidth * at.scale, view.height};
    // The top of the bar means 0 and the bottom 257. `at` has already been built, so the new
    // offset shows from the next frame.
    if (Input::Held() && bar.Contains(Input::Pointer()))
        m_dbg_gui_scrollPos.y = std::clamp((view.Max().y - Input::Pointer().y) / view.height, 0.f, 1.f) * most;
    DebugOverlay::Box(bar, kWhite.WithAlpha(0.15f), 4);
    const float thumb = view.height * kViewSize.y / kAreaSize.y;
    DebugOverlay::Box({bar.x, view.Max().y - thumb - (view.height - thumb) * at.scroll / most, bar.width, thumb},
                      kWhite.WithAlpha(0.5f), 4);

    DebugOverlay::Clip(Rect{view.x, view.y, view.width - bar.width, view.height});
    // The microphone gets these two numbers only when `MStartListen` or `MStartRecord` starts a
    // new recording, so an edit does not change the rate of one already running.
    DebugOverlay::IntField(at.Box(0, 0, 180, 22), "RecFreq", _Mic_Rec_Freq);
    DebugOverlay::IntField(at.Box(190, 0, 180, 22), "_Mic_Max_Rec_Sec", _Mic_Max_Rec_Sec);

    DebugOverlay::Box(at.Box(0, 28, 370, 82), kWhite.WithAlpha(0.12f), 4);
    const auto state = static_cast<size_t>(_Status);
    at.Text(
        6, 32,
        fmt::format("Rate {} Hz, clip {} s\nState {}\nCut {} .. {}\nListen {:.2f} s  Record {:.2f} s  Play {:.2f} s\n"
                    "Memory {:.0f} KB",
                    _Mic_Rec_Freq, _Mic_Max_Rec_Sec, state < std::size(kStates) ? kStates[state] : "?", m_rec_start_pos,
                    m_rec_end_pos, _Had_Lis_Secs, _Had_Rec_Secs, _Had_Ply_Secs, ResidentMegabytes() * 1024));

    float y = 116;
    // Each call moves `y` down by 24 units, so the order of the calls is the order of the rows.
    const auto slider = [&](const char* name, float& value, float low, float high) {
        at.Text(0, y + 2, fmt::format("{} {:.3f}", name, value));
        value = DebugOverlay::Slider(at.Box(150, y, 210, 16), value, low, high);
        y += 24;
    };
    slider("_RecStaThre", _RecStaThre, 0, 1);
    slider("_RecEndThre", _RecEndThre, 0, 1);
    slider("_TalkMinBound", _TalkMinBound, 0, 1);
    // A value set here lasts until the next recording: `MStartRecord` resets it to
    // `_TalkMinBound`, and the loudest level then raises it.
    slider("_TalkMaxBound", _TalkMaxBound, 0, 1);

    const auto level = [&](const char* name, float share, Color color) {
        at.Text(0, y, name);
        DebugOverlay::Bar(at.Box(150, y, 210, 12), share, color);
        y += 18;
    };
    level("Loudness", _AvgVol, kLoud);
    level("Held", _AvgVol_Dragged, kHeld);
    // During RECORD this is the share of the permitted silence still left; at 0 the recording
    // ends.
    level("Quiet left", _AvgVol_DurationStart > 0 ? _AvgVol_Duration / _AvgVol_DurationStart : 0, kQuiet);
    level("Talk", _TalkValNormal, kTalk);

    if (AudioSouceSet) {
        float pitch = AudioSouceSet->Pitch;
        slider("Pitch", pitch, 0.2f, 3);
        AudioSouceSet->Pitch = pitch;
    }

    y += 4;
    constexpr const char* kButtons[] = {"MicDevInfo", "StartListen", "StartRecord", "StartPlay", "Close"};
    // Presses are collected here and acted on after the drawing, so the whole panel shows one
    // state. The indexes follow `kButtons`.
    bool pressed[std::size(kButtons)] = {};
    for (size_t i = 0; i < std::size(kButtons); ++i)
        pressed[i] = DebugOverlay::Button(at.Box(75.f * static_cast<float>(i), y, 70, 26), kButtons[i]);
    y += 34;
    const float logTop = y;
    // With a sound source present the log starts at 346, which leaves 434 units, or 35 lines.
    at.Text(0, logTop, FirstLines(m_dbg_log_str, kAreaSize.y - logTop), 0xDDE6F0);
    // Lifts the clip, which would otherwise still apply to what is drawn on the overlay
    // afterwards.
    DebugOverlay::Clip(std::nullopt);

    if (pressed[0]) {
        dbg_log(fmt::format("0 default microphone {} {}", _Mic_Rec_Freq, _Mic_Rec_Freq));
        dbg_log("----------");
    }
    if (pressed[1]) MStartListen(0.3f);
    if (pressed[2]) MStartRecord();
    if (pressed[3]) MStartPlay();
    // Silences `dbg_log` as well, since it tests the same flag.
    if (pressed[4]) _dbgMode = false;
}

} // namespace chirpo
