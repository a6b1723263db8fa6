#pragma once

#include <string>

/// What a parent wrote in the settings file. packaging/config.example.toml explains every key.
namespace chirpo::Settings {

/// An empty path means no settings. Throws with a line for the user if the file is unreadable or malformed, or an
/// address is not a web address; warns of a name that is not in settings.cpp's table of settings, and leaves it out.
void Load(const std::string& path);

/// The value of a key such as "services.chat", as text.
std::string Get(const std::string& key, const std::string& otherwise = {});
/// The environment variable if it is set, else the key. Never log one.
std::string Secret(const std::string& key, const char* variable);

} // namespace chirpo::Settings
