#pragma once

#include "platform/platform.h"

#include <CLI/CLI.hpp>

#include <optional>

namespace chirpo {

/// The flags that the app and the driver share.
inline void AddPlatformFlags(CLI::App& cli, PlatformDef& def) {
    cli.add_option("--pet", def.pet,
                   "Basset, Bear, Cat, Chihuahua, Dalmatian, Giraffe, Labrador (the default), Lion, Poodle or Seal. "
                   "Each has a saved game of its own")
        ->type_name("WORD");
    cli.add_option("--data-dir", def.dataDir, "Where the saved game and photos are kept (~/.local/share/chirpo/<pet>)")
        ->type_name("DIR");
    cli.add_option("--config", def.configFile, "The settings file (~/.config/chirpo/config.toml)")->type_name("FILE");
    cli.add_option_function<std::string>(
           "--ads", [&def](const std::string& word) { def.ads = word == "on"; },
           "Whether ads for the other Chirpo pets are shown (on)")
        ->check(CLI::IsMember({"on", "off"}));
}

/// The exit status if the program should stop here: after the help, or after one line about a bad flag.
inline std::optional<int> Parse(CLI::App& cli, int argc, char** argv) {
    cli.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return app->get_name() + ": " + error.what() + " (try --help)\n";
    });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error) == 0 ? 0 : 2;
    }
    return std::nullopt;
}

} // namespace chirpo
