#include "engine/scene_look.h"

#include <functional>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"

namespace engine {
namespace {

class Fingerprint {
 public:
  void add(uint64_t v) { h_ = MixIntoLook(h_, v); }
  void add(float v) { add(uint64_t(FloatBits(v))); }
  void add(Vec3 v) {
    add(v.x);
    add(v.y);
    add(v.z);
  }
  void add(const Color& c) {
    add(c.r);
    add(c.g);
    add(c.b);
    add(c.a);
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};

void addComponent(Fingerprint& f, const Component& c) {
  if (auto* image = dynamic_cast<const Image*>(&c)) {
    f.add(uint64_t(image->sprite.id) << 1 | uint64_t(image->greyed));
    f.add(image->color);
  } else if (auto* label = dynamic_cast<const Label*>(&c)) {
    f.add(uint64_t(std::hash<std::string>{}(label->text)));
    f.add(label->fontSize);
    f.add(label->color);
    f.add(uint64_t(label->align) | uint64_t(label->bold) << 2 | uint64_t(label->outline) << 3);
    f.add(uint64_t(int64_t(label->visibleCharacters)));
  } else if (auto* fade = dynamic_cast<const FadeGroup*>(&c)) {
    f.add(fade->alpha);
  }
}

void addTree(Fingerprint& f, const Object& o) {
  if (!o.activeSelf()) return;
  // The address stands for the object: a shown, hidden or moved object changes the sequence.
  f.add(uint64_t(reinterpret_cast<uintptr_t>(&o)));
  f.add(o.localPosition);
  f.add(o.localScale);
  f.add(o.localEuler);
  f.add(o.size.x);
  f.add(o.size.y);
  for (const auto& c : o.components()) addComponent(f, *c);
  for (const auto& child : o.children()) addTree(f, *child);
  // Closes the children, so a child and a following sibling never read alike.
  f.add(uint64_t(0));
}

}  // namespace

uint64_t MixIntoLook(uint64_t look, uint64_t word) {
  // FNV-1a over whole words: cheap, and every bit of a word reaches the result.
  return (look ^ word) * 0x100000001b3ull;
}

uint64_t SceneLook(const Engine& engine) {
  Fingerprint f;
  addTree(f, engine.sceneRoot());
  addTree(f, engine.persistentRoot());
  f.add(engine.textScale());
  const Focus& focus = engine.focus();
  f.add(uint64_t(focus.ringShown() ? reinterpret_cast<uintptr_t>(focus.current()) : 0));
  return f.value();
}

}  // namespace engine
