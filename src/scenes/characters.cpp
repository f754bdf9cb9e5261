/*
 * Builds a figure from a small tree of image objects and gives it a talking and an idle animation.
 * The part paths tie the two together: BuildCharacter creates objects from the same constants that
 * the tracks address, so a part's name and its place in the tree must change in both. All figures
 * share one read-only set of animations.
 */
#include "scenes/characters.h"

#include "engine/character.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"

using engine::Animation;
using engine::Channel;
using engine::Key;
using engine::Track;

namespace {

// Part paths below the character's object; the animations move them by these names.
constexpr const char* kBody = "Body";
constexpr const char* kArm = "Arm";
constexpr const char* kHead = "Head";
// The slash makes the mouth a child of the head, so it follows the head's nods.
constexpr const char* kMouthOpen = "Head/MouthOpen";
constexpr const char* kMouthClosed = "Head/MouthClosed";

// One loop of talking: the mouth flaps, the head nods, the arm gestures once.
Animation Talking() {
  std::vector<Key> open, closed;
  constexpr float kFlap = 0.15f;
  constexpr float kLength = 1.8f;
  // The small tolerance keeps the last key at 1.8 despite float rounding. That gives 13 keys, 0 to
  // 12, and as 12 is even the loop ends with the mouth open, just as it began.
  for (int i = 0; i * kFlap <= kLength + 1e-4f; ++i) {
    const float shown = i % 2 == 0 ? 1.f : 0.f;
    open.push_back({i * kFlap, shown});
    // The complement keeps exactly one of the two mouths shown at every key.
    closed.push_back({i * kFlap, 1 - shown});
  }
  return {"long_speaking",
          kLength,
          1,
          {Track{kMouthOpen, Channel::Visible, open}, Track{kMouthClosed, Channel::Visible, closed},
           Track{kHead, Channel::Rotation, {{0, 0}, {0.45f, 4}, {0.9f, -3}, {1.35f, 3}, {1.8f, 0}}},
           Track{kArm, Channel::Rotation, {{0, 0}, {0.5f, -18}, {1.2f, -18}, {1.8f, 0}}},
           Track{kBody, Channel::ScaleY, {{0, 1}, {0.9f, 1.02f}, {1.8f, 1}}}}};
}

// Idle: breathing and a slow sway, the mouth closed; loops for ever.
Animation Standing() {
  // Both mouth parts are set here because Talking ends with the open one shown.
  return {"standing",
          2.4f,
          0,
          {Track{kMouthOpen, Channel::Visible, {{0, 0}}},
           Track{kMouthClosed, Channel::Visible, {{0, 1}}},
           Track{kHead, Channel::Rotation, {{0, 0}, {1.2f, 1.5f}, {2.4f, 0}}},
           Track{kArm, Channel::Rotation, {{0, 0}, {1.2f, 2}, {2.4f, 0}}},
           Track{kBody, Channel::ScaleY, {{0, 1}, {1.2f, 1.015f}, {2.4f, 1}}}}};
}

struct PartLayout {
  const char* name;
  const char* picture;
  engine::Vec3 position;
  engine::Vec2 size;  // used while the picture is not painted
};

// The figure is about 400 x 700 with its centre at the object's origin. Parents come first.
constexpr PartLayout kParts[] = {
    {kBody, "body", {0, -120, 0}, {360, 460}},
    {kArm, "arm", {175, -60, 0}, {110, 300}},
    {kHead, "head", {0, 200, 0}, {300, 300}},
    {kMouthClosed, "mouth_closed", {0, -70, 0}, {90, 40}},
    {kMouthOpen, "mouth_open", {0, -70, 0}, {90, 60}},
};

}  // namespace

std::shared_ptr<const engine::CharacterData> CharacterAnimations() {
  // Created on the first call and shared by every later one.
  static const auto data =
      std::make_shared<const engine::CharacterData>(engine::CharacterData{{Talking(), Standing()}});
  return data;
}

// Any name other than "boy" makes an object called Girl, yet the picture path uses the name as
// given.
engine::Character& BuildCharacter(engine::Object& parent, const std::string& who) {
  engine::Object& figure = parent.addChild(who == "boy" ? "Boy" : "Girl");
  figure.size = {400, 700};
  for (const PartLayout& layout : kParts) {
    const std::string path = layout.name;
    // "Head/MouthOpen" splits into the parent "Head" and the new child "MouthOpen". The lookup
    // result is dereferenced at once, so a parent listed after its child would break this.
    const size_t slash = path.rfind('/');
    engine::Object& holder =
        slash == std::string::npos ? figure : *figure.find(path.substr(0, slash));
    engine::Object& part = holder.addChild(path.substr(slash + 1));
    part.localPosition = layout.position;
    part.size = layout.size;
    auto& image = part.add<engine::Image>();
    image.catchesPointer = false;
    image.sprite = parent.engine().sprites().find("char/" + who + "/" + layout.picture);
    // With a picture its own size replaces the one from the layout.
    if (image.sprite) image.setNativeSize();
  }
  // Both mouths start active, so the open one is hidden until an animation shows it.
  figure.find(kMouthOpen)->setActive(false);
  return figure.add<engine::Character>(CharacterAnimations());
}
