#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/sprites.h"

namespace engine {
class Object;
class Image;
class Label;
}  // namespace engine

// The lucky wheel: one spin grants an earnings multiplier of x1.1 to x2.0 for 300 seconds of
// wall-clock time, kept in the preferences so it survives leaving the zoo and restarts. The
// component sits on an object that stays active (its frame step runs whether or not the window
// goSelf is shown).
class BonusWheel : public engine::Behaviour {
 public:
  // Scene references (set by the scene builder).
  engine::Object* goDots = nullptr;
  engine::Object* goText = nullptr;
  engine::Object* tWheel = nullptr;
  // The disc with its factors written with a decimal point [0] or a comma [1].
  std::array<engine::Sprite, 2> sprDiscs;
  engine::Image* imgButton = nullptr;
  // Spin button: [0] ready, [1] spun.
  std::array<engine::Sprite, 2> sprPlayButton;
  engine::Color colInactive{0.55f, 0.55f, 0.55f, 1};
  engine::Image* imgWheelButton = nullptr;
  engine::Label* txtPercent = nullptr;
  engine::Label* txtTimer = nullptr;
  // The result announced in the window once the wheel rests.
  engine::Label* txtResult = nullptr;
  engine::Object* goSelf = nullptr;
  std::array<engine::Sprite, 2> sprDots;

  float _fWheelAngle = 0;
  engine::Vec3 vecWheelAngle;
  // Degrees turned per step of kStepSeconds; above 0 only while the wheel turns. It falls by
  // one per second of turning, so the wheel turns and slows the same at any frame rate.
  float increment = 0;
  static constexpr float kStepSeconds = 1.0f / 60;
  // The share of a spin's speed, and so about of its time, left with reduced motion.
  static constexpr float kReducedSpinShare = 0.3f;
  // Time not yet turned, below one step.
  float stepTime = 0;
  // How long the result stays announced before the window closes by itself.
  static constexpr float kResultSeconds = 2.5f;
  float resultTime = 0;
  static constexpr std::array<int, 20> iPerc{10, 20, 30, 40, 50, 60, 70, 80, 90, 100,
                                             10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  static constexpr std::array<float, 20> fPerc{1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f,
                                               1.8f, 1.9f, 2.0f, 1.1f, 1.2f, 1.3f, 1.4f,
                                               1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f};
  std::string _sb;
  bool bSpin = false;
  // The segment of the last spin; -1 while a spin is under way.
  int iSelectedBonus = 0;
  std::vector<engine::Image*> imgDots;
  // Seconds since the running bonus started.
  int64_t ts = 0;
  int _iSec = 0, _iMin = 0;
  int _iBonusTime = 300;
  int iLightPhase = 0;
  float fDefault = 0.03f;
  float fChangeTime = 0.05f;
  int iCnt = 1;

  void requireReferences(engine::SceneReferences& references) const override;
  void start() override;
  void update(float dt) override;

  void OpenWindow();
  void Spin();
  void CloseWindow();
  bool IsActive() const;

  void PlaceDots();
  void SwapLights();
  void UpdateWheel();
  void UpdateBonusTime();
  void SetTime(int time);
  void InitButton();
  void CreateText();

  // The segment under the pointer for a wheel angle in degrees.
  static int SegmentAt(float angle);
  // Where a wheel at angle turning with increment comes to rest.
  static float RestAngle(float angle, float increment);
  // True when the pointer at angle is at least margin degrees from either border of its segment.
  static bool ClearOfBorders(float angle, float margin);
  // The increment nearest to `increment` whose rest angle is clear of the segment borders.
  static float ClearIncrement(float angle, float increment);

 private:
  // Brings back a bonus stored in the preferences; a damaged entry counts as no bonus.
  void RestoreBonus();
  void ApplyResult(int segment);
  void Step();
  void AnnounceResult();
  // Bonus seconds left, from 0 to the bonus time, or negative once the bonus is over (also when
  // the clock was set back past its start); updates ts.
  int64_t RemainingSeconds();
  const std::string& CountdownText(int64_t remaining);
};
