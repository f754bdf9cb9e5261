#pragma once
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The scene references a behaviour cannot do without, named as its members are. A scene builder
// sets them; once a scene is built the engine asks each of its behaviours for the list and
// reports every one left unset (Engine::unsetReferences).
class SceneReferences {
 public:
  void require(const void* reference, std::string_view name) {
    if (!reference) missing_.emplace_back(name);
  }
  // At least one reference, and every one set.
  template <class Range>
  void requireEach(const Range& references, std::string_view name) {
    bool complete = !std::empty(references);
    for (const auto* reference : references) complete = complete && reference;
    if (!complete) missing_.emplace_back(name);
  }
  const std::vector<std::string>& missing() const { return missing_; }

 private:
  std::vector<std::string> missing_;
};

}  // namespace engine
