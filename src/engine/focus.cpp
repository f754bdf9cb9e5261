/*
 * Finds the buttons the keyboard can reach by walking the two object trees afresh on each request,
 * and keeps the focus on one of them. key() and set() move the focus within that list, while
 * follow() compares the front layer with the remembered one and hands the focus on when either the
 * layer or the control has gone. The last box outlives the focused control, so its replacement can
 * be chosen by place. Focus and layers are raw pointers, so forget() has to run for an object
 * before its memory goes.
 */
#include "engine/focus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/screen_fill.h"

namespace engine {
namespace {

bool coversCanvas(const Bounds& b) {
  return b.left <= 0 && b.bottom <= 0 && b.right >= kCanvasWidth && b.top >= kCanvasHeight;
}

// An enabled button without a click handler or without area is passed over, so the focus cannot
// land where a press would do nothing.
bool isControl(const Object& o) {
  const Button* button = o.get<Button>();
  return button && button->enabled && button->onClick && o.size.x > 0 && o.size.y > 0;
}

Vec2 centre(const Bounds& b) {
  return {(b.left + b.right) / 2, (b.bottom + b.top) / 2};
}

// Visits a parent before its children and the children by index, an order front() relies on to
// tell what lies behind; an inactive object hides its whole subtree.
template <class F>
void walkShown(Object& o, F&& visit) {
  if (!o.activeSelf()) return;
  visit(o);
  for (size_t i = 0; i < o.childCount(); ++i) walkShown(o.child(i), visit);
}

struct Placed {
  Object* o;
  Bounds box;
};

bool within(float y, const Bounds& b) {
  return y >= b.bottom && y <= b.top;
}

// Rows from the top, each row left to right (right to left when mirrored). Two boxes share a
// row when each one's centre lies within the other's height.
void sortRows(std::vector<Placed>& placed, bool mirrored) {
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    return centre(a.box).y > centre(b.box).y;
  });
  for (size_t first = 0; first < placed.size();) {
    // Boxes are compared with the row's first box, not with their neighbour, so a staircase does
    // not merge into one row. With boxes 40 high centred at 100, 85 and 70, the second joins the
    // first (85 lies in 80 to 120, 100 in 65 to 105), but 70 starts a new row.
    const Bounds& head = placed[first].box;
    size_t end = first + 1;
    while (end < placed.size() && within(centre(placed[end].box).y, head) &&
           within(centre(head).y, placed[end].box))
      ++end;
    std::stable_sort(placed.begin() + long(first), placed.begin() + long(end),
                     [mirrored](const Placed& a, const Placed& b) {
                       const float ax = centre(a.box).x, bx = centre(b.box).x;
                       return mirrored ? ax > bx : ax < bx;
                     });
    first = end;
  }
}

// With nested scroll views the innermost one counts.
Object* scrollViewAbove(const Object& o) {
  for (Object* p = o.parent(); p; p = p->parent())
    if (p->get<ScrollView>()) return p;
  return nullptr;
}

// Reading order, where a scroll view's controls read together at the place of the view.
void sortReading(std::vector<Object*>& controls, bool mirrored) {
  std::vector<Placed> units;
  std::vector<std::pair<Object*, std::vector<Placed>>> views;
  for (Object* o : controls) {
    Object* view = scrollViewAbove(*o);
    if (!view) {
      units.push_back({o, OwnBounds(*o)});
      continue;
    }
    auto it = std::find_if(views.begin(), views.end(), [view](auto& v) { return v.first == view; });
    if (it == views.end()) {
      // The view stands in once for its controls, with its own box, so controls scrolled far out
      // of it do not scatter among those outside.
      units.push_back({view, OwnBounds(*view)});
      it = views.insert(views.end(), {view, {}});
    }
    it->second.push_back({o, OwnBounds(*o)});
  }
  sortRows(units, mirrored);
  controls.clear();
  for (const Placed& unit : units) {
    auto it =
        std::find_if(views.begin(), views.end(), [&unit](auto& v) { return v.first == unit.o; });
    if (it == views.end()) {
      controls.push_back(unit.o);
      continue;
    }
    sortRows(it->second, mirrored);
    for (const Placed& p : it->second) controls.push_back(p.o);
  }
}

bool contains(const std::vector<Object*>& list, const Object* o) {
  return std::find(list.begin(), list.end(), o) != list.end();
}

}  // namespace

Focus::Layer Focus::front() const {
  Layer layer;
  auto visit = [&](Object& o) {
    // What was gathered so far lies behind this object, so it is dropped. The object itself stays
    // out of the list even if it is a button.
    if (CatchesPointer(o) && coversCanvas(CoveredBounds(o, engine_.screen()))) {
      layer.base = &o;
      layer.controls.clear();
    } else if (isControl(o)) {
      layer.controls.push_back(&o);
    }
  };
  // The persistent tree is walked second, so a covering object there also drops the scene's
  // controls.
  walkShown(engine_.sceneRoot(), visit);
  walkShown(engine_.persistentRoot(), visit);
  if (layer.controls.empty() && layer.base && isControl(*layer.base))
    layer.controls.push_back(layer.base);
  sortReading(layer.controls, mirrored_);
  return layer;
}

