#pragma once
#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/sprites.h"

namespace engine {

class LabelRow;

// A picture drawn at the object's size, tinted by colour.
class Image : public Component {
 public:
  Sprite sprite;
  Color color = kWhite;
  // Drawn in shades of grey before the colour tints it: the look of something locked.
  bool greyed = false;
  // Pointer hits count only where the image is at least this opaque (0 = everywhere).
  float hitAlpha = 0;
  bool catchesPointer = true;
  // Sets the object's size to the picture's native size.
  void setNativeSize();
  std::unique_ptr<Component> copy() const override { return std::make_unique<Image>(*this); }
};

// A text line or block, drawn centred unless aligned otherwise.
class Label : public Component {
 public:
  enum class Align { Left, Center, Right };
  std::string text;
  float fontSize = 40;
  Color color = kWhite;
  Align align = Align::Center;
  bool bold = false;
  bool outline = false;
  // Set in the plain face, whose digits cannot be mistaken (the game font's one reads as "l").
  bool plain = false;
  // How many characters (UTF-8 code points) are shown; negative means all.
  int visibleCharacters = -1;
  // The row whose one size this label is drawn at instead of its own (see LabelRow); a copy
  // belongs to no row.
  LabelRow* row = nullptr;
  std::unique_ptr<Component> copy() const override {
    auto label = std::make_unique<Label>(*this);
    label->row = nullptr;
    return label;
  }
};

// A clickable area over the object's size. Clicks reach the topmost active, enabled button
// under the pointer.
class Button : public Component {
 public:
  bool enabled = true;
  std::function<void()> onClick;
  void click() const {
    if (enabled && onClick) onClick();
  }
  std::unique_ptr<Component> copy() const override { return std::make_unique<Button>(*this); }
};

// An invisible area that catches the pointer (so what lies below gets no click) but draws
// nothing.
class TouchArea : public Component {
 public:
  std::unique_ptr<Component> copy() const override { return std::make_unique<TouchArea>(*this); }
};

// Multiplies the opacity of the object and its subtree.
class FadeGroup : public Component {
 public:
  float alpha = 1;
  std::unique_ptr<Component> copy() const override { return std::make_unique<FadeGroup>(*this); }
};

// Clips its children to its size and scrolls a content child vertically by drag or wheel.
// Moves its content up and down within [minY, maxY]. A drag moves it with the pointer; a drag
// let go while moving (a flick) keeps it gliding, slowing down, and a glide that runs past an
// edge springs softly back to it. A wheel step or ScrollIntoView moves it at once.
class ScrollView : public Behaviour {
 public:
  Object* content = nullptr;
  // Allowed range of the content's local y.
  float minY = 0, maxY = 0;

  // The glide loses this share of its speed in kFrictionSeconds (to 1/e).
  static constexpr float kFrictionSeconds = 0.35f;
  // Below this speed (px/s) a glide stops; a flick must be faster than kFlickSpeed to glide.
  static constexpr float kStopSpeed = 20;
  static constexpr float kFlickSpeed = 150;
  // Past an edge the glide brakes hard and the content eases back in about kBounceSeconds.
  static constexpr float kBounceSeconds = 0.08f;

  void scrollBy(float dy);
  // A drag of dy this frame.
  void drag(float dy);
  bool gliding() const { return gliding_; }
  // Ends a glide where it is, back inside the range.
  void stop();
  float velocity() const { return velocity_; }

  void update(float dt) override;

 private:
  float velocity_ = 0;
  bool dragging_ = false, movedThisFrame_ = false, gliding_ = false;
};

// Whether the object takes pointer presses: a button, a touch area or an image that catches.
bool CatchesPointer(const Object& o);

// Scrolls the nearest scroll view above o so that o lies wholly in its sight, as a player
// would before tapping it. Nothing moves when o is in sight already or under no scroll view.
void ScrollIntoView(Object& o);

}  // namespace engine
