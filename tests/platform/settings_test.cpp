/*
 * Loads small TOML texts from a temporary file and checks one outcome for each: an exception that
 * names the line, a warning on stderr, or silence. A table of cases drives one loop, and a lookup
 * after it reads what the last load left. Load and Get share static state, so the order of the
 * cases matters to that lookup.
 */
#include "platform/settings.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace chirpo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Settings, AnAddressMustBeAWebAddressAndAnUnknownNameIsPointedOut) {
    // The process id in the name keeps two test processes running at once from writing over each
    // other's file.
    const std::string path = std::filesystem::temp_directory_path() / fmt::format("chirpo-{}.toml", getpid());
    struct Case {
        const char* text;
        const char* error;   // on a line of its own, or none
        const char* warning; // or none
    };
    for (const Case& c : {
             Case{"[services]\nchat = 42\n", "line 2: services.chat must be an address", nullptr},
             Case{"[services]\nchat = \"0.0.0.42\"\n", "line 2: services.chat must be an address", nullptr},
             Case{"[services]\n\npictures = \"file:///etc\"\n", "line 3: services.pictures must be", nullptr},
             Case{"[links]\nprivacy = true\n", "line 2: links.privacy must be an address", nullptr},
             Case{"[services]\nchat = [\"http://a\"]\n", "line 2: services.chat must be", nullptr},
             Case{"[services]\nchat_key = [1]\n", "line 2: services.chat_key must be text", nullptr},
             Case{"[services]\nchat = \"HTTPS://example.org/v1\"\nchat_key = 7\n", nullptr, nullptr},
             Case{"[services]\nchat = \"\"\n", nullptr, nullptr},
             Case{"[services]\ncaht = \"http://a\"\n", nullptr, "line 2: there is no setting called \"services.caht\""},
             Case{"[service]\nchat = \"http://a\"\n", nullptr,
                  "line 1: there is no table of settings called \"service\""},
             Case{"chat = \"http://a\"\n", nullptr, "line 1: there is no table of settings called \"chat\""},
         }) {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(path) << c.text;
        testing::internal::CaptureStderr();
        if (c.error) EXPECT_THAT([&] { Settings::Load(path); }, ThrowsMessage<std::runtime_error>(HasSubstr(c.error)));
        else EXPECT_NO_THROW(Settings::Load(path)) << c.text;
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.warning) EXPECT_THAT(said, HasSubstr(path + ", " + c.warning)) << c.text;
        else EXPECT_EQ(said, "") << c.text;
    }
    // The last case puts chat outside any table, so the fallback comes back. It also shows that
    // the address loaded by an earlier case has not lingered.
    EXPECT_EQ(Settings::Get("services.chat", "none"), "none") << "a table that is not ours is left out";
    std::filesystem::remove(path);
    Settings::Load("");
}

} // namespace
} // namespace chirpo
