#pragma once

#include "engine/base/assets.h"

/// The app's writable data folder. Read a file with `ReadFile(Files::PathOf(name))`.
namespace chirpo::Files {

/// Makes the folder and takes it for this process. Throws with a line for the user if it cannot be written or another
/// copy of the app has it.
void Open(const std::string& dataFolder);
void Close();

const std::string& DataFolder();
/// The full path of "photos/a.png" or "/Audio/test.wav" in the data folder. The name must be our own, not a download's.
std::string PathOf(std::string_view name);
/// The app's temporary cache: "cache/" in the data folder, which anything may empty.
std::string CacheFolder();
/// Deletes every file and sub-folder in the cache, and nothing else: links are removed, never followed.
void EmptyCache();

// These take full paths and are safe on any thread.

/// Replaces the file whole or not at all, making its folders. A failure is logged as a warning.
[[nodiscard]] bool Write(const std::string& path, std::string_view bytes);
bool Exists(const std::string& path);
void Delete(const std::string& path);

} // namespace chirpo::Files
