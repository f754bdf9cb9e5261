#pragma once
#include <cstdint>
#include <string>

#include "core/numbers.h"
#include "engine/behaviour.h"
#include "engine/clock.h"

namespace engine {
class Object;
class Label;
}  // namespace engine

// The welcome-back window: pays the earnings of the time away from a zoo, capped by the cash
// register research. One wall-clock stamp per zoo lives in the level record. The component sits
// on the window object goSelf, so its frame step runs only while the window is shown.
class WelcomeBack : public engine::Behaviour {
 public:
  engine::Object* goSelf = nullptr;
  engine::Label* txtEarning = nullptr;
  // The whole absence last offered, in seconds (the statistics keep the longest).
  int64_t iSecondsAway = 0;
  engine::Label* txtTimeAway = nullptr;
  // Shown when the absence was longer than the time paid for: how much of it was paid, and
  // that research pays for longer.
  engine::Label* txtPaidFor = nullptr;
  engine::Label* txtLimitHint = nullptr;
  engine::DateTime dt;
  engine::DateTime _dtLastTime;
  Numbers _nbOfflineEarning;
  std::string _sb;
  int iMaxSeconds = 1800;

  void requireReferences(engine::SceneReferences& references) const override;
  void update(float dt) override;

  void SaveTime();
  void LoadTime();
  bool CheckWelcome(Numbers n);
  void OpenWindow();
  void CloseWindow();
  bool IsActive() const;

 private:
  void ShowLimit(bool reached);
  // "hh:mm:ss" of the whole absence into _sb.
  void BuildTimeText(int64_t span);
};
