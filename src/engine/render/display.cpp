/*
 * Owns the one SDL window or hidden offscreen context, feeds its events to `Input` and
 * `Lifecycle`, and puts finished frames on the screen. Opening a window or going offscreen both
 * end in `Open`, which fills the shared `display` state that the rest reads. `Present` draws into
 * an intermediate render target and then copies that into a centred box in the window; `ToLogical`
 * uses the same box to map pointers back. The current orientation decides the logical size, and
 * through it the window, the box and the captures.
 */
#include "engine/render/display.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/input/input.h"
#include "engine/render/drawing.h"
#include "engine/render/gl.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// SDL asks for the session bus, and where there is none that library loses one buffer. The software renderer now and
// then loses a multisampled one; GL objects that we forgot would stay reachable from the context in any case.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:swrast_dri.so"; }
#endif

namespace chirpo {
namespace {

constexpr int kSamples = 4;
constexpr float kShareOfDesktop = 0.9f;
constexpr Color kLetterBox = 0x3B2A1E;

struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<RenderTarget> target;
    std::map<SDL_FingerID, int> fingers;
    Orientation shape = Orientation::Portrait;
    bool offscreen = false, software = false, minimised = false;
} display;

/// When the frames of the last second were presented, by the real clock.
std::deque<std::chrono::steady_clock::time_point> presented;

// Times arrive in order, so it is enough to drop old ones from the front. A time exactly one
// second old stays.
void ForgetPresentedBefore(std::chrono::steady_clock::time_point now) {
    while (!presented.empty() && now - presented.front() > std::chrono::seconds(1)) presented.pop_front();
}

PerRun<Orientation> orientation = Orientation::Portrait;

// Shrinks the logical screen to fit nine tenths of the usable desktop, and the 1 in the minimum
// keeps it from growing. If height is the tighter side, a screen 1000 high on a desktop 800 high
// is scaled by 0.72 to 720. Offscreen, or when the desktop cannot be measured, the logical size is
// used as it is.
glm::ivec2 FittingSize() {
    SDL_Rect desktop{};
    if (display.offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::Size();
    const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Screen::Size();
    return glm::round(Screen::Size() * std::min({room.x, room.y, 1.f}));
}

/// Some GL drivers that cannot make a context end the program themselves, with nothing of ours said; this says it.
std::atomic<bool> makingContext = false;

// Runs at every normal exit, but speaks only if the program ended while `Open` was still creating
// the window or context.
void SayWhyItEnded() {
    if (makingContext) std::fputs("chirpo: OpenGL ES 3 is not available: the graphics driver gave up\n", stderr);
}

void Open(const std::string& title, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The window's own framebuffer only receives a colour copy of the finished picture, so it
    // needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const glm::ivec2 size = FittingSize();
    // A static is initialised once, so opening the display again does not register the handler
    // twice.
    static const int said = std::atexit(SayWhyItEnded);
    (void)said;
    makingContext = true;
    display.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      flags | SDL_WINDOW_OPENGL);
    if (display.window) display.context = SDL_GL_CreateContext(display.window);
    // Cleared before the throw below, so that an ordinary failure is reported by the exception
    // alone and not again at exit.
    makingContext = false;
    // A window that could not be made leaves the context null too, so this one test covers both
    // failures.
    if (!display.context) throw std::runtime_error(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // These names belong to Mesa's software rasterisers. `Present` then draws with a single sample
    // and no more pixels than the logical screen has.
    display.software = renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
    // Remembers which orientation the window was sized for, so that `FollowOrientation` acts only
    // on a later change.
    display.shape = orientation;
    glDisable(GL_DITHER);
}

void SetIcon() {
    const std::string path = Assets::PathOf("app/icon.png");
    // An unreadable file becomes empty input, which does not decode, so a missing and a damaged
    // icon end in the same message.
    std::optional<Bitmap> icon = Bitmap::Decode(ReadFile(path).value_or(""));
    if (!icon) return Log::Error("the picture {} is missing or damaged", path);
    // The surface borrows the pixels of `icon` rather than copying them, so `icon` must outlive
    // it. The row length is four bytes a pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                              icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(display.window, surface);
    SDL_FreeSurface(surface);
}

/// Where the logical screen lies in a window of this size.
Rect Boxed(Vec2 window) {
    // The tighter side sets the scale and the rest becomes bars. A 400 × 800 screen in a 1000 ×
    // 1000 window has room for 2.5 and 1.25, so it takes 500 × 1000 with its corner at 250, 0. The
    // lower limit of 1 keeps the box from being empty in a tiny window, since `ToLogical` divides
    // by its size.
    const Vec2 room = window / Screen::Size();
    const Vec2 size = glm::max(glm::round(Screen::Size() * std::min(room.x, room.y)), Vec2(1));
    const Vec2 corner = glm::floor((window - size) / 2.f);
    return Rect::Between(corner, corner + size);
}

Vec2 WindowSize() {
    glm::ivec2 size;
    SDL_GetWindowSize(display.window, &size.x, &size.y);
    return size;
}

// SDL counts y down from the top and the logical screen counts it up from the bottom, hence the
// flip. This works in window units, which on a dense display can differ from the drawable pixels
// used by `Present`. A point on the bars comes out below zero or beyond the logical size.
Vec2 ToLogical(Vec2 point) {
    const Rect box = Boxed(WindowSize());
    return (Vec2(point.x, WindowSize().y - point.y) - box.Min()) / box.Size() * Screen::Size();
}

void OnKey(const SDL_KeyboardEvent& event) {
    static const std::map<SDL_Keycode, Key> kKeys{{SDLK_ESCAPE, Key::Back},
                                                  {SDLK_AC_BACK, Key::Back},
                                                  {SDLK_LEFT, Key::Left},
                                                  {SDLK_RIGHT, Key::Right},
                                                  {SDLK_UP, Key::Up},
                                                  {SDLK_DOWN, Key::Down},
                                                  {SDLK_SPACE, Key::Space},
                                                  {SDLK_RETURN, Key::Enter},
                                                  {SDLK_KP_ENTER, Key::Enter},
                                                  {SDLK_BACKSPACE, Key::Backspace},
                                                  {SDLK_a, Key::A},
                                                  {SDLK_d, Key::D},
                                                  {SDLK_s, Key::S},
                                                  {SDLK_w, Key::W},
                                                  {SDLK_g, Key::G},
                                                  {SDLK_r, Key::R}};
    const auto key = kKeys.find(event.keysym.sym);
    // Held keys repeat, and those repeats are dropped except for Backspace, which should go on
    // deleting.
    if (key == kKeys.end() || (event.repeat && key->second != Key::Backspace)) return;
    // Queues a release before the repeated press, so that each repeat arrives as a new press and
    // not as a key already down.
    if (event.repeat) Input::QueueKey(key->second, false);
    Input::QueueKey(key->second, event.state == SDL_PRESSED);
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    // SDL gives touch positions as fractions of the window from 0 to 1, so they are scaled to
    // window units first.
    const Vec2 point = ToLogical(Vec2(event.x, event.y) * WindowSize());
    if (event.type == SDL_FINGERDOWN) {
        // Takes the lowest number no other finger holds: with 0 and 2 down, the next finger
        // becomes 1. SDL's own finger ids can be any large value.
        int id = 0;
        while (std::ranges::any_of(display.fingers, [id](const auto& finger) { return finger.second == id; })) ++id;
        Input::QueuePress(display.fingers[event.fingerId] = id, point);
    } else if (const auto finger = display.fingers.find(event.fingerId); finger != display.fingers.end()) {
        // Only fingers whose press was seen get this far; motion or release of an unknown one is
        // ignored.
        if (event.type == SDL_FINGERMOTION) return Input::QueueMove(finger->second, point);
        Input::QueueRelease(finger->second, point);
        // Frees the number for the next finger, so this must follow the release that still uses
        // it.
        display.fingers.erase(finger);
    }
}

void SetMinimised(bool minimised) {
    // Raises a signal only when the state really changes, since `OnEvent` calls this for every
    // window event, including moves and resizes.
    if (std::exchange(display.minimised, minimised) != minimised)
        (minimised ? Lifecycle::Paused : Lifecycle::Resumed).Raise();
}

void OnEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return Lifecycle::Quit();
    case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return OnKey(event.key);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return OnFinger(event.tfinger);
    // The mouse acts as pointer 0, the number that a first finger also gets.
    case SDL_MOUSEMOTION: return Input::QueueMove(0, ToLogical({event.motion.x, event.motion.y}));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return (event.button.state ? Input::QueuePress
                                   : Input::QueueRelease)(0, ToLogical({event.button.x, event.button.y}));
    // Reads the window's current flags rather than the kind of event, so minimising and restoring
    // need no cases of their own.
    case SDL_WINDOWEVENT: return SetMinimised(SDL_GetWindowFlags(display.window) & SDL_WINDOW_MINIMIZED);
    }
}

