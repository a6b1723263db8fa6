/*
 * Finds the asset folder once, then reads, checks and lists files by their names relative to it. A
 * file or folder that is missing gives an empty result instead of an exception, and `Read` also
 * logs it. `ReadFile` takes a path as it is, without the asset folder.
 */
#include "engine/base/assets.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace chirpo {

const std::string& Assets::Folder() {
    // Worked out on the first call and then kept, so a later change to the environment has no
    // effect.
    static const std::string folder = []() -> std::string {
        if (const char* chosen = std::getenv("CHIRPO_ASSETS")) return chosen;
        std::error_code error;
        // For a program at /opt/bin/chirpo this tries /opt/bin/assets, then settles on
        // /opt/share/chirpo/assets without checking that it exists.
        const fs::path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
        if (fs::is_directory(programs / "assets", error)) return programs / "assets";
        return programs.parent_path() / "share/chirpo/assets";
    }();
    return folder;
}

std::string Assets::PathOf(std::string_view name) { return fmt::format("{}/{}", Folder(), name); }

bool Assets::Exists(std::string_view name) {
    std::error_code error;
    return fs::is_regular_file(PathOf(name), error);
}

std::string Assets::Read(std::string_view name) {
    std::optional<std::string> bytes = ReadFile(PathOf(name));
    if (!bytes) Log::Error("cannot read the asset {}", PathOf(name));
    return bytes ? std::move(*bytes) : std::string();
}

std::vector<std::string> Assets::List(std::string_view folder) {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(PathOf(folder), error))
        if (entry.is_regular_file()) names.push_back(fmt::format("{}/{}", folder, entry.path().stem().string()));
    // Directories come in no fixed order, and `unique` only removes neighbours. A `tap.ogg` and a
    // `tap.wav` in "ui" are listed once, as "ui/tap".
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // If the file has shrunk since it was measured, the read fails and gives nothing, not a part
    // padded with zeros.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

} // namespace chirpo
