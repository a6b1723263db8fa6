#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// The saved game: integers, reals and texts by case-sensitive key.
///
/// Reads come from memory, and a value of the wrong kind reads as the default. A frame's changes are committed together
/// at its end, so a purchase is never half saved. Main thread only.
namespace chirpo::Prefs {

using Value = std::variant<int, float, std::string>;

int GetInt(const std::string& key, int otherwise = 0);
float GetFloat(const std::string& key, float otherwise = 0);
std::string GetString(const std::string& key, const std::string& otherwise = {});
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string value);
bool Has(const std::string& key);
void Delete(const std::string& key);
std::optional<Value> Get(const std::string& key);
/// Every key that holds a value, in order.
std::vector<std::string> Keys();

/// The kind that a read asks for; `Any` for `Has` and `Get`.
enum class Kind { Int, Float, Text, Any };
/// Told of every read from now on, or of none with an empty function: how tests learn which keys a screen looks at.
void WatchReads(std::function<void(const std::string& key, Kind kind)> watcher);

/// A damaged store, or one whose table is not of our making, is moved aside just as it was found, and a fresh one
/// begun. On a full disk it opens all the same, and saving waits for room. Throws with a line for the user if none can
/// be opened.
void Open(const std::string& path);
/// If the disk is full, the changes wait in memory and a later commit saves them.
void Commit();
void Close();

} // namespace chirpo::Prefs