/// Turns the window on its side when the app does, as a child would turn a phone.
void FollowOrientation() {
    // The new shape is stored before the flags are tested, so each turn is handled once. A
    // full-screen or maximised window keeps its size, and only the box inside it changes shape.
    if (std::exchange(display.shape, orientation) == orientation) return;
    if (SDL_GetWindowFlags(display.window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
    SDL_SetWindowSize(display.window, FittingSize().x, FittingSize().y);
    SDL_SetWindowPosition(display.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

} // namespace

bool gl::IsOpen() { return display.context != nullptr; }

void Display::OpenWindow(const std::string& title, bool fullscreen) {
    // Otherwise SDL would also send made-up mouse events for touches, and `Input` would get each
    // touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front count as a press as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keeps SDL from asking an X11 desktop to switch off its compositor while the window is open.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool anyDesktop = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    // The order matters: SDL is started only if the environment names a display or driver, and the
    // driver's name is read only after a successful start, when it is not null. An offscreen
    // driver is refused because nobody would see the window.
    if (!anyDesktop || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
        std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
        throw std::runtime_error("there is no display to open a window on");
    Open(title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    SDL_SetWindowMinimumSize(display.window, 180, 180);
    // Waits for the display's refresh at each swap. It acts on the current context, so it must
    // come after `Open`.
    SDL_GL_SetSwapInterval(1);
    SetIcon();
}

void Display::OpenOffscreen() {
    // With a window already open its context is reused, which lets `Screen::Capture` call this
    // each time.
    if (gl::IsOpen()) return;
    // The override priority makes this win over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Leaves interrupt and termination signals to the program, where SDL would turn them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    display.offscreen = true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    Open("", SDL_WINDOW_HIDDEN);
}

void Display::Close() {
    if (!display.window) return;
    // The render target holds GL objects, so it must go while the context still exists; the
    // context goes next, then its window.
    display.target.reset();
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check(); // now, since the GL driver leaks when it is unloaded
#endif
    SDL_GL_DeleteContext(display.context);
    SDL_DestroyWindow(display.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Clears the fingers and flags along with the pointers, so that a later opening starts afresh
    // and a second `Close` returns at once.
    display = {};
}

void Display::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
}

bool Display::IsMinimised() { return display.minimised; }

void Display::Present() {
    // Offscreen the box is worked out for a window of exactly the logical size, so it has no bars.
    glm::ivec2 window = Screen::Size();
    if (!display.offscreen) {
        FollowOrientation();
        SDL_GL_GetDrawableSize(display.window, &window.x, &window.y);
    }
    const Rect box = Boxed(window);
    // Hardware draws at the box's real pixels. A software renderer stops at the logical size, and
    // the copy below stretches the result.
    const glm::ivec2 size = display.software ? glm::min(box.Size(), Screen::Size()) : box.Size();
    // The target is kept from frame to frame and made anew only when the size changes, as on a
    // resize or a turn.
    if (!display.target || display.target->Width() != size.x || display.target->Height() != size.y)
        display.target = std::make_unique<RenderTarget>(size.x, size.y, display.software ? 1 : kSamples);
    Drawing::DrawFrame(*display.target);
    presented.push_back(std::chrono::steady_clock::now());
    ForgetPresentedBefore(presented.back());
    if (display.offscreen) return;

    // Only the drawing side is bound here. The copy reads from the framebuffer that `DrawFrame`
    // left bound for reading, so that call must come first with nothing rebinding it in between.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(kLetterBox.r, kLetterBox.g, kLetterBox.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const glm::ivec2 low = box.Min(), high = box.Max();
    // At equal sizes pixels are copied one to one; otherwise they are smoothed while being
    // stretched.
    glBlitFramebuffer(0, 0, size.x, size.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                      high - low == size ? GL_NEAREST : GL_LINEAR);
    SDL_GL_SwapWindow(display.window);
}

void Display::WaitForGpu() { glFinish(); }

Vec2 Screen::Size() { return orientation == Orientation::Portrait ? kPortrait : kLandscape; }
void Screen::SetOrientation(Orientation wanted) { orientation = wanted; }
Orientation Screen::CurrentOrientation() { return orientation; }

// Counts the gaps between frames, not the frames: 31 frames over half a second are 30 gaps, so 60.
// Old times are dropped here too, so the rate falls to 0 when presenting stops for more than a
// second.
double Display::FrameRate() {
    ForgetPresentedBefore(std::chrono::steady_clock::now());
    if (presented.size() < 2) return 0;
    const std::chrono::duration<double> span = presented.back() - presented.front();
    return span.count() > 0 ? static_cast<double>(presented.size() - 1) / span.count() : 0;
}

void Display::ResizeWindow(glm::ivec2 pixels) {
    if (!display.window || display.offscreen) return;
    if (SDL_GetWindowFlags(display.window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
    SDL_SetWindowSize(display.window, pixels.x, pixels.y);
}

std::optional<Bitmap> Screen::Capture(float scale, bool antiAliased) {
    // A scale so small that a side rounds to 0 gives nothing, through the check in the other
    // overload.
    return Capture(glm::ivec2(RoundToInt(Size().x * scale), RoundToInt(Size().y * scale)), antiAliased);
}

std::optional<Bitmap> Screen::Capture(glm::ivec2 pixels, bool antiAliased) {
    if (pixels.x <= 0 || pixels.y <= 0) return std::nullopt;
    try {
        Display::OpenOffscreen();
    } catch (const std::exception& fault) {
        Log::Warn("cannot capture the screen: {}", fault.what());
        return std::nullopt;
    }
    // Draws the frame anew into a target of its own, so a capture can have any size and leaves the
    // one used by `Present` alone.
    RenderTarget target(pixels.x, pixels.y, antiAliased ? kSamples : 1);
    Drawing::DrawFrame(target);
    return target.Read();
}

} // namespace chirpo
