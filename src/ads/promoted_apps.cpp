/*
 * Parses the list of promoted apps, keeps its cached copy, and loads its pictures from disk or
 * from the server. Server text and cached text both pass through Parse, so the same checks apply
 * to each. Pictures are decoded in background jobs while the calling routine waits frame by frame,
 * and it ends up with a texture or with nothing. A downloaded picture is also flattened and
 * written to the cache within its job.
 */
#include "ads/promoted_apps.h"

#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/time/time.h"
#include "platform/advert.h"
#include "platform/files.h"
#include "platform/prefs.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace chirpo {
namespace {

// 64 << 10 is 65,536 bytes and 4 << 20 is 4,194,304.
constexpr size_t kMaxDescriptorBytes = 64 << 10, kMaxPictureBytes = 4 << 20, kMaxNameBytes = 100;
constexpr int kMaxPictureSide = 2048;

/// The folders of the data folder, in lower case. The app's other files have extensions that no icon may have.
constexpr std::string_view kOurFolders[] = {"audio", "videos"};

std::optional<Bitmap> DecodePicture(std::string_view bytes) {
    std::optional<Bitmap> picture = Bitmap::Decode(bytes);
    // The longer side decides: 2048 by 10 is kept, 2049 by 10 is dropped.
    if (picture && std::max(picture->width, picture->height) > kMaxPictureSide) picture.reset();
    return picture;
}

/// JPEG has no transparency.
Bitmap OnWhite(const Bitmap& picture) {
    Bitmap flat(picture.width, picture.height, kWhite);
    for (int y = 0; y < flat.height; ++y)
        for (int x = 0; x < flat.width; ++x) flat.Blend(x, y, picture.At(x, y));
    return flat;
}

using Decoding = std::function<std::optional<Bitmap>()>;

Routine InBackground(Decoding decode, TexturePtr& picture) {
    // Two levels of emptiness: an empty optional means the job is still running, while one that
    // holds a null texture means it failed. With a bare pointer a failure would keep the loop
    // below waiting forever. Shared ownership keeps the slot alive for the callback even if this
    // routine is gone.
    const auto result = std::make_shared<std::optional<TexturePtr>>();
    Jobs::Run(nullptr, std::move(decode), [result](std::optional<Bitmap> bitmap) {
        *result = bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
    });
    while (!*result) co_await NextFrame();
    picture = **result;
}

/// The setting names the server, with or without the path that the pictures lie under.
std::string PictureAddress(const std::string& icon) {
    std::string server = Http::AddressOf("pictures");
    if (server.ends_with('/')) server.pop_back();
    // A setting that ends in "/image" or "/image/" gets just "/" before the name; any other gets
    // "/image/".
    return server + (server.ends_with("/image") ? "/" : "/image/") + Http::Encode(icon);
}

} // namespace

std::string AppItem::ToString() const { return fmt::format("Title: {}, icon url: {}, id: {}", AppTitle, IconUrl, Id); }
std::string MoreAppsDescriptor::ToString() const {
    return fmt::format("Version: {}, AppsCount: {}", Version, AppsCount());
}

std::optional<MoreAppsDescriptor> MoreAppsDescriptor::Parse(std::string_view text, std::string& error) {
    try {
        const auto json = nlohmann::json::parse(text);
        const auto &version = json.at("Version"), &games = json.at("games");
        // Compared as a double before the conversion to int, so 2147483648 is refused instead of
        // being cut down to a wrong version.
        if (!version.is_number_integer() || std::abs(version.get<double>()) > INT32_MAX || !games.is_array())
            throw std::runtime_error("\"Version\" must be an integer and \"games\" an array");
        MoreAppsDescriptor descriptor{version.get<int>()};
        for (const auto& game : games) {
            // Throws when a member is missing or is not a string, which rejects the whole list; a
            // bad icon name or package id costs only its own entry.
            const auto member = [&](const char* name) { return game.at(name).get<std::string>(); };
            AppItem item{member("name"), member("icon"), member("pkg")};
            if (Utils::IsSafeIconName(item.IconUrl) && IsPackageId(item.Id))
                descriptor.Items.push_back(std::move(item));
            else Log::Warn("a promoted app with an unsafe icon name or package id was left out");
        }
        return descriptor;
    } catch (const std::exception& failure) {
        error = failure.what();
        return {};
    }
}

