#pragma once

#include "engine/math/math.h"

#include <string>

/// The window and its GL ES context. There is one for the life of the process.
namespace chirpo::Display {

/// Opens a resizable window that fits the desktop. Throws with a line for the user if there is no display or no GL
/// ES 3.
void OpenWindow(const std::string& title, bool fullscreen);
/// Makes a context with no window unless a display is open already. Throws if there is no GL ES 3.
void OpenOffscreen();
void Close();

/// Hands the window's events to `Input` and `Lifecycle`.
void PumpEvents();
bool IsMinimised();

/// Draws the frame, letter-boxed, and shows it.
void Present();
/// Returns when the GPU has finished what was drawn.
void WaitForGpu();

/// The rate of the frames presented in the last second of real time, a second, as a frame-rate label shows it: 0
/// while fewer than two were.
double FrameRate();

/// Asks a window that is not full screen or maximised to take this size in pixels, as a developer checks how a
/// screen of another phone looks. Without a window it does nothing.
void ResizeWindow(glm::ivec2 pixels);

} // namespace chirpo::Display
