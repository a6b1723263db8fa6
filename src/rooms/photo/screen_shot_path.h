#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Where the app keeps the pictures that it saves. Relative paths must be our own, not a download's.
namespace chirpo::ScreenShotPath {

/// A phone's internal and external storage, where there is one, and then the data folder. Fixed for the run.
const std::vector<std::string>& persistentDataPaths();
std::optional<std::string> persistentDataPath();

/// The file in the first folder that holds it.
std::optional<std::string> GetPersistentFile(const std::string& relativePath);
/// Over an existing copy, else in the first folder that takes it. A failure leaves an older file as it was.
[[nodiscard]] bool SaveData(const std::string& relativePath, std::string_view data);
[[nodiscard]] bool SaveData(const std::string& relativePath, std::string_view data, size_t pathIndex);
bool FileExists(const std::string& path, const std::string& relativePath);
bool IsDirectoryWritable(const std::string& path);
/// "/" and the components joined by "/", if that folder's parent exists and the folder, made if need be, takes a file.
std::optional<std::string> GetPersistentDataPath(const std::vector<std::string>& components);

} // namespace chirpo::ScreenShotPath
