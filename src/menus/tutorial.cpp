/*
 * Shows one tutorial step at a time and keeps the done flags in the preferences. ShowTutorial
 * stores the action for the next press, lets one character speak, places the pointer and restarts
 * the circle; ClickOnTutorial later runs that action. The typing and the pulse go on by themselves
 * through routines and tweens, so a new step has to stop those of the previous one first.
 */
#include "menus/tutorial.h"

#include <array>
#include <string_view>

#include "engine/character.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "text/lstring.h"
#include "text/text_manager.h"

Tutorial* Tutorial::instance = nullptr;

namespace {

// The position here is the step index that ShowTutorial takes, 0 to 6, so reordering the entries
// changes what the steps say.
constexpr std::array<std::string_view, 7> kStepTexts = {
    "TUTORIAL1", "TUTORIAL2",       "TUTORIAL3",          "TUTORIAL4",
    "TUTORIAL5", "TUTORIAL_TAPTAP", LString::TUTORIAL_MAP};

constexpr const char* kTalk = "long_speaking";
constexpr const char* kStand = "standing";

// Characters (UTF-8 code points) in text: the unit of Label::visibleCharacters.
int CharacterCount(const std::string& text) {
  int count = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped: "é" is 0xC3 0xA9, and only 0xC3 is
  // counted.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

void Tutorial::awake() {
  // The registered tutorial is cleared when its scene unloads, so a live one always wins.
  if (!instance) instance = this;
}

void Tutorial::onDestroy() {
  // A second tutorial that never registered must not clear the live one.
  if (instance == this) instance = nullptr;
}

std::string Tutorial::GetStringByIdx(int idx) {
  if (idx < 0 || idx >= static_cast<int>(kStepTexts.size())) return " TEXT N/A";
  return TextManager::instance ? TextManager::instance->GetString(kStepTexts[idx]) : "";
}

void Tutorial::ShowTutorial(bool bBoy, std::function<void()> a, engine::Object* pos,
                            int iTutorialIndex, bool bLocal) {
  _aAfterPress = std::move(a);
  LoadTutorial();
  object().setActive(true);
  const std::string text = GetStringByIdx(iTutorialIndex);
  if (bBoy)
    EnableBoy(text);
  else
    EnableGirl(text);
  if (_goBoyButton) _goBoyButton->setActive(iTutorialIndex == 0);
  // Without a target the pointer stays where the last step left it.
  if (pos && _goPointer) {
    // A local position is copied as it is, which fits only when target and pointer share a
    // parent's coordinates; otherwise world positions are used.
    if (bLocal) {
      _goPointer->localPosition = pos->localPosition;
    } else {
      // A target on the scrolling board is brought into sight first, so the pointer is seen.
      engine::ScrollIntoView(*pos);
      _goPointer->setWorldPosition(pos->worldPosition());
    }
  }
  if (!_cgCircle) return;
  // The previous step's pulse is cancelled before the scale is set, or it would go on changing the
  // same circle beside the new one.
  engine().tweens().cancel(_cgCircle->object());
  _cgCircle->object().localScale = _vecMinSize;
  StartPulse();
}

void Tutorial::ResetCircle() {
  if (!_cgCircle) return;
  _cgCircle->alpha = 1;
  _cgCircle->object().localScale = _vecMinSize;
  engine().tweens().cancel(_cgCircle->object());
  StartPulse();
}

void Tutorial::StartPulse() {
  engine::Object& circle = _cgCircle->object();
  engine::Tweens& tweens = engine().tweens();
  // The end of the growth drives the cycle: after 0.45 s ResetCircle puts the circle back and
  // starts the next pulse. The fade loops without end, so ResetCircle has to cancel it, or one
  // more fade would pile up with each pulse.
  tweens.scale(circle, _vecMaxSize, kPulseSeconds).setOnComplete([this] { ResetCircle(); });
  tweens.value(circle, 1, 0, kPulseSeconds).setLoopPingPong().setOnUpdate([this](float v) {
    _cgCircle->alpha = v;
  });
}

void Tutorial::ClickOnTutorial() {
  // The action may replace itself (the next step) or hide the tutorial: run a copy.
  if (!_aAfterPress) return;
  const std::function<void()> action = _aAfterPress;
  action();
}

void Tutorial::CloseTutorial() {
  object().setActive(false);
}

void Tutorial::EnableBoy(const std::string& str) {
  Speak(*boyCharacter, *boyLabel, *girlCharacter, *girlLabel, str);
}

void Tutorial::EnableGirl(const std::string& str) {
  Speak(*girlCharacter, *girlLabel, *boyCharacter, *boyLabel, str);
}

void Tutorial::Speak(engine::Character& speaker, engine::Label& label, engine::Character& silent,
                     engine::Label& silentLabel, const std::string& str) {
  speaker.object().setActive(true);
  label.object().setActive(true);
  silent.object().setActive(false);
  silentLabel.object().setActive(false);
  speaker.play(kTalk);
  speaker.on(engine::Character::kLoopComplete, [this](const std::string& animation,
                                                      const std::string&) {
    // Other animations end loops too; only the end of a talking loop leads to standing.
    if (animation != kTalk) return;
    // Looked up when the loop ends, so the fade goes to whichever character is shown by then.
    engine::Character* shown = boyCharacter->object().activeSelf() ? boyCharacter : girlCharacter;
    shown->crossFade(kStand, kStandFadeSeconds);
  });
  label.text = str;
  // A step that starts while the previous text still types restarts the typing.
  engine().routines().stopAll(label.object());
  TypeFrom(label, 1);
}

// Shows one more character per call and schedules the next until the text is out. A text of 40
// characters shows its first at once and the last 39 steps later, after about 0.585 s. The length
// is counted anew each time, so the label's current text sets the end.
void Tutorial::TypeFrom(engine::Label& label, int shown) {
  const int length = CharacterCount(label.text);
  if (shown > length) return;
  label.visibleCharacters = shown;
  engine().routines().after(label.object(), kTypingSeconds,
                            [this, &label, shown] { TypeFrom(label, shown + 1); });
}

bool Tutorial::IsTutorialActive() const {
  return object().activeSelf();
}

bool Tutorial::IsActive() const {
  return object().activeSelf();
}

// The preferences are the source; the member is only a copy, brought up to date by each read. A
// key never written reads as 0, not done.
int Tutorial::ReadFlag(const std::string& key, int& copy) {
  copy = engine().prefs().getInt(key, 0);
  return copy;
}

void Tutorial::SetFlag(const std::string& key, int value, int& copy) {
  copy = value;
  engine().prefs().setInt(key, value);
}

void Tutorial::EndTutorial() {
  SetFlag(id, 1, iTutorialDone);
}

void Tutorial::ResetTutorial() {
  SetFlag(id, 0, iTutorialDone);
}

void Tutorial::LoadTutorial() {
  ReadFlag(id, iTutorialDone);
}

// Reads the stored flag again instead of relying on iTutorialDone, so a change made elsewhere in
// the preferences counts.
bool Tutorial::CanCalTutorial() {
  return ReadFlag(id, iTutorialDone) == 0;
}

bool Tutorial::CanShowMapTutorial() {
  return ReadFlag(id2, iTutorialMap) == 0;
}

void Tutorial::EndTutorialMap() {
  SetFlag(id2, 1, iTutorialMap);
}

void Tutorial::requireReferences(engine::SceneReferences& references) const {
  references.require(boyCharacter, "boyCharacter");
  references.require(girlCharacter, "girlCharacter");
  references.require(boyLabel, "boyLabel");
  references.require(girlLabel, "girlLabel");
  references.require(_goPointer, "_goPointer");
  references.require(_cgCircle, "_cgCircle");
}