std::vector<Object*> Focus::controls() const {
  return front().controls;
}

void Focus::moveTo(Object* control) {
  take(control);
  if (control) ScrollIntoView(*control);
}

void Focus::take(Object* control) {
  current_ = control;
  if (control) lastBox_ = OwnBounds(*control);
}

void Focus::clear() {
  current_ = layer_ = nullptr;
  lastBox_.reset();
  covered_.clear();
}

// Needs lastBox_, which take() sets along with any focused control.
Object* Focus::nearest(const std::vector<Object*>& controls, NavKey direction) const {
  const Vec2 from = centre(*lastBox_);
  Object* best = nullptr;
  float bestCost = std::numeric_limits<float>::max();
  for (Object* o : controls) {
    const Vec2 to = centre(OwnBounds(*o));
    const float dx = to.x - from.x, dy = to.y - from.y;
    const bool vertical = direction == NavKey::Up || direction == NavKey::Down;
    const float sign = direction == NavKey::Down || direction == NavKey::Left ? -1 : 1;
    const float along = sign * (vertical ? dy : dx), across = vertical ? dx : dy;
    // Only a control past the focused one's edge that way: not one beside it in its row.
    const float edge =
        vertical ? lastBox_->top - lastBox_->bottom : lastBox_->right - lastBox_->left;
    if (o == current_ || along <= edge / 2) continue;
    // Straight on counts more than aside: a neighbour in the same row or column wins.
    const float cost = along + 2 * std::abs(across);
    if (cost < bestCost) bestCost = cost, best = o;
  }
  return best;
}

Object* Focus::closest(const std::vector<Object*>& controls) const {
  const Vec2 from = centre(*lastBox_);
  const auto distance = [&from](Object* o) {
    const Vec2 to = centre(OwnBounds(*o));
    return std::hypot(to.x - from.x, to.y - from.y);
  };
  // Equal distances go to the control that reads first.
  return *std::min_element(controls.begin(), controls.end(),
                           [&](Object* a, Object* b) { return distance(a) < distance(b); });
}

void Focus::key(NavKey key) {
  const std::vector<Object*> list = controls();
  shown_ = true;
  if (list.empty()) return;
  const auto at = std::find(list.begin(), list.end(), current_);
  switch (key) {
    case NavKey::Press:
      // With no valid focus, a press only puts the focus on the first control and clicks nothing.
      if (at == list.end()) return moveTo(list.front());
      ScrollIntoView(*current_);
      current_->get<Button>()->click();
      return;
    case NavKey::Next:
      return moveTo(at == list.end() || at + 1 == list.end() ? list.front() : *(at + 1));
    case NavKey::Previous:
      return moveTo(at == list.end() || at == list.begin() ? list.back() : *(at - 1));
    default:
      if (at == list.end()) return moveTo(list.front());
      if (Object* next = nearest(list, key)) moveTo(next);
      return;
  }
}

// A control outside the front layer leaves the focus where it was.
void Focus::set(Object& control) {
  shown_ = true;
  if (contains(controls(), &control)) moveTo(&control);
}

void Focus::follow() {
  Layer f = front();
  if (f.base != layer_) {
    Object* restore = nullptr;
    const auto back = std::find_if(covered_.begin(), covered_.end(),
                                   [&f](const Covered& c) { return c.layer == f.base; });
    if (back != covered_.end()) {
      restore = back->focused;
      // Layers opened above the returning one go with its entry: if A was covered by B and B by C,
      // going straight back to A drops both A and B.
      covered_.erase(back, covered_.end());
    } else {
      covered_.push_back({layer_, current_});
    }
    layer_ = f.base;
    current_ = nullptr;
    // The remembered control may be null, hidden or disabled by now; then the first control takes
    // the focus.
    if (contains(f.controls, restore)) return take(restore);
    if (!f.controls.empty()) take(f.controls.front());
    return;
  }
  if (current_ && contains(f.controls, current_)) {
    // Refreshed on each call, so the box keeps up with a control that scrolls or moves.
    lastBox_ = OwnBounds(*current_);
    return;
  }
  // The focused control went (hidden, disabled or destroyed): its nearest neighbour takes over.
  current_ = nullptr;
  if (!f.controls.empty()) take(lastBox_ ? closest(f.controls) : f.controls.front());
}

// A covered layer's entry goes with the layer, but one that loses only its control stays, so
// returning there still counts as a return.
void Focus::forget(const Object& object) {
  if (current_ == &object) current_ = nullptr;
  if (layer_ == &object) layer_ = nullptr;
  std::erase_if(covered_, [&object](const Covered& c) { return c.layer == &object; });
  for (Covered& c : covered_)
    if (c.focused == &object) c.focused = nullptr;
}

}  // namespace engine
