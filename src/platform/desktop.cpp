/*
 * Passes a web address or file path to xdg-open in a child process. OpenLink and Share both end in
 * Hand, while ShareText first writes a file and shares its path. The toast given along appears if
 * the opener cannot start or ends badly.
 */
#include "platform/desktop.h"

#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "platform/files.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace chirpo {
namespace {

bool desktopAvailable = false;

void Hand(std::string target, const Desktop::Toast& meant) {
    // Raised before the availability check, so listeners hear of the target even when nothing is
    // spawned.
    Desktop::Requested.Raise(target);
    std::string program = "xdg-open";
    char* arguments[] = {program.data(), target.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns an error number rather than -1, so any value but 0 means there is no
    // child to wait for.
    if (!desktopAvailable || posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return Desktop::Toasted.Raise(meant);
    // Not a job: the opener may live as long as the browser does, and quitting must not wait for it.
    std::thread([child, meant] {
        int status = 0;
        if (waitpid(child, &status, 0) == child && status != 0) Jobs::Post([meant] { Desktop::Toasted.Raise(meant); });
    }).detach();
}

} // namespace

void Desktop::OpenLink(const std::string& address) {
    // The match is case-sensitive, and the log line leaves the address out.
    if (address.starts_with("https://") || address.starts_with("http://"))
        Hand(address, {"Ask a grown-up to open this page", "🌐"});
    else Log::Warn("a link that is not a web address was not opened");
}

void Desktop::Share(const std::string& path) { Hand(path, {"A grown-up can find it in Chirpo's folder", "📁"}); }

void Desktop::ShareText(const std::string& subject, const std::string& text) {
    const std::string path = Files::PathOf(subject + ".txt");
    if (Files::Write(path, text)) Share(path);
    else Toasted.Raise({"The message could not be saved.", "⚠"});
}

void Desktop::SetAvailable(bool available) { desktopAvailable = available; }

} // namespace chirpo
