#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

class Engine;
class Component;

// A scene object: a name, its own active flag, a transform (local position, scale, Euler angles
// in degrees, a size for layout and hits; pivot at the centre), ordered children and
// components. Objects are owned by their parent; everything else holds plain pointers.
class Object {
 public:
  Object(Engine& engine, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return *engine_; }

  // Hierarchy.
  Object* parent() const { return parent_; }
  Object& addChild(std::string name);
  // Moves this object under newParent (at the end). With keepWorld the world position stays.
  void setParent(Object& newParent, bool keepWorld = false);
  size_t childCount() const { return children_.size(); }
  Object& child(size_t i) const { return *children_[i]; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  // Finds a descendant by a path of names separated by '/', e.g. "Board/Tile05".
  Object* find(std::string_view path) const;
  std::string path() const;
  // Copies this object with its subtree and copyable components under parent.
  Object& clone(Object& parent) const;
  // Destroys this object and its subtree at the end of the frame.
  void destroy();

  // Activity.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  // Transform.
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  Vec3 localEuler;
  Vec2 size;
  Vec3 worldPosition() const;
  void setWorldPosition(Vec3 world);
  Vec3 worldScale() const;

  // Marks this top-level object to survive scene loads.
  void keepAcrossScenes();
  bool persistent() const { return persistent_; }

  // Components.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  void attach(std::unique_ptr<Component> component);
  std::unique_ptr<Object> detach();
  // Tells the engine the hierarchy changed when this subtree holds a behaviour.
  void movedInHierarchy();

  Engine* engine_;
  std::string name_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool persistent_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
