/*
 * Packs a whole saved game into one line of text and reads it back. Encoding joins the records'
 * own JSON texts and the preferences into one payload, then wraps it as prefix, version, colon,
 * base64 letters, colon and checksum. Decoding undoes this from the outside in: envelope, version,
 * checksum, JSON, and then each record through decodeRecord. The result is built in a local game
 * and handed over only at the end, so a refused code leaves the caller's game as it was.
 */
#include "core/save_code.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "core/float_text.h"
#include "core/number_text.h"
#include "core/record_codec.h"
#include "engine/clock.h"
#include "engine/json_reader.h"

namespace core {
namespace {

using nlohmann::json;

// A letter's position is its 6-bit value. The colon is not among them, so it can separate the
// parts of a code.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::size_t kWheelTextLength = 8;
constexpr float kLowestWheelFactor = 1;
constexpr float kHighestWheelFactor = 2;

// The common reflected CRC-32: it starts with all ones and is inverted at the end. "123456789"
// gives cbf43926.
uint32_t Crc32(std::string_view bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= static_cast<uint8_t>(c);
    // The bracket is all ones when the lowest bit is set and 0 otherwise, so the polynomial is
    // applied without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Filled from the right, so leading zeros stay: 255 gives 000000ff.
std::string Hex8(uint32_t value) {
  std::string text(8, '0');
  for (int i = 7; i >= 0; --i, value >>= 4)
    text[static_cast<size_t>(i)] = "0123456789abcdef"[value & 15];
  return text;
}

// Hex digits in either case.
bool SameHex(std::string_view text, std::string_view lowerCase) {
  // Only the first text is lowered; the second must already be in lower case, as Hex8 writes it.
  if (text.size() != lowerCase.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != lowerCase[i]) return false;
  return true;
}

std::string ToBase64(std::string_view bytes) {
  std::string out;
  uint32_t buffer = 0;
  int bits = 0;
  for (const char c : bytes) {
    buffer = (buffer << 8) | static_cast<uint8_t>(c);
    bits += 8;
    // Takes the top six waiting bits each time. Bits already used stay higher up in the buffer
    // until they shift out, and the mask hides them.
    while (bits >= 6) {
      bits -= 6;
      out += kAlphabet[(buffer >> bits) & 63];
    }
  }
  // The 2 or 4 bits left over are filled up with zeros on the right: "M" (77) gives 19 and 16, so
  // "TQ". No padding is added.
  if (bits > 0) out += kAlphabet[(buffer << (6 - bits)) & 63];
  return out;
}

// Strict: only the alphabet, and no leftover bits that a shorter text would not have. The
// padding other encoders add ("=" up to a whole group of four letters) is taken too.
std::optional<std::string> FromBase64(std::string_view text) {
  for (int pad = 0; pad < 2 && text.ends_with('='); ++pad) text.remove_suffix(1);
  std::string out;
  uint32_t buffer = 0;
  int bits = 0;
  for (const char c : text) {
    const auto at = kAlphabet.find(c);
    if (at == std::string_view::npos) return std::nullopt;
    buffer = (buffer << 6) | static_cast<uint32_t>(at);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buffer >> bits) & 0xFF);
    }
  }
  // Six bits left mean a single letter too many, which cannot make a byte. Other leftovers must be
  // the zeros ToBase64 put there: "TQ" reads as "M", while "TR" is refused.
  if (bits >= 6 || (buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
  return out;
}

// These characters need no escaping in JSON, which lets PrefsText put the text between quotes as
// it is.
bool IsWheelText(std::string_view text) {
  if (text.empty() || text.size() > kWheelTextLength) return false;
  for (const char c : text)
    if (!(c >= '0' && c <= '9') && c != ' ' && c != '%') return false;
  return true;
}

// NaN fails both comparisons and is refused.
bool IsWheelFactor(float f) {
  return f >= kLowestWheelFactor && f <= kHighestWheelFactor;
}

bool IsWheelStart(const std::array<int, 6>& s) {
  return engine::DateTime{s[0], s[1], s[2], s[3], s[4], s[5]}.isValid();
}

bool IsFlag(int value) {
  return value == 0 || value == 1;
}

void AppendFloat(std::string& out, float value) {
  std::array<char, kFloatTextSize> text{};
  out.append(text.data(), FormatShortest(text.data(), value));
}

// The record's text without its closing line break.
template <typename Record>
std::string RecordText(const Record& record) {
  std::string text;
  // The count of numbers replaced by 0 is dropped here.
  encodeRecord(record, text);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// A preference that is unset or that ReadPrefs would refuse is left out, so one bad value does not
// spoil the whole code. With none left the result is {}.
std::string PrefsText(const ProgressPrefs& p) {
  std::string out = "{";
  auto member = [&out](const char* name) {
    // Longer than the opening brace means a member is already there and needs a comma after it.
    if (out.size() > 1) out += ',';
    out += '"';
    out += name;
    out += "\":";
  };
  if (p.tutorial && IsFlag(*p.tutorial)) {
    member("tutorial");
    appendInt(out, *p.tutorial);
  }
  if (p.mapTutorial && IsFlag(*p.mapTutorial)) {
    member("map");
    appendInt(out, *p.mapTutorial);
  }
  if (p.wheelStart && IsWheelStart(*p.wheelStart)) {
    member("wheelStart");
    out += '[';
    for (size_t i = 0; i < p.wheelStart->size(); ++i) {
      if (i != 0) out += ',';
      appendInt(out, (*p.wheelStart)[i]);
    }
    out += ']';
  }
  if (p.wheelText && IsWheelText(*p.wheelText)) {
    member("wheelText");
    out += '"' + *p.wheelText + '"';
  }
  if (p.wheelFactor && IsWheelFactor(*p.wheelFactor)) {
    member("wheelFactor");
    AppendFloat(out, *p.wheelFactor);
  }
  out += '}';
  return out;
}

// A number written with a fraction, even 1.0, is refused. The limits keep the cast to int within
// range.
std::optional<int> IntIn(const json& j) {
  if (!j.is_number_integer()) return std::nullopt;
  const auto v = j.get<int64_t>();
  if (v < -1000000 || v > 1000000) return std::nullopt;
  return static_cast<int>(v);
}

// The preferences of a code, or a problem.
std::string ReadPrefs(const json& j, ProgressPrefs& p) {
  // Unknown members are ignored and missing ones stay unset. After a problem the preferences may
  // be partly filled, so the caller must drop them.
  if (!j.is_object()) return "its preferences are not an object";
  for (const auto& [key, value] : j.items()) {
    if (key == "tutorial" || key == "map") {
      const auto v = IntIn(value);
      if (!v || !IsFlag(*v)) return "the preference " + key + " is out of range";
      (key == "tutorial" ? p.tutorial : p.mapTutorial) = *v;
    } else if (key == "wheelStart") {
      std::array<int, 6> start{};
      if (!value.is_array() || value.size() != start.size()) return "the wheel's start is no date";
      for (size_t i = 0; i < start.size(); ++i) {
        const auto v = IntIn(value[i]);
        if (!v) return "the wheel's start is no date";
        start[i] = *v;
      }
      if (!IsWheelStart(start)) return "the wheel's start is no date";
      p.wheelStart = start;
    } else if (key == "wheelText") {
      if (!value.is_string() || !IsWheelText(value.get<std::string>()))
        return "the wheel's text is not a percentage";
      p.wheelText = value.get<std::string>();
    } else if (key == "wheelFactor") {
      // Checked as a double: a huge number must not be cast to float.
      const double factor = value.is_number() ? value.get<double>() : 0;
      // A value that is no number counts as 0 and so falls below the range.
      if (!(factor >= kLowestWheelFactor && factor <= kHighestWheelFactor))
        return "the wheel's factor is out of range";
      p.wheelFactor = static_cast<float>(factor);
    }
  }
  return {};
}

template <typename Record>
std::string ReadRecord(const json& j, const char* name, Record& record) {
  const auto found = j.find(name);
  if (found == j.end() || !found->is_object()) return std::string("it has no ") + name + " record";
  // decodeRecord takes text, so the parsed member is written out again for it.
  const std::string problem = decodeRecord(found->dump(), record);
  return problem.empty() ? problem : std::string("its ") + name + " record: " + problem;
}

// The game with money below zero (the arithmetic can leave a little) set to none: a code with
// negative money would make a game in which nothing can ever be bought, so none is written or
// taken.
GameData WithoutDebt(GameData game) {
  // Only the mantissa changes: -111 becomes 0 and the exponent stays.
  for (AmountPair& money : game.fMoneyPerZoo) money[0] = std::max(money[0], 0.f);
  return game;
}

// Lets a code that was broken over several lines still be read.
std::string WithoutWhitespace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text)
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') out += c;
  return out;
}

}  // namespace

