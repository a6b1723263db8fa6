/*
 * Reads the flags, launches a `Driver` with them and runs a script from a file or standard input.
 * Replies go to standard output and a fatal fault to standard error, so the two don't mix.
 */
#include "app/command_line.h"
#include "engine/base/log.h"
#include "engine/render/display.h"
#include "tools/driver/commands.h"

using namespace chirpo;

int main(int argc, char** argv) {
    PlatformDef platform;
    DriverDef def;
    std::string scriptPath;
    CLI::App cli("Plays Chirpo without a window: one command a line, one line of JSON for each. See docs/DRIVER.md.",
                 "chirpo-drive");
    AddPlatformFlags(cli, platform);
    cli.add_option("--seed", def.seed, "Seeds the game and the monkey (1)");
    cli.add_option("--clock", def.clock, "Where the calendar starts, in UTC (2026-03-05T10:00:00)");
    cli.add_option("--language", def.language, "The device's language (en)");
    cli.add_option("--scene", def.scene, "Go straight to this scene");
    cli.add_option("script", scriptPath, "The commands; by default standard input")->check(CLI::ExistingFile);
    if (const auto status = Parse(cli, argc, argv)) return *status;
    // Copied only after `Parse` has filled `platform`; earlier, the flags would be lost.
    def.pet = platform.pet;
    def.dataDir = platform.dataDir;
    def.configFile = platform.configFile;
    def.ads = platform.ads;

    bool succeeded = false;
    try {
        // Built inside the `try`, so a failed launch is reported too, and destroyed before
        // `Display::Close`.
        Driver driver(def);
        std::ifstream file(scriptPath);
        succeeded = RunScript(driver, scriptPath.empty() ? std::cin : file, std::cout);
    } catch (const std::exception& fault) {
        std::cerr << "chirpo-drive: " << fault.what() << '\n';
    }
    Display::Close();
    // An error in the log fails the run even when the script succeeded.
    return succeeded && Log::ErrorCount() == 0 ? 0 : 1;
}
