/*
 * Checks the translation client against a loopback server: how a request is signed and encoded,
 * how the reply's pieces are joined, and that each request is answered once with its own id, even
 * on failure or without a server. Translating writes the settings, starts the app and collects
 * what the delegate raises.
 */
#include "chat/baidu_translate_utile.h"

#include "platform/digest.h"
#include "tests/chat/chat_fixture.h"

#include <fstream>

namespace chirpo {
namespace {

struct Answer {
    std::string text, id;
    bool isAnswer;
    bool operator==(const Answer&) const = default;
};

struct Translating {
    explicit Translating(bool online = true)
        : app({.configFile = online ? Config() : "",
               .wire = [](Node& scene) { scene.AddChild("Translate").Add<BaiduTranslateUtile>(); }}) {
        Client().TranslateDeleget.Add([this](const std::string& text, const std::string& id, bool isAnswer) {
            answers.push_back({text, id, isAnswer});
        });
    }

    std::string Config() {
        const std::string path = server.Settings({{"translation", "/api/trans/vip/translate"}});
        // Opened for appending, since a plain open would wipe the addresses Settings has just
        // written. It runs inside app's initialiser, so server must stay declared before app.
        std::ofstream(path, std::ios::app) << "translation_app_id = \"20230001\"\ntranslation_key = \"k3y\"\n";
        return path;
    }

    BaiduTranslateUtile& Client() { return *Scenes::Root().GetInChildren<BaiduTranslateUtile>(); }

    Loopback server;
    Driver app;
    std::vector<Answer> answers;
};

} // namespace

TEST(BaiduTranslateUtile, SignsTheRequestAndJoinsThePieces) {
    Translating translate;
    // The pieces are joined with nothing between them; the space in "Hello. Bye!" belongs to the
    // second piece.
    translate.server.Serve("/api/trans/vip/translate",
                           {R"({"from": "fra", "to": "en", "trans_result": [{"dst": "Hello."}, {"dst": " Bye!"}]})"});
    translate.Client().Translate("bonjour mon ami", "fra", "en", false, "test-utteranceId");
    translate.app.Wait(1.9f);
    EXPECT_EQ(translate.server.Requests().size(), 0u) << "it waits two seconds first";
    ASSERT_TRUE(translate.app.Until([&] { return !translate.answers.empty(); }, 10));
    EXPECT_EQ(translate.answers, (std::vector<Answer>{{"Hello. Bye!", "test-utteranceId", false}}));

    // The salt is read back from the client, because the signature matches only with the one used
    // in the request. The signature covers the plain text, while the address carries it with + for
    // spaces.
    const int salt = translate.Client().salt;
    EXPECT_EQ(BaiduTranslateUtile::Sign("bonjour mon ami", salt),
              Md5("20230001bonjour mon ami" + std::to_string(salt) + "k3y"));
    EXPECT_EQ(translate.server.Requests().back().target,
              "/api/trans/vip/translate?appid=20230001&q=bonjour+mon+ami&from=fra&to=en&salt=" + std::to_string(salt) +
                  "&sign=" + BaiduTranslateUtile::Sign("bonjour mon ami", salt));
}

TEST(BaiduTranslateUtile, EveryRequestAnswersOnceWithItsOwnIdEvenWhenItFails) {
    {
        Translating translate;
        translate.server.Serve("/api/trans/vip/translate", {R"({"error_code": "54001", "error_msg": "Invalid Sign"})"});
        // The second request is made while the first is still waiting, so an id or flag kept in
        // one shared place would show up wrong in the first answer.
        translate.Client().Translate("one", "en", "zh", true, "first");
        translate.Client().Translate("two", "en", "zh", false, "second");
        ASSERT_TRUE(translate.app.Until([&] { return translate.answers.size() == 2; }, 10));
        // Gives a duplicate answer time to arrive.
        translate.app.Wait(1);
        EXPECT_EQ(translate.answers, (std::vector<Answer>{{"", "first", true}, {"", "second", false}}));
    }
    Translating offline(false);
    offline.Client().ButtonClick();
    ASSERT_TRUE(offline.app.Until([&] { return !offline.answers.empty(); }, 10));
    EXPECT_EQ(offline.answers, (std::vector<Answer>{{"", "test-utteranceId", false}}));
}

} // namespace chirpo
