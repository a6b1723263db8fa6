#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace chirpo {

/// A web server on this machine, for one test. A path that it has no answer for is a 404.
///
///     Loopback server;
///     server.Serve("/more.json", {.body = "{}"});
///     Driver app({.configFile = server.Settings({{"more_apps", "/more.json"}})});
class Loopback {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::string redirect;
        /// It waits this long first, or until the server goes.
        float seconds = 0;
    };
    struct Received {
        /// The target is the path and query as they were sent.
        std::string method, target, body;
        std::map<std::string, std::string> headers;
    };

    Loopback();
    ~Loopback();

    /// For GET and POST alike. The path is given decoded.
    void Serve(const std::string& path, Answer answer);
    std::string Address(const std::string& path) const;
    /// Writes a settings file that points each service at a path of this server, and returns the file's path.
    std::string Settings(const std::map<std::string, std::string>& services);

    std::vector<Received> Requests() const;
    int Count(const std::string& target) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace chirpo
