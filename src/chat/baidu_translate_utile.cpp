/*
 * Builds a signed address for each text, waits a moment, sends the request and raises the joined
 * translation. Translate draws the salt and signs before the coroutine starts, and the coroutine
 * owns its copies of the address, id and flag, so overlapping calls keep their own answers. The
 * account's id and key are static: the constructor fills them for every instance and for Sign.
 */
#include "chat/baidu_translate_utile.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "platform/digest.h"
#include "platform/http.h"
#include "platform/settings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace chirpo {
namespace {

constexpr float kDelay = 2;
constexpr int kSalts = 10000;

/// As a form value: a blank is a plus sign.
std::string FormEncode(const std::string& text) {
    std::string encoded;
    // Encoding byte by byte gives the same result for multi-byte characters, since
    // percent-encoding works on bytes. "a b" becomes "a+b".
    for (const char c : text) encoded += c == ' ' ? "+" : Http::Encode(std::string(1, c));
    return encoded;
}

} // namespace

BaiduTranslateUtile::BaiduTranslateUtile() {
    appId = Settings::Get("services.translation_app_id");
    token = Settings::Secret("services.translation_key", "CHIRPO_TRANSLATION_KEY");
}

std::string BaiduTranslateUtile::Sign(const std::string& text, int salt) {
    return Md5(appId + text + std::to_string(salt) + token);
}

void BaiduTranslateUtile::Translate(const std::string& sub, const std::string& from, const std::string& to,
                                    bool isAnwser, const std::string& id) {
    salt = Random.Int(0, kSalts);
    // The signature covers the text as given while the query carries its encoded form, and both
    // must use the same salt.
    const std::string url =
        fmt::format("{}?appid={}&q={}&from={}&to={}&salt={}&sign={}", Http::AddressOf("translation"), FormEncode(appId),
                    FormEncode(sub), FormEncode(from), FormEncode(to), salt, Sign(sub, salt));
    result = "";
    Run(Request(url, isAnwser, id));
}

void BaiduTranslateUtile::ButtonClick() { Translate("Apple", "en", "zh", false, "test-utteranceId"); }

Routine BaiduTranslateUtile::Request(std::string url, bool isAnwser, std::string id) {
    co_await Wait(kDelay);
    const Http::Request request{.address = url, .seconds = Seconds};
    Http::Response response;
    co_await Http::Send(request, response);
    // Stays empty unless a translation is read; each path still reaches the Raise at the end.
    std::string answer;
    if (!response.Ok()) Log::Warn("translation failed: {}", response.error);
    else {
        Log::Info("translation: {}", response.body);
        nlohmann::json reply = nlohmann::json::parse(response.body, nullptr, false);
        // A text may come back in several pieces, which are joined with nothing between them: "A"
        // and "B" give "AB". Pieces without a string are passed over.
        if (reply.is_object() && reply["trans_result"].is_array())
            for (nlohmann::json& piece : reply["trans_result"])
                if (piece.is_object() && piece["dst"].is_string()) answer += piece["dst"].get<std::string>();
    }
    TranslateDeleget.Raise(answer, id, isAnwser);
}

} // namespace chirpo
