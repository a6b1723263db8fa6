/*
 * Keeps the app's files under one folder that a single process holds at a time. Open takes the
 * lock and records the folder, on which PathOf and the cache functions build, so it has to come
 * first. Write goes through a draft beside the target, so a reader finds either the old file or
 * the new one.
 */
#include "platform/files.h"

#include "engine/base/log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace chirpo {
namespace {

std::string folder;
int lock = -1;

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take only part of the bytes, so the loop goes on with the rest. An interrupted
        // call counts as zero bytes and is tried again.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

} // namespace

void Files::Open(const std::string& dataFolder) {
    std::error_code error;
    fs::create_directories(dataFolder, error);
    if (error || access(dataFolder.c_str(), W_OK) != 0 ||
        (lock = open(dataFolder.c_str(), O_DIRECTORY | O_CLOEXEC)) < 0)
        throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", dataFolder,
                                             error ? error.message() : std::strerror(errno)));
    // The lock belongs to the open descriptor, which is why that stays open until Close. LOCK_NB
    // makes a second copy fail at once instead of waiting.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        Close();
        throw std::runtime_error(fmt::format("another copy of Chirpo is using {}", dataFolder));
    }
    // Made absolute so that a later change of working directory does not move the paths.
    folder = fs::absolute(dataFolder);
}

void Files::Close() {
    // The exchange leaves -1 behind, so closing twice does not close a descriptor that has since
    // been reused.
    if (lock >= 0) close(std::exchange(lock, -1));
}

const std::string& Files::DataFolder() { return folder; }

std::string Files::PathOf(std::string_view name) {
    return fmt::format("{}{}{}", folder, name.starts_with('/') ? "" : "/", name);
}

bool Files::Write(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    // mkostemp replaces the X's with a unique ending. The draft lies in the target's own folder
    // because rename cannot cross file systems, and fsync comes first so the new name does not
    // point at unwritten data after a crash.
    std::string draft = path + ".XXXXXX";
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    const bool written =
        file >= 0 && WriteAll(file, bytes) && fsync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0;
    if (!written) Log::Warn("cannot write {}: {}", path, std::strerror(errno));
    if (file >= 0) close(file);
    if (file >= 0 && !written) Delete(draft);
    return written;
}

bool Files::Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

void Files::Delete(const std::string& path) { unlink(path.c_str()); }

std::string Files::CacheFolder() { return PathOf("cache"); }

void Files::EmptyCache() {
    const fs::path cache = CacheFolder();
    std::error_code error;
    // A cache that is itself a link would lead out of the data folder.
    if (fs::is_symlink(fs::symlink_status(cache, error)) || !fs::is_directory(fs::symlink_status(cache, error))) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(cache, error)) {
        std::error_code failed;
        fs::remove_all(entry.path(), failed); // removes a link itself, not what it points at
        if (failed) Log::Warn("could not empty the cache: {}", failed.message());
    }
}

} // namespace chirpo
