#pragma once
#include <functional>

#include "engine/behaviour.h"

namespace engine {
class Object;
}

// A yes/no confirmation that runs the caller's action for yes or no, then closes.
// Lives on an object that stays active; goShadow and goSelf are its children.
class ResetDialog : public engine::Behaviour {
 public:
  engine::Object* goShadow = nullptr;
  engine::Object* goSelf = nullptr;
  std::function<void()> aAccept;
  std::function<void()> aDecline;

  void requireReferences(engine::SceneReferences& references) const override;
  void start() override;

  void OpenDialog(std::function<void()> success, std::function<void()> failure);
  void Accept();
  void Decline();
  void CloseDialog();
  bool IsActive() const;
};