// Looks at the beginning only; DecodeSaveCode may still refuse the text.
bool LooksLikeSaveCode(std::string_view text) {
  const auto first = text.find_first_not_of(" \n\r\t");
  return first != std::string_view::npos && text.substr(first).starts_with(kSaveCodePrefix);
}

std::string EncodeSaveCode(const SavedGame& saved) {
  std::string payload = "{\"version\":";
  appendInt(payload, kSaveCodeVersion);
  // Debt has to go before writing, for DecodeSaveCode refuses a game with negative money.
  payload += ",\"game\":" + RecordText(WithoutDebt(saved.game));
  payload += ",\"level\":" + RecordText(saved.level);
  payload += ",\"stats\":" + RecordText(saved.stats);
  payload += ",\"season\":" + RecordText(saved.season);
  payload += ",\"seasonStats\":" + RecordText(saved.seasonStats);
  payload += ",\"achievements\":" + RecordText(saved.achievements);
  payload += ",\"prefs\":" + PrefsText(saved.prefs) + "}";
  return CodeOfPayload(payload);
}

// The checksum covers the payload's bytes, not their base64 letters, so it can be compared only
// after decoding.
std::string CodeOfPayload(std::string_view payload) {
  std::string code(kSaveCodePrefix);
  appendInt(code, kSaveCodeVersion);
  code += ':' + ToBase64(payload) + ':' + Hex8(Crc32(payload));
  return code;
}

