#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

/// The app's log, on standard error. Safe from any thread.
///
/// An error means a fault of ours (a missing asset, an exception) and fails any test that did not expect it.
/// What can go wrong in a healthy app, such as a server that does not answer, is a warning.
namespace chirpo::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view text);

template <class... Args> void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// How many errors this process has logged.
int ErrorCount();

/// The latest errors that nobody has taken yet.
std::vector<std::string> TakeErrors();

} // namespace chirpo::Log
