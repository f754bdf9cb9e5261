/*
 * Keeps the tree of scene objects: each parent owns its children through unique pointers, and a
 * child points back plainly. Adding, attaching or moving tells the engine when its order of
 * behaviours may have changed. World positions and scales are worked out on request by walking up
 * the parents, so nothing cached can go stale. Destruction takes two steps: destroy marks the
 * object and tells the engine, and the destructor runs when the owning pointer goes.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/behaviour.h"
#include "engine/component.h"
#include "engine/engine.h"

namespace engine {

Object::Object(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Object::~Object() {
  // The children are members, so they still exist here and are destroyed after this body: a
  // parent's onDestroy runs before those of its children.
  engine_->objectDestroyed(*this);
  for (auto& c : components_)
    if (auto* b = c->asBehaviour()) b->onDestroy();
}

Object& Object::addChild(std::string name) {
  auto child = std::make_unique<Object>(*engine_, std::move(name));
  child->parent_ = this;
  children_.push_back(std::move(child));
  engine_->hierarchyChanged();
  return *children_.back();
}

// Hands the owning pointer to the caller, which must store it again or the object dies with it.
// Needs a parent.
std::unique_ptr<Object> Object::detach() {
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<Object>& o) { return o.get() == this; });
  std::unique_ptr<Object> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void Object::setParent(Object& newParent, bool keepWorld) {
  // An object without a parent has no owning pointer in the tree to move, so a root stays where it
  // is.
  if (&newParent == parent_ || &newParent == this || !parent_) return;
  // Read before detaching, since the world position depends on the old parent.
  const Vec3 world = keepWorld ? worldPosition() : Vec3{};
  auto self = detach();
  parent_ = &newParent;
  newParent.children_.push_back(std::move(self));
  if (keepWorld) setWorldPosition(world);
  movedInHierarchy();
}

int Object::siblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Object::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  const int from = siblingIndex();
  // The index counts after removal: in A B C D, moving A to 2 gives B C A D. Values out of range
  // go to the nearest end.
  const int to = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
  if (from == to) return;
  auto self = std::move(s[from]);
  s.erase(s.begin() + from);
  s.insert(s.begin() + to, std::move(self));
  movedInHierarchy();
}

// The frame order lists behaviours only: moving a subtree without any leaves it as it is, which
// spares its rebuild when visitors hop between walking points.
void Object::movedInHierarchy() {
  // Walks the subtree with its own stack and stops at the first behaviour, as one notice is
  // enough.
  std::vector<const Object*> stack{this};
  while (!stack.empty()) {
    const Object* o = stack.back();
    stack.pop_back();
    for (const auto& c : o->components_)
      if (c->asBehaviour()) {
        engine_->hierarchyChanged();
        return;
      }
    for (const auto& child : o->children_) stack.push_back(child.get());
  }
}

// An empty path gives this object itself. Among children of the same name the first in order wins,
// and the search does not come back to try the others.
Object* Object::find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(at);
}

std::string Object::path() const {
  // Leaves out the root's name, so the result can be passed to find on the root.
  if (!parent_ || !parent_->parent_) return name_;
  return parent_->path() + "/" + name_;
}

Object& Object::clone(Object& parent) const {
  Object& copy = parent.addChild(name_);
  copy.localPosition = localPosition;
  copy.localScale = localScale;
  copy.localEuler = localEuler;
  copy.size = size;
  copy.active_ = active_;
  // Components whose copy gives null are left out. The persistent and destroyed flags are not
  // carried over either.
  for (auto& c : components_)
    if (auto dup = c->copy()) copy.attach(std::move(dup));
  for (auto& c : children_) c->clone(copy);
  return copy;
}

void Object::destroy() {
  if (destroyed_) return;
  // Takes effect at once in activeInHierarchy, for the whole subtree, while the memory stays valid
  // until the engine frees it.
  destroyed_ = true;
  engine_->markForDestroy(*this);
}

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_ || o->destroyed_) return false;
  return true;
}

void Object::setActive(bool active) {
  active_ = active;
}

Vec3 Object::worldPosition() const {
  if (!parent_) return localPosition;
  const Vec3 origin = parent_->worldPosition();
  const Vec3 scale = parent_->worldScale();
  // Rotation plays no part: a parent at x 10 with scale 2 puts a child at local x 3 at world x 16.
  return {origin.x + localPosition.x * scale.x, origin.y + localPosition.y * scale.y,
          origin.z + localPosition.z * scale.z};
}

void Object::setWorldPosition(Vec3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  const Vec3 origin = parent_->worldPosition();
  const Vec3 scale = parent_->worldScale();
  // Undoes worldPosition on each axis. Under a zero scale every local value lands on the parent's
  // origin, so 0 serves and the division is avoided.
  auto local = [](float w, float o, float s) { return s == 0 ? 0 : (w - o) / s; };
  localPosition = {local(world.x, origin.x, scale.x), local(world.y, origin.y, scale.y),
                   local(world.z, origin.z, scale.z)};
}

Vec3 Object::worldScale() const {
  Vec3 s = localScale;
  for (const Object* o = parent_; o; o = o->parent_) {
    s.x *= o->localScale.x;
    s.y *= o->localScale.y;
    s.z *= o->localScale.z;
  }
  return s;
}

void Object::keepAcrossScenes() {
  if (persistent_) return;
  persistent_ = true;
  Object& home = engine_->persistentRoot();
  if (parent_ != &home) setParent(home, true);
}

void Object::attach(std::unique_ptr<Component> component) {
  // Set before the engine hears of the change, so the component already knows its object.
  component->object_ = this;
  components_.push_back(std::move(component));
  engine_->hierarchyChanged();
}

}  // namespace engine
