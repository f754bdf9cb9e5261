#include "engine/json_reader.h"

namespace engine {

using nlohmann::json;

std::optional<json> ReadJson(std::string_view text, std::string& problem) {
  bool tooDeep = false;
  // The callback's depth counts the arrays and objects around the one that begins.
  const json::parser_callback_t refuseDeep = [&tooDeep](int depth, json::parse_event_t event,
                                                        json&) {
    const bool opens =
        event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    if (opens && depth >= kMaxJsonDepth) tooDeep = true;
    return !tooDeep;  // once too deep, nothing more is kept
  };
  json j = json::parse(text.begin(), text.end(), refuseDeep, false);
  if (tooDeep) {
    problem = "it nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  if (j.is_discarded()) {
    problem = "it is not valid JSON";
    return std::nullopt;
  }
  return j;
}

}  // namespace engine
