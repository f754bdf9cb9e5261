/*
 * Loads the preferences from JSON into a map of typed values, answers reads from that map and
 * gives its text back to Saving when a change is written. reload() runs at construction and
 * decides whether the file may be overwritten later; textToSave() obeys that decision. Setters
 * change the map first and then report to Saving, which may ask for the text before the setter
 * returns.
 */
#include "engine/prefs.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/files.h"
#include "engine/json_reader.h"
#include "engine/log.h"

namespace engine {
namespace {

using nlohmann::json;
using Value = std::variant<int, float, std::string>;

// Preferences are a few short values; a larger file is not ours.
constexpr std::size_t kMaxPrefsBytes = 1 << 20;

// A stored value the store can hold; anything else (other types, numbers beyond int or float)
// is dropped and reads as the default.
std::optional<Value> storedValue(const json& j) {
  // Unsigned comes first because is_number_integer() is true for it too: 18446744073709551615 read
  // as int64_t would become -1 and pass the int range check.
  if (j.is_number_unsigned()) {
    const auto v = j.get<uint64_t>();
    if (v <= static_cast<uint64_t>(INT_MAX))
      return std::optional<Value>(std::in_place, std::in_place_type<int>, static_cast<int>(v));
  } else if (j.is_number_integer()) {
    const auto v = j.get<int64_t>();
    if (v >= INT_MIN && v <= INT_MAX)
      return std::optional<Value>(std::in_place, std::in_place_type<int>, static_cast<int>(v));
  } else if (j.is_number_float()) {
    const auto v = j.get<double>();
    if (std::fabs(v) <= FLT_MAX)
      return std::optional<Value>(std::in_place, std::in_place_type<float>, static_cast<float>(v));
  } else if (j.is_string()) {
    return std::optional<Value>(std::in_place, std::in_place_type<std::string>,
                                j.get<std::string>());
  }
  return std::nullopt;
}

}  // namespace

Prefs::Prefs(Files& files, Log& log, std::string fileName)
    : files_(files), log_(log), fileName_(std::move(fileName)) {
  reload();
}

Prefs::~Prefs() {
  // Saving holds a plain pointer to this object, so it must leave the set before it dies; a change
  // still held is dropped unwritten.
  files_.saving().forget(*this);
}

void Prefs::reload() {
  files_.saving().commit();  // what was set before is in the file read
  // The text remembered as written may differ from what is on disk, so the next save must not be
  // skipped as unchanged.
  files_.saving().unknown(fileName_);
  values_.clear();
  leftInPlace_ = false;
  refusalLogged_ = false;
  const auto text = files_.read(fileName_, kMaxPrefsBytes);
  const auto failure = files_.lastReadFailure();
  if (!text && IsFailedRead(failure)) {
    // Only this read may have failed: the file stays for the next start (the error is logged).
    leftInPlace_ = refusalLogged_ = true;
    return;
  }
  if (!text && !IsUnusableFile(failure)) return;  // missing
  std::string problem;
  const auto j = text ? ReadJson(*text, problem) : std::nullopt;
  if (!j || !j->is_object()) {
    // When moving it aside succeeds, saving stays allowed and the next change writes a new file.
    leftInPlace_ = !files_.keepAside(fileName_, "the preferences are damaged; the defaults apply");
    return;
  }
  std::string ignored;
  for (const auto& [key, value] : j->items()) {
    if (auto v = storedValue(value))
      values_[key] = std::move(*v);
    else
      ignored += (ignored.empty() ? "" : ", ") + key;
  }
  if (!ignored.empty())
    log_.warning(files_.shownName(fileName_) + ": ignored values that are no int, float or text (" +
                 ignored + "); their defaults apply");
}

template <typename T>
T Prefs::get(const std::string& key, T fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  // get_if gives null when the stored type differs: an int 3 asked for as float reads as the
  // fallback, not as 3.0.
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Prefs::getInt(const std::string& key, int fallback) const {
  return get(key, fallback);
}

float Prefs::getFloat(const std::string& key, float fallback) const {
  return get(key, fallback);
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) const {
  return get(key, fallback);
}

bool Prefs::hasKey(const std::string& key) const {
  return values_.count(key) != 0;
}

void Prefs::setInt(const std::string& key, int value) {
  set(key, value);
}

void Prefs::setFloat(const std::string& key, float value) {
  set(key, value);
}

void Prefs::setString(const std::string& key, const std::string& value) {
  set(key, value);
}

void Prefs::deleteKey(const std::string& key) {
  values_.erase(key);
  changed();
}

void Prefs::set(const std::string& key, Value value) {
  // Replaces the type with the value, so a key set as text can become an int.
  values_[key] = std::move(value);
  changed();
}

void Prefs::changed() {
  files_.saving().changed(*this);
}

bool Prefs::textToSave(std::string& text) {
  if (leftInPlace_) {
    if (!refusalLogged_)
      log_.warning("not saving " + files_.shownName(fileName_) +
                   " in this run: the damaged file there could not be moved aside");
    refusalLogged_ = true;
    return false;
  }
  json j = json::object();
  for (const auto& entry : values_)
    std::visit([&](const auto& v) { j[entry.first] = v; }, entry.second);
  // The replace handler writes U+FFFD for invalid UTF-8 where dump() would otherwise throw. A
  // whole float such as 3 is written as 3.0, so it loads as a float again.
  text = j.dump(-1, ' ', false, json::error_handler_t::replace);
  return true;
}

}  // namespace engine
