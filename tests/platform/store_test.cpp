/*
 * Puts the preferences store through relaunches, kills, full disks, damaged files and foreign
 * schemas, and checks the errors of a badly configured Platform. The fixture keeps one app running
 * while tests close and reopen the static Prefs beneath it. Saving follows the app's frames, so a
 * value is expected on disk only after a step, a wait or a relaunch.
 */
#include "platform/files.h"
#include "tests/support/play.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace chirpo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Store : public testing::Test {
protected:
    /// What the disk holds, as a kill at this moment would leave it.
    int CoinsAfterAKill() {
        // The database and its write-ahead log are copied together, because a committed change can
        // still be in the log alone. The copy is taken while Prefs is open: closing first could
        // save a pending value, which a kill would not do. Prefs is left open on the copy
        // afterwards.
        for (std::string file : {"prefs.db", "prefs.db-wal"})
            EXPECT_TRUE(Files::Write(Files::PathOf("copy/" + file), ReadFile(Files::PathOf(file)).value()));
        Prefs::Close();
        Prefs::Open(Files::PathOf("copy/prefs.db"));
        return Prefs::GetInt("Coins");
    }

    /// Leaves a store that something else wrote with `sql`, and no save of ours.
    std::string Written(const std::string& sql) {
        Prefs::Close();
        // An old log left beside a new database could be taken for its own. The damaged copies go
        // too, so that a later check cannot be met by a file from an earlier round.
        for (const char* file : {"", "-wal", "-shm", ".damaged", ".damaged-wal", ".damaged-shm"})
            std::filesystem::remove(path + file);
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        // Closed before the file is read back, so the returned bytes are the finished database
        // that Prefs::Open will find.
        sqlite3_close(db);
        return ReadFile(path).value();
    }

    /// The disk fills, or has room again.
    static void Full(bool full) {
        // Static, so that Full(false) can restore the limit that Full(true) saved; the calls must
        // come in that order.
        static rlimit room{};
        if (full) getrlimit(RLIMIT_FSIZE, &room);
        // A write past the size limit raises SIGXFSZ, which ends the process by default. Ignored,
        // it lets the write fail with an error instead.
        std::signal(SIGXFSZ, full ? SIG_IGN : SIG_DFL);
        // Only the soft limit drops to 0. An unprivileged process could not raise the hard limit
        // again.
        const rlimit none{0, room.rlim_max};
        setrlimit(RLIMIT_FSIZE, full ? &none : &room);
    }

    Driver app{{.wire = [](Node&) {}}};
    // Declared after app, since members are built in order and the path is asked for once the
    // driver is running.
    const std::string path = Files::PathOf("prefs.db");
};

TEST_F(Store, KeepsKindsAndCaseAcrossLaunches) {
    Prefs::SetInt("a", -7);
    Prefs::SetFloat("A", 2);
    Prefs::SetString("text", "12");
    app.Relaunch();
    EXPECT_EQ(Prefs::GetInt("a"), -7);
    EXPECT_EQ(Prefs::GetFloat("A"), 2);
    // A value of another kind yields the fallback: "A" holds the float 2 and "text" holds "12",
    // yet both read as 5.
    EXPECT_EQ(Prefs::GetInt("A", 5), 5);
    EXPECT_EQ(Prefs::GetInt("text", 5), 5);
}

TEST_F(Store, HoldsWholeFramesOnly) {
    Prefs::SetInt("Coins", 1);
    app.Step();
    // No frame ends between this set and the copy, so the disk must still hold the 1 saved by the
    // step before.
    Prefs::SetInt("Coins", 2);
    EXPECT_EQ(CoinsAfterAKill(), 1);
}

