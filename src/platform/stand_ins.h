#pragma once

#include "platform/http.h"

/// The services that answer inside the process when a parent has set no address. They run off the main thread.
/// To add one, write its function and give it a line in the table of stand_ins.cpp.
namespace chirpo::StandIns {

/// The request's address starts with the service's name. One that has no stand-in fails as if it were unreachable.
Http::Response Answer(const Http::Request& request);

Http::Response MoreApps(const Http::Request& request);
Http::Response CrossPromotion(const Http::Request& request);
Http::Response Pictures(const Http::Request& request);
Http::Response Encyclopedia(const Http::Request& request);

} // namespace chirpo::StandIns
