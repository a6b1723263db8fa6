#pragma once

#include "engine/render/texture.h"
#include "platform/http.h"

/// The maker's list of other apps and their pictures, as downloaded and as cached. None of it is trusted.
namespace chirpo {

struct AppItem {
    std::string AppTitle;
    /// A plain file name, and a valid package id.
    std::string IconUrl, Id;

    std::string ToString() const;
};

struct MoreAppsDescriptor {
    int Version = 0;
    std::vector<AppItem> Items;

    int AppsCount() const { return static_cast<int>(Items.size()); }
    std::string ToString() const;

    /// Leaves out each entry with an unsafe icon name or package id. Nothing, and the reason, for any other fault.
    static std::optional<MoreAppsDescriptor> Parse(std::string_view text, std::string& error);
};
using CrossPromoDescriptor = MoreAppsDescriptor;

namespace Utils {

/// A descriptor's file in the data folder, and the key that holds the day of the year on which it was written.
struct DescriptorCache {
    const char *file, *dayKey;

    std::string Path() const;
    /// A file that cannot be parsed counts as absent.
    std::optional<MoreAppsDescriptor> Read() const;
    void Write(std::string_view text) const;
    bool IsFromAnEarlierDay() const;
};

/// Whether a downloaded name is a plain file name that cannot stand for another of the app's files.
bool IsSafeIconName(std::string_view name);
/// Where the picture cached under a safe icon name lies: in a folder of the data folder that holds nothing else, so
/// that no server can name a photo or a save.
std::string IconPath(std::string_view fileName);

Routine DownloadDescriptor(std::string address, Http::Response& response);

// Both decode off the main thread. `picture` must outlive the wait, and is left empty on any failure.
Routine ReadPicture(std::string path, TexturePtr& picture);
/// Also caches it at `path`, as JPEG.
Routine DownloadPicture(std::string icon, std::string path, TexturePtr& picture);

} // namespace Utils
} // namespace chirpo