CodeProblem DecodeSaveCode(std::string_view text, SavedGame& saved, std::string& detail) {
  // Checked before the text is copied and decoded, which bounds the work.
  if (text.size() > kMaxSaveCodeBytes) {
    detail = "it is far too long";
    return CodeProblem::NotACode;
  }
  const std::string code = WithoutWhitespace(text);
  if (!std::string_view(code).starts_with(kSaveCodePrefix)) {
    detail = "it does not begin with " + std::string(kSaveCodePrefix);
    return CodeProblem::NotACode;
  }
  const std::string_view rest = std::string_view(code).substr(kSaveCodePrefix.size());
  // Without a colon this is the whole rest, which the size comparison below turns into a refusal.
  const std::string_view digits = rest.substr(0, rest.find(':'));
  uint64_t version = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), version);
  // from_chars passes over all the digits even when the number overflows, so "12a" is not whole
  // but a number of thirty digits is.
  const bool whole = !digits.empty() && end == digits.data() + digits.size();
  // A number too large for any counter is still a version, of a game far newer than this one.
  if (!whole || digits.size() == rest.size() || (error == std::errc() && version < 1)) {
    detail = "it has no version number";
    return CodeProblem::NotACode;
  }
  // The only error that can still be set here is an overflow.
  if (error != std::errc() || version > kSaveCodeVersion) {
    detail = "it was made by a newer version (" + std::string(digits) + ")";
    return CodeProblem::NewerVersion;
  }
  const std::string_view body = rest.substr(digits.size() + 1);
  const auto colon = body.rfind(':');
  const auto payload =
      colon == std::string_view::npos ? std::nullopt : FromBase64(body.substr(0, colon));
  // Without a second colon there is no payload, and the test stops before it uses the colon's
  // position.
  if (!payload || !SameHex(body.substr(colon + 1), Hex8(Crc32(*payload)))) {
    detail = "its checksum does not match";
    return CodeProblem::Damaged;
  }
  std::string problem;
  const auto read = engine::ReadJson(*payload, problem);
  if (!read || !read->is_object()) {
    detail = "it holds no game" + (read ? "" : ": " + problem);
    return CodeProblem::BadValues;
  }
  const json& j = *read;
  SavedGame decoded;
  // From here an empty detail means no problem so far. Each later read is skipped once there is
  // one, so the first problem is the one reported.
  detail = ReadRecord(j, "game", decoded.game);
  if (detail.empty() && WithoutDebt(decoded.game) != decoded.game) detail = "its money is negative";
  if (detail.empty()) detail = ReadRecord(j, "level", decoded.level);
  if (detail.empty()) detail = ReadRecord(j, "stats", decoded.stats);
  // A version 1 code has no season statistics and takes the overall ones; from version 2 on the
  // code's own replace them.
  decoded.seasonStats = decoded.stats;
  if (detail.empty() && version >= 2) detail = ReadRecord(j, "season", decoded.season);
  if (detail.empty() && version >= 2) detail = ReadRecord(j, "seasonStats", decoded.seasonStats);
  // Optional in any version: without the member the achievements keep their initial values.
  if (detail.empty() && j.contains("achievements"))
    detail = ReadRecord(j, "achievements", decoded.achievements);
  if (detail.empty()) {
    const auto prefs = j.find("prefs");
    // The object itself must be there, though it may be empty.
    detail = prefs == j.end() ? "it has no preferences" : ReadPrefs(*prefs, decoded.prefs);
  }
  if (!detail.empty()) return CodeProblem::BadValues;
  saved = decoded;
  return CodeProblem::None;
}

}  // namespace core
