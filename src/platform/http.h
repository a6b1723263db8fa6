#pragma once

#include "engine/time/routine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Web requests, made from a routine. Stopping the routine cancels its request.
///
///     const Http::Request request{.address = Http::AddressOf("more_apps")};
///     Http::Response response;
///     co_await Http::Send(request, response);
///
/// Only http and https are spoken, certificates are checked, and no frame waits for the network.
namespace chirpo::Http {

struct Request {
    std::string address;
    /// Makes it a POST.
    std::optional<std::string> body;
    /// Such as "Content-Type: application/json". A request with any is not redirected, since one may hold a key.
    std::vector<std::string> headers;
    float seconds = 20;
    /// A longer answer is refused.
    size_t maxBytes = 1 << 20;
};

struct Response {
    /// 0 if no server answered.
    int status = 200;
    std::string body;
    /// Empty if all went well. It never quotes the address, so it may be logged.
    std::string error;

    bool Ok() const { return error.empty(); }
};

/// `response` must outlive the wait, as a local of the waiting routine does.
Routine Send(Request request, Response& response);

/// The address under `[services]` in the settings. Without one, that of the service's stand-in inside the app.
std::string AddressOf(const std::string& service);

/// Makes any text safe as one segment of a path or one value of a query.
std::string Encode(std::string_view text);

} // namespace chirpo::Http
