#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The read-only files that ship with the app: what the baker cooked, and `data/` copied under "data".
namespace chirpo::Assets {

/// Finds the folder beside the program, or in an installed copy's `share/chirpo`. `CHIRPO_ASSETS` overrides both.
const std::string& Folder();

std::string PathOf(std::string_view name);
bool Exists(std::string_view name);

/// The bytes of an asset, such as "data/cards.json". A missing one is logged as an error and reads as empty.
std::string Read(std::string_view name);

/// The files of a folder in name order, each as "folder/name" without its extension.
std::vector<std::string> List(std::string_view folder);

} // namespace chirpo::Assets

namespace chirpo {

/// The bytes of any file; nothing if it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

} // namespace chirpo