TEST_F(Store, SavesAgainWhenTheDiskHasRoom) {
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    const rlimit full{0, room.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("Coins", 3);
    app.Wait(2);
    // Shows that the limit really bites; without it the last check could pass with the disk never
    // having been full.
    const bool written = Files::Write(Files::PathOf("photo"), "x");
    setrlimit(RLIMIT_FSIZE, &room);
    EXPECT_FALSE(written);
    // Nothing is set again here, so the 3 can reach the disk only by a retry of the earlier save.
    app.Wait(2);
    EXPECT_EQ(CoinsAfterAKill(), 3);
}

TEST_F(Store, AFullDiskAtLaunchHoldsSavingBackUntilThereIsRoom) {
    for (const bool fresh : {false, true}) {
        Prefs::SetInt("Coins", 5);
        app.Relaunch();
        Prefs::Close();
        if (fresh) std::filesystem::remove(path);
        Full(true);
        EXPECT_NO_THROW(Prefs::Open(path)) << (fresh ? "a first launch" : "a later one");
        // Opening on a full disk must still read what is there: 5 from the last launch, or 0 when
        // the file was removed.
        EXPECT_EQ(Prefs::GetInt("Coins"), fresh ? 0 : 5);
        Prefs::SetInt("Coins", 6);
        app.Wait(2);
        Full(false);
        app.Wait(2);
        EXPECT_EQ(CoinsAfterAKill(), 6) << (fresh ? "a first launch" : "a later one");
    }
}

TEST_F(Store, ADamagedOneIsMovedAsideJustAsItWasFound) {
    const std::string rubbish(4096, 'x');
    std::string rows = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);";
    // The 200 values of 100 characters take over 20,000 bytes, so the block overwritten below,
    // bytes 12288 to 16383, lies inside the file. The header at its start stays intact, unlike in
    // the file that is rubbish throughout.
    for (int i = 0; i < 200; ++i) rows += fmt::format("INSERT INTO prefs VALUES('key {}', '{:0>100}');", i, i);
    std::string spoilt = Written(rows);
    spoilt.replace(3 * 4096, 4096, rubbish);
    for (const std::string& damaged : {rubbish, spoilt}) {
        Prefs::Close();
        std::filesystem::remove(path + ".damaged");
        ASSERT_TRUE(Files::Write(path, damaged));
        Prefs::Open(path);
        // Compared inside EXPECT_TRUE so that a failure does not print thousands of bytes.
        EXPECT_TRUE(ReadFile(path + ".damaged") == damaged) << "the very bytes are kept";
        Prefs::SetInt("Coins", 4);
        app.Relaunch();
        EXPECT_EQ(Prefs::GetInt("Coins"), 4);
    }
}

TEST_F(Store, OneWrittenBySomethingElseIsMovedAsideAndANewOneSaves) {
    // Each shape offers something called prefs that cannot be relied on to take ordinary saves: an
    // integer key, a view, a check that refuses 9, a trigger that aborts inserts, a required extra
    // column, values that must be unique, or a key held twice.
    for (const char* shape : {
             "CREATE TABLE prefs(key INTEGER PRIMARY KEY, value)",
             "CREATE VIEW prefs AS SELECT 'Coins' AS key, 1 AS value",
             "CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK(value < 0))",
             "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
             "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END",
             "CREATE TABLE prefs(key TEXT PRIMARY KEY, value, extra NOT NULL)",
             "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); CREATE UNIQUE INDEX once ON prefs(value)",
             "CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('Coins', 1), ('Coins', 2)",
         }) {
        const std::string before = Written(shape);
        Prefs::Open(path);
        EXPECT_TRUE(ReadFile(path + ".damaged") == before) << shape;
        Prefs::SetInt("Coins", 9);
        Prefs::SetInt("Other", 1);
        app.Relaunch();
        EXPECT_EQ(Prefs::GetInt("Coins"), 9) << shape;
        EXPECT_EQ(Prefs::GetInt("Other"), 1) << shape;
    }
}

TEST_F(Store, BadInputGetsOneClearLine) {
    // The fixture's app still holds this folder, which is why a second Platform on it reports
    // another copy.
    const std::string settings = Files::PathOf("config.toml"), folder = Files::DataFolder();
    ASSERT_TRUE(Files::Write(settings, "[services]\nchat = oops\n"));
    // The third case asks for a folder beneath a regular file, which cannot be created.
    const std::pair<PlatformDef, const char*> cases[] = {{{.pet = "Dragon"}, "no pet \"Dragon\""},
                                                         {{.configFile = settings}, "config.toml, line 2"},
                                                         {{.dataDir = settings + "/below"}, "cannot write to"},
                                                         {{.dataDir = folder}, "another copy"}};
    for (const auto& bad : cases)
        EXPECT_THAT([&] { Platform second(bad.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
}

} // namespace
} // namespace chirpo
