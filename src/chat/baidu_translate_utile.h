#pragma once

#include "engine/scene/component.h"

namespace chirpo {

/// The client of the online translation service. Each request is signed with the MD5 of the account's id, the text,
/// a random salt and the account's key, as the service prescribes; the answer comes back through `TranslateDeleget`
/// with the caller's id and flag.
///
///     translate.TranslateDeleget.Add(this, &Dispatcher::TranslateRequestResult);
///     translate.Translate("bonjour", "fra", "en", false, "test-utteranceId");
///
/// The service is `services.translation` in the settings, with `services.translation_app_id` and
/// `services.translation_key` (or CHIRPO_TRANSLATION_KEY); none is built in. Without an address it fails as an
/// unreachable service would. Every request raises its event exactly once, with "" on any failure, about two seconds
/// of game time plus the request's own time after the call. Main thread.
class BaiduTranslateUtile : public Component {
public:
    /// Emptied at every request.
    std::string result;
    static inline std::string appId;
    static inline std::string token;
    /// The answer, the request's id and its flag.
    Signal<const std::string&, const std::string&, bool> TranslateDeleget;
    int salt = 0;
    float Seconds = 30;

    BaiduTranslateUtile();

    void Translate(const std::string& sub, const std::string& from, const std::string& to, bool isAnwser,
                   const std::string& id);
    /// A control's test.
    void ButtonClick();

    /// The lower-case hexadecimal MD5 of the id, the plain text, the salt and the key, in that order.
    static std::string Sign(const std::string& text, int salt);

private:
    Routine Request(std::string url, bool isAnwser, std::string id);
};

} // namespace chirpo