bool Utils::IsSafeIconName(std::string_view name) {
    // Taken as unsigned so that the bytes of non-English letters, which may be negative as plain
    // char, do not count as control characters.
    const auto forbidden = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '/' || c == '\\'; };
    if (name.empty() || name.size() > kMaxNameBytes || name.starts_with('.') || std::ranges::any_of(name, forbidden))
        return false;
    // Lower case makes the tests below ignore case: "Cat.PNG" passes, while "Audio" is refused
    // like "audio". A name without an extension passes unless it is one of those folders.
    const std::filesystem::path file = ToLower(name), extension = file.extension();
    if (!extension.empty() && extension != ".png" && extension != ".jpg" && extension != ".jpeg") return false;
    return std::ranges::count(kOurFolders, file.native()) == 0;
}

std::string Utils::IconPath(std::string_view fileName) { return Files::PathOf(fmt::format("Icons/{}", fileName)); }

std::string Utils::DescriptorCache::Path() const { return Files::PathOf(file); }

std::optional<MoreAppsDescriptor> Utils::DescriptorCache::Read() const {
    const std::optional<std::string> text = ReadFile(Path());
    if (!text) return {};
    std::string error;
    auto descriptor = MoreAppsDescriptor::Parse(*text, error);
    if (!descriptor) Log::Warn("{} is damaged and will be fetched again: {}", file, error);
    return descriptor;
}

void Utils::DescriptorCache::Write(std::string_view text) const {
    // The day is stored only after a successful write, so it always belongs to the file that is
    // really there.
    if (Files::Write(Path(), text)) Prefs::SetInt(dayKey, Calendar::Now().dayOfYear);
}

bool Utils::DescriptorCache::IsFromAnEarlierDay() const {
    const int today = Calendar::Now().dayOfYear;
    // Without a stored day the default is today, which does not count as earlier.
    return Prefs::GetInt(dayKey, today) < today;
}

Routine Utils::DownloadDescriptor(std::string address, Http::Response& response) {
    return Http::Send({.address = std::move(address), .maxBytes = kMaxDescriptorBytes}, response);
}

Routine Utils::ReadPicture(std::string path, TexturePtr& picture) {
    picture = nullptr;
    const Decoding read = [path] { return DecodePicture(ReadFile(path).value_or("")); };
    if (Files::Exists(path)) co_await InBackground(read, picture);
}

// The strings are taken by value because the path is still needed after the download, when a
// caller's temporary could be gone.
Routine Utils::DownloadPicture(std::string icon, std::string path, TexturePtr& picture) {
    picture = nullptr;
    const Http::Request request{.address = PictureAddress(icon), .maxBytes = kMaxPictureBytes};
    Http::Response response;
    co_await Http::Send(request, response);
    if (!response.Ok()) co_return Log::Warn("{}", response.error);
    // The job owns copies of the path and the bytes, so it does not depend on this routine while
    // it runs.
    const Decoding keep = [path, bytes = std::move(response.body)]() -> std::optional<Bitmap> {
        const std::optional<Bitmap> decoded = DecodePicture(bytes);
        if (!decoded) return {};
        Bitmap flat = OnWhite(*decoded);
        // A picture that cannot be cached counts as failed. On success the flattened bitmap itself
        // is returned, so the new file need not be decoded again.
        if (!Files::Write(path, flat.EncodeJpeg(92))) return {};
        return flat;
    };
    co_await InBackground(keep, picture);
}

} // namespace chirpo
