#include "platform/http.h"

#include "engine/base/jobs.h"
#include "platform/settings.h"
#include "platform/stand_ins.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <thread>

namespace chirpo::Http {
namespace {

constexpr std::string_view kStandIn = "stand-in://";
constexpr const char* kTooLarge = "the answer is too large";

Response Failure(std::string error) { return {0, {}, std::move(error)}; }

template <class T, class Result> auto Owned(T* handle, Result (*release)(T*)) {
    return std::unique_ptr<T, Result (*)(T*)>(handle, release);
}

struct Download {
    size_t maxBytes;
    std::string bytes;

    static size_t Append(char* data, size_t, size_t count, void* self) {
        Download& download = *static_cast<Download*>(self);
        // Taking fewer bytes than offered makes libcurl end the transfer with CURLE_WRITE_ERROR,
        // which Transfer reports as too large. An answer of exactly maxBytes still passes.
        if (download.bytes.size() + count > download.maxBytes) return 0;
        download.bytes.append(data, count);
        return count;
    }
};

Response Transfer(const Request& request, const std::stop_token& stop) {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    // Declared before the handles so that it is freed after them: libcurl uses the list without
    // copying it.
    auto headers = Owned<curl_slist>(nullptr, curl_slist_free_all);
    for (const std::string& header : request.headers) {
        // A line break would end this header and let the rest of the text count as another one.
        if (header.find_first_of("\r\n") != header.npos) return Failure("a header holds a line break");
        headers.reset(curl_slist_append(headers.release(), header.c_str()));
    }
    const auto multi = Owned(curl_multi_init(), curl_multi_cleanup);
    const auto easy = Owned(curl_easy_init(), curl_easy_cleanup);
    if (!multi || !easy) return Failure("the web client could not start");

    Download download{request.maxBytes};
    // curl_easy_setopt is variadic, so numbers must be passed in exactly the type it reads, hence
    // the 1L and 0L. The timeout is at least 1 ms because 0 would mean none.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
    set(CURLOPT_URL, request.address.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, request.address.starts_with("https") ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, request.headers.empty() ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.seconds * 1000)));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // cancelling must not wait for a name server
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_WRITEFUNCTION, &Download::Append);
    set(CURLOPT_WRITEDATA, &download);
    // The size is given since a body may hold zero bytes. libcurl does not copy the body, so the
    // request must outlive the transfer.
    if (request.body) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        set(CURLOPT_POSTFIELDS, request.body->data());
    }

    curl_multi_add_handle(multi.get(), easy.get());
    // Ends a poll early when a stop is requested, which could otherwise take up to a second.
    // Declared after the multi handle, so it is unregistered before that handle goes.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    int count = 0;
    while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    const CURLMsg* ended = curl_multi_info_read(multi.get(), &count);
    // No message means the loop ended before the transfer did, as after a stop.
    const CURLcode result = ended ? ended->data.result : CURLE_ABORTED_BY_CALLBACK;
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi.get(), easy.get());
    if (result != CURLE_OK) return Failure(result == CURLE_WRITE_ERROR ? kTooLarge : curl_easy_strerror(result));
    return {static_cast<int>(status), std::move(download.bytes)};
}

Routine AskServer(Request request, Response& response) {
    const Jobs::RealTimeWait waiting;
    std::atomic<bool> done = false;
    // Declared last, so it is destroyed first: its destructor requests a stop and joins, and the
    // thread is gone before the flag and the request it refers to.
    const std::jthread worker([&](const std::stop_token& stop) {
        response = Transfer(request, stop);
        done = true;
    });
    do co_await NextFrame();
    while (!done);
}

Routine AskStandIn(Request request, Response& response) {
    // Shared with the callback, which may still run after this routine has been stopped. The
    // response itself is written only by the routine.
    const auto answer = std::make_shared<std::optional<Response>>();
    request.address.erase(0, kStandIn.size());
    Jobs::Run(
        nullptr, [request] { return StandIns::Answer(request); }, [answer](Response got) { *answer = std::move(got); });
    while (!*answer) co_await NextFrame();
    response = (*answer)->body.size() > request.maxBytes ? Failure(kTooLarge) : std::move(**answer);
}

} // namespace

Routine Send(Request request, Response& response) {
    Routine asking =
        request.address.starts_with(kStandIn) ? AskStandIn(request, response) : AskServer(request, response);
    co_await asking;
    // Transfer counts any HTTP answer as a success, so a 404 gets its error "HTTP 404" here and
    // keeps its body. A failure with status 0 keeps its own message.
    if (response.Ok() && response.status / 100 != 2) response.error = fmt::format("HTTP {}", response.status);
}

std::string AddressOf(const std::string& service) {
    const std::string address = Settings::Get("services." + service);
    return address.empty() ? std::string(kStandIn) + service : address;
}

std::string Encode(std::string_view text) {
    std::string encoded;
    // Works byte by byte, so "a b/é" in UTF-8 becomes "a%20b%2F%C3%A9". Unsigned bytes keep
    // isalnum within its valid range.
    for (const unsigned char c : text) {
        if (c < 128 && (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~'))
            encoded += static_cast<char>(c);
        else encoded += fmt::format("%{:02X}", c);
    }
    return encoded;
}

} // namespace chirpo::Http
