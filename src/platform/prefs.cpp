#include "platform/prefs.h"

#include "engine/base/log.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace chirpo {
namespace {

constexpr int kCommitsBetweenRetries = 60;
/// The one table, as this file makes it, and as SQLite keeps its text.
constexpr const char* kMakeTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";
constexpr std::string_view kTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";
/// What `Load` answers for a sound file whose "prefs" is not our table: it would take the values and refuse every
/// change.
constexpr int kOtherShape = SQLITE_FORMAT;

struct Store {
    sqlite3* db = nullptr;
    /// In the write-ahead log, with its table: false while a full disk holds that back.
    bool ready = false;
    std::map<std::string, Prefs::Value> values;
    std::set<std::string> changed;
    int failedCommits = 0;
} store;

std::function<void(const std::string&, Prefs::Kind)> readWatcher;

void Watch(const std::string& key, Prefs::Kind kind) {
    if (readWatcher) readWatcher(key, kind);
}

std::optional<Prefs::Value> Held(const std::string& key) {
    const auto found = store.values.find(key);
    return found == store.values.end() ? std::nullopt : std::optional(found->second);
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(store.db, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

bool Execute(const char* sql) { return sqlite3_exec(store.db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

std::optional<Prefs::Value> ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), INT_MIN, INT_MAX));
    case SQLITE_FLOAT: return static_cast<float>(std::clamp(sqlite3_column_double(row, column), -3e38, 3e38));
    case SQLITE_TEXT: return TextAt(row, column);
    default: return std::nullopt;
    }
}

int LastFailure() { return sqlite3_errcode(store.db); }

/// Whether the file holds our table, nothing named "prefs" yet, or something else under that name (a view, another
/// table, or ours with triggers or indexes of its own); SQLite's result code if it cannot tell.
int CheckShape(bool& empty) {
    const Statement objects =
        Prepare("SELECT type, name, sql FROM sqlite_schema WHERE lower(tbl_name) = 'prefs' OR lower(name) = 'prefs'");
    if (!objects) return LastFailure();
    int tables = 0, others = 0, result = SQLITE_ROW;
    while ((result = sqlite3_step(objects.get())) == SQLITE_ROW) {
        const std::string type = TextAt(objects.get(), 0), name = TextAt(objects.get(), 1);
        if (type == "table" && name == "prefs" && TextAt(objects.get(), 2) == kTable) ++tables;
        else if (type != "index" || name != "sqlite_autoindex_prefs_1") ++others;
    }
    if (result != SQLITE_DONE) return result;
    empty = tables == 0 && others == 0;
    return empty || (tables == 1 && others == 0) ? SQLITE_OK : kOtherShape;
}

/// Looks at the file before anything is written to it, so that a damaged one is kept as it was found.
int Check(bool& empty) {
    const Statement check = Prepare("PRAGMA quick_check");
    if (!check) return LastFailure();
    const int result = sqlite3_step(check.get());
    if (result != SQLITE_ROW) return result == SQLITE_DONE ? SQLITE_CORRUPT : LastFailure();
    return TextAt(check.get(), 0) == "ok" ? CheckShape(empty) : SQLITE_CORRUPT;
}

/// Switches to the write-ahead log and makes the table, which a full disk refuses.
bool Ready() {
    if (store.ready) return true;
    const Statement mode = Prepare("PRAGMA journal_mode = WAL");
    store.ready = mode && sqlite3_step(mode.get()) == SQLITE_ROW && TextAt(mode.get(), 0) == "wal" &&
                  Execute("PRAGMA synchronous = NORMAL") && Execute(kMakeTable);
    return store.ready;
}

void HoldBackSaving(const char* why) {
    Log::Warn("cannot save the game, and will keep trying: {}", why);
    store.failedCommits = 1;
}

/// SQLite's result code, or `kOtherShape`.
int Load(const std::string& path) {
    if (sqlite3_open(path.c_str(), &store.db) != SQLITE_OK) return LastFailure();
    // The app has its data folder to itself, so the log's index can live in memory, with no file of its own to make:
    // that keeps a save readable on a full disk.
    if (!Execute("PRAGMA locking_mode = EXCLUSIVE")) return LastFailure();
    bool empty = true;
    if (const int checked = Check(empty); checked != SQLITE_OK) return checked;
    if (!empty) {
        const Statement rows = Prepare("SELECT key, value FROM prefs");
        if (!rows) return LastFailure();
        int result = SQLITE_ROW;
        while ((result = sqlite3_step(rows.get())) == SQLITE_ROW)
            if (auto value = ValueAt(rows.get(), 1)) store.values[TextAt(rows.get(), 0)] = std::move(*value);
        if (result != SQLITE_DONE) return result;
    }
    if (Ready()) return SQLITE_OK;
    const int failure = LastFailure();
    if (failure != SQLITE_OK && failure != SQLITE_FULL && failure != SQLITE_IOERR) return failure;
    // A full disk: play goes on from what was read, and the first commit that finds room saves.
    HoldBackSaving(failure == SQLITE_OK ? "the disk is full" : sqlite3_errstr(failure));
    return SQLITE_OK;
}

