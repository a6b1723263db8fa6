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

struct Store {
    sqlite3* db = nullptr;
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

/// SQLite's result code.
int Load(const std::string& path) {
    if (sqlite3_open(path.c_str(), &store.db) != SQLITE_OK ||
        !Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                 "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)"))
        return sqlite3_errcode(store.db);
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    if (!rows) return SQLITE_CORRUPT;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW)
        if (auto value = ValueAt(rows.get(), 1)) store.values[TextAt(rows.get(), 0)] = std::move(*value);
    if (result != SQLITE_DONE) return result;
    const Statement check = Prepare("PRAGMA quick_check");
    return sqlite3_step(check.get()) == SQLITE_ROW && TextAt(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

void MoveAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", path, n);
    std::filesystem::rename(path, aside);
    std::error_code absent;
    for (const char* companion : {"-wal", "-shm"}) std::filesystem::rename(path + companion, aside + companion, absent);
    Log::Warn("the saved game was damaged; it is kept as {} and a new one begins", aside);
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
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        Close();
        MoveAside(path);
        result = Load(path);
    }
    if (result == SQLITE_OK) return;
    Close();
    throw std::runtime_error(fmt::format("cannot open the saved game {}: {}", path, sqlite3_errstr(result)));
}

void Prefs::Commit() {
    if (store.changed.empty() || !store.db) return;
    if (store.failedCommits > 0 && store.failedCommits++ % kCommitsBetweenRetries != 0) return;
    if (Execute("BEGIN") && std::ranges::all_of(store.changed, Save) && Execute("COMMIT")) {
        if (std::exchange(store.failedCommits, 0) > 0) Log::Info("saving works again");
        store.changed.clear();
        return;
    }
    if (store.failedCommits == 0) Log::Warn("cannot save the game, and will keep trying: {}", sqlite3_errmsg(store.db));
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
