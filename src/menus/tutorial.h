#pragma once
#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {
class Character;
class FadeGroup;
class Label;
class Object;
}  // namespace engine

// One tutorial overlay per scene: shows a step (a speaking character, its typing text, the
// pointer on the step's target and the pulsing circle) and remembers what the next press runs.
// The sequence of steps lives in the map and zoo controllers.
class Tutorial : public engine::Behaviour {
 public:
  static Tutorial* instance;

  engine::Character* boyCharacter = nullptr;
  engine::Character* girlCharacter = nullptr;
  engine::Label* boyLabel = nullptr;
  engine::Label* girlLabel = nullptr;
  engine::Object* _goPointer = nullptr;
  engine::FadeGroup* _cgCircle = nullptr;
  engine::Object* _goBoyButton = nullptr;

  std::function<void()> _aAfterPress;
  engine::Vec3 _vecMaxSize{1.5f, 1.5f, 1.5f};
  engine::Vec3 _vecMinSize{0.5f, 0.5f, 0.5f};
  std::string id = "tutorial";
  int iTutorialDone = 0;
  std::string id2 = "map";
  int iTutorialMap = 0;

  void requireReferences(engine::SceneReferences& references) const override;
  void awake() override;
  void onDestroy() override;

  void ShowTutorial(bool bBoy, std::function<void()> a, engine::Object* pos, int iTutorialIndex,
                    bool bLocal);
  void ClickOnTutorial();
  void CloseTutorial();
  void EnableBoy(const std::string& str);
  void EnableGirl(const std::string& str);
  void ResetCircle();
  bool IsTutorialActive() const;
  bool IsActive() const;

  void EndTutorial();
  void ResetTutorial();
  void LoadTutorial();
  bool CanCalTutorial();
  bool CanShowMapTutorial();
  void EndTutorialMap();

  // The step text of a text index; " TEXT N/A" for an index without a text.
  static std::string GetStringByIdx(int idx);

  static constexpr float kPulseSeconds = 0.45f;
  static constexpr float kTypingSeconds = 0.015f;
  static constexpr float kStandFadeSeconds = 0.2f;

 private:
  void Speak(engine::Character& speaker, engine::Label& label, engine::Character& silent,
             engine::Label& silentLabel, const std::string& str);
  void StartPulse();
  void TypeFrom(engine::Label& label, int shown);
  void SetFlag(const std::string& key, int value, int& copy);
  int ReadFlag(const std::string& key, int& copy);
};
