#include "platform/files.h"
#include "tests/support/play.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace chirpo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Store : public testing::Test {
protected:
    /// What the disk holds, as a kill at this moment would leave it.
    int CoinsAfterAKill() {
        for (std::string file : {"prefs.db", "prefs.db-wal"})
            EXPECT_TRUE(Files::Write(Files::PathOf("copy/" + file), ReadFile(Files::PathOf(file)).value()));
        Prefs::Close();
        Prefs::Open(Files::PathOf("copy/prefs.db"));
        return Prefs::GetInt("Coins");
    }

    Driver app{{.wire = [](Node&) {}}};
};

TEST_F(Store, KeepsKindsAndCaseAcrossLaunches) {
    Prefs::SetInt("a", -7);
    Prefs::SetFloat("A", 2);
    Prefs::SetString("text", "12");
    app.Relaunch();
    EXPECT_EQ(Prefs::GetInt("a"), -7);
    EXPECT_EQ(Prefs::GetFloat("A"), 2);
    EXPECT_EQ(Prefs::GetInt("A", 5), 5);
    EXPECT_EQ(Prefs::GetInt("text", 5), 5);
}

TEST_F(Store, HoldsWholeFramesOnly) {
    Prefs::SetInt("Coins", 1);
    app.Step();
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
    const bool written = Files::Write(Files::PathOf("photo"), "x");
    setrlimit(RLIMIT_FSIZE, &room);
    EXPECT_FALSE(written);
    app.Wait(2);
    EXPECT_EQ(CoinsAfterAKill(), 3);
}

TEST_F(Store, ADamagedOneIsMovedAside) {
    const std::string rubbish(4096, 'x'), path = Files::PathOf("prefs.db");
    Prefs::Close();
    ASSERT_TRUE(Files::Write(path, rubbish));
    Prefs::Open(path);
    EXPECT_EQ(ReadFile(path + ".damaged"), rubbish);
    Prefs::SetInt("Coins", 4);
    app.Relaunch();
    EXPECT_EQ(Prefs::GetInt("Coins"), 4);
}

TEST_F(Store, BadInputGetsOneClearLine) {
    const std::string settings = Files::PathOf("config.toml"), folder = Files::DataFolder();
    ASSERT_TRUE(Files::Write(settings, "[services]\nchat = oops\n"));
    const std::pair<PlatformDef, const char*> cases[] = {{{.pet = "Dragon"}, "no pet \"Dragon\""},
                                                         {{.configFile = settings}, "config.toml, line 2"},
                                                         {{.dataDir = settings + "/below"}, "cannot write to"},
                                                         {{.dataDir = folder}, "another copy"}};
    for (const auto& bad : cases)
        EXPECT_THAT([&] { Platform second(bad.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
}

} // namespace
} // namespace chirpo
