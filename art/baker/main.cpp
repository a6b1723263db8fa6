// chirpo-bake SOURCE ASSETS: cooks every recipe that has changed, copies data/, and removes what is no longer made.
// With CHIRPO_BAKE_CACHE set to a folder, checkouts share what they have cooked, as they share objects through ccache.

#include "art/baker/book.h"
#include "engine/base/assets.h"
#include "engine/base/text.h"

#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

namespace fs = std::filesystem;
using namespace chirpo;
using art::Book;

namespace {

// Writes a draft in the same folder and renames it over the target, so readers see either the old
// file or the whole new one. The thread's id keeps the drafts of parallel writers apart.
void Replace(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    const std::string draft = fmt::format("{}.{}", path.string(), gettid());
    // Without the flush, a failed write could go unnoticed until after this check.
    if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + draft);
    fs::rename(draft, path);
}

// Bakes a book into the assets folder. One thread works out which entries are stale and tidies the
// folder; only then do several threads cook.
class Oven {
public:
    Oven(fs::path source, fs::path assets) : source_(std::move(source)), assets_(std::move(assets)) {
        if (const char* cache = std::getenv("CHIRPO_BAKE_CACHE")) cache_ = cache;
    }

    bool Bake(const Book& book) {
        std::vector<std::pair<const Book::Entry*, std::string>> stale;
        for (const Book::Entry& entry : book.Entries()) {
            // The file name is part of the hash because entries from one source share a
            // fingerprint, and the stamp also names the result in the shared cache.
            const std::string stamp =
                fmt::format("{:016x}", std::hash<std::string>()(entry.file + FingerprintOf(entry.source)));
            // Keep stands on the left of the "or" so that it runs for fresh entries too;
            // RemoveLeftovers would otherwise delete them.
            if (ReadFile(Keep(StampPath(entry))) != stamp || !fs::exists(assets_ / entry.file))
                stale.emplace_back(&entry, stamp);
        }
        CopyData();
        // Must follow the loop and CopyData, which between them fill kept_ with all that may stay.
        RemoveLeftovers();

        std::atomic<size_t> next = 0;
        const auto work = [&] {
            // Each thread takes the next number from the shared counter, so no entry is cooked
            // twice and quick threads take more.
            for (size_t i = next++; i < stale.size(); i = next++) Cook(*stale[i].first, stale[i].second, stale.size());
        };
        std::vector<std::jthread> cooks;
        for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency(), 1u); ++i) cooks.emplace_back(work);
        // Destroying the threads waits for them to finish, so failed_ can be read below without
        // the lock.
        cooks.clear();
        if (!stale.empty())
            fmt::print("{}Baked {} of {} assets\n", isatty(STDOUT_FILENO) ? "\r\033[K" : "", stale.size() - failed_,
                       book.Entries().size());
        return failed_ == 0;
    }

private:
    fs::path StampPath(const Book::Entry& entry) const { return assets_ / ".stamps" / entry.file; }
    // The reference stays valid as more paths are added, because a set does not move its elements.
    const fs::path& Keep(const fs::path& path) { return *kept_.insert(path).first; }

    /// Adds a file, the art files that it includes, and the sources beside those headers.
    void Gather(const std::string& file, std::map<std::string, std::string>& texts) const {
        // A file already gathered ends the recursion, so headers may include each other. One that
        // cannot be read, such as the source of a header that has none, is skipped.
        const std::optional<std::string> text = texts.contains(file) ? std::nullopt : ReadFile(source_ / file);
        if (!text) return;
        texts[file] = *text;
        Gather(fs::path(file).replace_extension(".cpp"), texts);
        for (const std::string& line : Split(*text, '\n'))
            if (line.starts_with("#include \"art/")) Gather(Split(line, '"')[1], texts);
    }

    const std::string& FingerprintOf(const std::string& file) {
        std::string& fingerprint = fingerprints_[file];
        if (!fingerprint.empty()) return fingerprint;
        // The map sorts by file name, so the hashes join in the same order whichever include was
        // met first.
        std::map<std::string, std::string> texts;
        Gather(file, texts);
        for (const auto& [name, text] : texts) fingerprint += std::to_string(std::hash<std::string>()(text));
        return fingerprint;
    }

    void Cook(const Book::Entry& entry, const std::string& stamp, size_t total) {
        std::string failure;
        try {
            // A cached result under the same stamp saves running the recipe.
            std::optional<std::string> bytes = cache_.empty() ? std::nullopt : ReadFile(cache_ / stamp);
            if (!bytes) {
                bytes = entry.cook();
                if (!cache_.empty()) Replace(cache_ / stamp, *bytes);
            }
            Replace(assets_ / entry.file, *bytes);
            // The stamp goes last: if the bake stops before it, the old stamp no longer matches
            // and the entry is cooked again next time.
            Replace(StampPath(entry), stamp);
        } catch (const std::exception& fault) {
            // An exception that left the thread would end the program, so it is kept as text and
            // the other entries still cook.
            failure = fault.what();
        }
        // Guards the two counters as well as the output.
        std::lock_guard lock(printing_);
        failed_ += !failure.empty();
        if (!failure.empty()) fmt::print(stderr, "{}: error: {}: {}\n", entry.source, entry.file, failure);
        ++done_;
        if (isatty(STDOUT_FILENO)) fmt::print("\r\033[KBaking [{}/{}] {}", done_, total, entry.file);
        else if (done_ % 100 == 0) fmt::print("Baking [{}/{}]\n", done_, total);
        std::fflush(stdout);
    }

    void CopyData() {
        for (const auto& file : fs::recursive_directory_iterator(source_ / "data")) {
            if (!file.is_regular_file()) continue;
            const fs::path& copy = Keep(assets_ / fs::relative(file, source_));
            // Files with equal bytes are left untouched, so their modification times stay.
            if (const auto bytes = ReadFile(file.path()); bytes != ReadFile(copy)) Replace(copy, bytes.value());
        }
    }

    /// Only what was baked here before is ever removed.
    void RemoveLeftovers() const {
        // With an error code, a folder that does not exist yet counts as empty instead of
        // throwing.
        std::error_code absent;
        std::vector<fs::path> leftovers;
        for (const char* folder : {".stamps", "data"})
            for (const auto& file : fs::recursive_directory_iterator(assets_ / folder, absent))
                if (file.is_regular_file() && !kept_.contains(file)) leftovers.push_back(file);
        // Removal waits until the walk is over, so that the folders do not change under the
        // iterator.
        for (const fs::path& file : leftovers) {
            // A stamp's path mirrors its asset's: ".stamps/food/apple.glb" gives "food/apple.glb",
            // which is removed before the stamp that records it. A file under data/ gives a path
            // starting with "..", and only the file itself goes.
            const fs::path stamped = file.lexically_relative(assets_ / ".stamps");
            if (*stamped.begin() != "..") fs::remove(assets_ / stamped);
            fs::remove(file);
        }
    }

    // An empty cache_ means that nothing is shared.
    fs::path source_, assets_, cache_;
    std::map<std::string, std::string> fingerprints_;
    std::set<fs::path> kept_;
    std::mutex printing_;
    size_t done_ = 0, failed_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::runtime_error("usage: chirpo-bake SOURCE ASSETS");
        Book book;
        art::Recipes::AddAllTo(book);
        // One failed recipe makes the exit status 1, though the others have been baked.
        return Oven(argv[1], argv[2]).Bake(book) ? 0 : 1;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "chirpo-bake: {}\n", fault.what());
        return 1;
    }
}
