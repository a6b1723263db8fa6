#include "platform/stand_ins.h"
#include "tests/support/play.h"

#include <nlohmann/json.hpp>

namespace chirpo {
namespace {

TEST(StandInEncyclopedia, FindsAnArticleByItsTitleInOtherCapitalsOrItsPlural) {
    Driver app;
    struct Case {
        const char *title, *lang;
        std::optional<std::string_view> starts;
    };
    // "apples" is found under Apple, but "s" alone is a 404, as is a known title in the language
    // "xx".
    for (const Case& c :
         {Case{"Apple", "en", "An apple"}, Case{"apple", "en", "An apple"}, Case{"ice%20cream", "en", "Ice cream"},
          Case{"apples", "en", "An apple"}, Case{"Maracas", "en", std::nullopt}, Case{"zorbs", "en", std::nullopt},
          Case{"s", "en", std::nullopt}, Case{"Apple", "xx", std::nullopt}}) {
        SCOPED_TRACE(c.title);
        const Http::Response answer = StandIns::Encyclopedia(
            {.address = std::string("encyclopedia?title=") + c.title + "&lang=" + c.lang + "&paragraphs=1"});
        // This must come before the 404 branch: the row has no opening text to compare, yet its
        // article exists.
        if (std::string_view(c.title) == "Maracas") {
            EXPECT_EQ(answer.status, 200) << "a title that ends in s is its own";
            continue;
        }
        if (!c.starts) {
            EXPECT_EQ(answer.status, 404);
            continue;
        }
        // An assertion, because a body that came with another status should not reach the parser.
        ASSERT_EQ(answer.status, 200);
        const auto article = nlohmann::json::parse(answer.body);
        EXPECT_TRUE(article["paragraphs"][0].get<std::string>().starts_with(*c.starts));
    }
}

} // namespace
} // namespace chirpo