/// Closes the store without folding its log into it, so that a damaged file stays as it was.
void Discard() {
    sqlite3_db_config(store.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(store.db);
    store = {};
}

void MoveAside(const std::string& path, int why) {
    std::string aside = path + ".damaged";
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", path, n);
    std::filesystem::rename(path, aside);
    std::error_code absent;
    for (const char* companion : {"-wal", "-shm"}) std::filesystem::rename(path + companion, aside + companion, absent);
    Log::Warn("the saved game {}; it is kept as {} and a new one begins",
              why == kOtherShape ? "was written by something else and cannot be saved to" : "was damaged", aside);
}

bool Save(const std::string& key) {
    const std::optional<Prefs::Value> value = Held(key);
    const Statement statement =
        Prepare(value ? "REPLACE INTO prefs VALUES(?1, ?2)" : "DELETE FROM prefs WHERE key = ?1");
    if (!statement) return false;
    const auto bindText = [&](int index, const std::string& text) {
        sqlite3_bind_text(statement.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    };
    bindText(1, key);
    if (const auto* whole = value ? std::get_if<int>(&*value) : nullptr) sqlite3_bind_int(statement.get(), 2, *whole);
    if (const auto* real = value ? std::get_if<float>(&*value) : nullptr)
        sqlite3_bind_double(statement.get(), 2, *real);
    if (const auto* text = value ? std::get_if<std::string>(&*value) : nullptr) bindText(2, *text);
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

template <class T> T GetOr(const std::string& key, const T& otherwise) {
    const auto found = store.values.find(key);
    const T* value = found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : otherwise;
}

void Set(const std::string& key, Prefs::Value value) {
    if (Held(key) == value) return;
    store.values[key] = std::move(value);
    store.changed.insert(key);
}

} // namespace

int Prefs::GetInt(const std::string& key, int otherwise) {
    Watch(key, Kind::Int);
    return GetOr(key, otherwise);
}

float Prefs::GetFloat(const std::string& key, float otherwise) {
    Watch(key, Kind::Float);
    return GetOr(key, otherwise);
}

std::string Prefs::GetString(const std::string& key, const std::string& otherwise) {
    Watch(key, Kind::Text);
    return GetOr(key, otherwise);
}

void Prefs::SetInt(const std::string& key, int value) { Set(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void Prefs::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
bool Prefs::Has(const std::string& key) {
    Watch(key, Kind::Any);
    return store.values.contains(key);
}

void Prefs::Delete(const std::string& key) {
    if (store.values.erase(key)) store.changed.insert(key);
}

std::optional<Prefs::Value> Prefs::Get(const std::string& key) {
    Watch(key, Kind::Any);
    return Held(key);
}

std::vector<std::string> Prefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : store.values) keys.push_back(key);
    return keys;
}

void Prefs::WatchReads(std::function<void(const std::string& key, Kind kind)> watcher) {
    readWatcher = std::move(watcher);
}

void Prefs::Open(const std::string& path) {
    int result = Load(path);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == kOtherShape) {
        Discard();
        MoveAside(path, result);
        result = Load(path);
    }
    if (result == SQLITE_OK) return;
    Discard();
    throw std::runtime_error(fmt::format("cannot open the saved game {}: {}", path, sqlite3_errstr(result)));
}

void Prefs::Commit() {
    if (store.changed.empty() || !store.db) return;
    if (store.failedCommits > 0 && store.failedCommits++ % kCommitsBetweenRetries != 0) return;
    if (Ready() && Execute("BEGIN") && std::ranges::all_of(store.changed, Save) && Execute("COMMIT")) {
        if (std::exchange(store.failedCommits, 0) > 0) Log::Info("saving works again");
        store.changed.clear();
        return;
    }
    if (store.failedCommits == 0) HoldBackSaving(sqlite3_errmsg(store.db));
    store.failedCommits = 1;
    Execute("ROLLBACK");
}

void Prefs::Close() {
    store.failedCommits = 0;
    Commit();
    sqlite3_close(store.db);
    store = {};
}

} // namespace chirpo
