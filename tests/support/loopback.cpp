/*
 * Runs an HTTP server on a thread of its own, which answers from a table that the test fills and
 * records what it was asked. The test's thread and the server's handlers meet in State, whose
 * mutex guards the answers, the requests and the closing flag. The constructor returns once the
 * server is running, and the destructor wakes the handlers that still wait before it joins the
 * thread.
 */
#include "tests/support/loopback.h"

#include <httplib.h>

#include <filesystem>

namespace chirpo {

struct Loopback::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::string settingsFile;

    std::mutex lock;
    std::condition_variable closed;
    bool closing = false;
    std::map<std::string, Answer> answers;
    std::vector<Received> requests;

    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock held(lock);
        // Recorded before the delay, so a test can count a request whose answer is still held
        // back.
        requests.push_back(
            {request.method, request.target, request.body, {request.headers.begin(), request.headers.end()}});
        // A copy, because the wait below lets go of the lock and Serve may replace the entry
        // meanwhile.
        const Answer answer = answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
        closed.wait_for(held, std::chrono::duration<float>(answer.seconds), [this] { return closing; });
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
        if (!answer.redirect.empty()) response.set_redirect(answer.redirect);
    }
};

Loopback::Loopback() : state_(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1", 1);
    const auto handle = [this](const auto& request, auto& response) { state_->Handle(request, response); };
    state_->server.Get(".*", handle).Post(".*", httplib::Server::Handler(handle));
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("cannot open a port for the loopback server");
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    while (!state_->server.is_running()) std::this_thread::yield();
}

Loopback::~Loopback() {
    {
        std::lock_guard held(state_->lock);
        // Set under the lock, so that a handler cannot check the flag, miss the notification and
        // then sleep out its full delay.
        state_->closing = true;
    }
    state_->closed.notify_all();
    state_->server.stop();
    state_->thread.join();
    std::remove(state_->settingsFile.c_str());
}

void Loopback::Serve(const std::string& path, Answer answer) {
    std::lock_guard held(state_->lock);
    state_->answers[path] = std::move(answer);
}

std::string Loopback::Address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

std::string Loopback::Settings(const std::map<std::string, std::string>& services) {
    // The port in the name keeps servers that run at the same time apart. A second call on one
    // server overwrites its file.
    state_->settingsFile =
        std::filesystem::temp_directory_path() / ("chirpo-" + std::to_string(state_->port) + ".toml");
    std::ofstream file(state_->settingsFile);
    file << "[services]\n";
    for (const auto& [service, path] : services) file << service << " = \"" << Address(path) << "\"\n";
    return state_->settingsFile;
}

std::vector<Loopback::Received> Loopback::Requests() const {
    std::lock_guard held(state_->lock);
    return state_->requests;
}

int Loopback::Count(const std::string& target) const {
    // The whole target is compared, so a request for "/a?b=1" does not count for "/a".
    return static_cast<int>(std::ranges::count(Requests(), target, &Received::target));
}

} // namespace chirpo
