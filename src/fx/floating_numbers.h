#pragma once
#include <array>
#include <string>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {
class FadeGroup;
class Label;
class Object;
}  // namespace engine

// Rising, shrinking, fading amounts over the board. A fixed pool of labels copied once from a
// template is handed out in turn, so showing a number never creates an object.
class FloatingNumbers : public engine::Behaviour {
 public:
  // The template label (with a FadeGroup and a Label), set by the scene.
  engine::Object* _goFloatNb = nullptr;

  static constexpr int TEXTS_COUNT = 20;
  static constexpr engine::Vec3 END_SCALE{0.8f, 0.8f, 0.8f};
  static constexpr engine::Vec3 START_SCALE{1, 1, 1};
  static constexpr float ANIMATION_TIME = 0.75f;
  static constexpr float RISE = 100;

  std::array<engine::Object*, TEXTS_COUNT> _goAllTexts{};
  std::array<engine::FadeGroup*, TEXTS_COUNT> _cgAllTexts{};
  std::array<engine::Label*, TEXTS_COUNT> _lblAllTexts{};
  int _iCurrentIdx = 0;

  void requireReferences(engine::SceneReferences& references) const override;
  void start() override;
  // Shows str rising from the world position pos, in the next slot of the pool.
  void EmitText(const std::string& str, engine::Vec3 pos);

 private:
  void BuildPool();
  bool _bPoolBuilt = false;
};
