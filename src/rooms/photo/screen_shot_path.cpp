/*
 * Finds the folders that can hold the app's files and reads or writes relative paths through them.
 * The list is built on first use, in order of preference, and kept; searches and saves walk it
 * from the front, so an earlier folder wins. A candidate gets in only after a file could really be
 * created there, while the app's data folder is added at the end without that test.
 */
#include "rooms/photo/screen_shot_path.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "platform/files.h"
#include "platform/product.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace chirpo {
namespace {

namespace fs = std::filesystem;

// Empty means not worked out yet: once filled, the list holds at least the data folder.
PerRun<std::vector<std::string>> _persistentDataPaths;

/// The first of these folders, each given by its components up to the app's id, that can hold our files.
void AddFirstUsable(std::vector<std::string>& folders, std::initializer_list<std::vector<std::string>> roots) {
    for (std::vector<std::string> components : roots) {
        // The loop variable is a copy because it is extended here: {"data", "data"} becomes
        // /data/data/, the package id and /files.
        components.insert(components.end(), {Product::PackageId(), "files"});
        if (const std::optional<std::string> folder = ScreenShotPath::GetPersistentDataPath(components))
            return folders.push_back(*folder);
    }
}

bool Save(const std::string& path, std::string_view data) {
    if (Files::Write(path, data)) return true;
    Log::Warn("couldn't save data to: {}", path);
    return false;
}

} // namespace

const std::vector<std::string>& ScreenShotPath::persistentDataPaths() {
    std::vector<std::string>& folders = *_persistentDataPaths;
    if (!folders.empty()) return folders;
    AddFirstUsable(folders, {{"storage", "emulated", "0", "Android", "data"}, {"data", "data"}});
    // Each call adds one folder at most, so this separate call lets external storage join the
    // internal folder instead of only replacing it.
    AddFirstUsable(folders, {{"storage", "sdcard0", "Android", "data"},
                             {"storage", "sdcard1", "Android", "data"},
                             {"mnt", "sdcard", "Android", "data"}});
    // A folder listed twice would make a failing save try it twice.
    if (std::ranges::count(folders, Files::DataFolder()) == 0) folders.push_back(Files::DataFolder());
    return folders;
}

std::optional<std::string> ScreenShotPath::persistentDataPath() {
    const std::string& first = persistentDataPaths().front();
    return first.empty() ? std::nullopt : std::optional(first);
}

std::optional<std::string> ScreenShotPath::GetPersistentFile(const std::string& relativePath) {
    for (const std::string& folder : persistentDataPaths())
        if (FileExists(folder, relativePath)) return folder + "/" + relativePath;
    return std::nullopt;
}

bool ScreenShotPath::SaveData(const std::string& relativePath, std::string_view data) {
    const std::optional<std::string> existing = GetPersistentFile(relativePath);
    // An existing copy is rewritten where it lies, even if an earlier folder has room. Only when
    // there is none, or that write fails, are all folders tried from index 0.
    return (existing && Save(*existing, data)) || SaveData(relativePath, data, 0);
}

bool ScreenShotPath::SaveData(const std::string& relativePath, std::string_view data, size_t pathIndex) {
    const std::vector<std::string>& folders = persistentDataPaths();
    // An index at or past the end tries nothing and counts as a failure.
    for (size_t i = pathIndex; i < folders.size(); ++i)
        if (Save(folders[i] + "/" + relativePath, data)) return true;
    Log::Warn("couldn't save data to any persistent data path");
    return false;
}

bool ScreenShotPath::FileExists(const std::string& path, const std::string& relativePath) {
    return Files::Exists(path + "/" + relativePath);
}

bool ScreenShotPath::IsDirectoryWritable(const std::string& path) {
    std::string probe = path + "/XXXXXX";
    // mkstemp creates a new file and writes its real name over the X's, so no existing file is
    // touched and probe then names the one to delete.
    const int file = mkstemp(probe.data());
    if (file < 0) return false;
    close(file);
    Files::Delete(probe);
    return true;
}

std::optional<std::string> ScreenShotPath::GetPersistentDataPath(const std::vector<std::string>& components) {
    std::string path;
    for (const std::string& component : components) path += "/" + component;
    if (path.empty()) path = "/";
    try {
        const fs::path folder(path);
        // Only the last folder is ever created. Without this test, create_directory would throw
        // when the parent is missing.
        if (!fs::is_directory(folder.parent_path())) return std::nullopt;
        if (fs::create_directory(folder)) Log::Info("creating directory: {}", path);
        if (fs::is_directory(folder) && IsDirectoryWritable(path)) return path;
        Log::Warn("persistent data path not writable: {}", path);
    } catch (const fs::filesystem_error& error) {
        // A folder that can't be examined or made counts as unusable, and AddFirstUsable goes on
        // to the next.
        Log::Warn("persistent data path {}: {}", path, error.what());
    }
    return std::nullopt;
}

} // namespace chirpo
