#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clipboard.h"
#include "engine/focus.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/routines.h"
#include "engine/sprites.h"
#include "engine/tweens.h"

namespace engine {

class Object;
class Behaviour;
class ScrollView;
class Clock;
class Files;
class Prefs;
class Log;
class Audio;

// Facts about the running program that the game asks the platform for.
struct AppInfo {
  std::string version = "0.0.0";
  // The system language's English display name ("German", "Portuguese", ...).
  std::string systemLanguage = "English";
  // The decimal separator of the chosen locale.
  char decimalSeparator = '.';
  // Folder of the shipped data (localized_texts/text.xml ...).
  std::string assetDir = "assets";
  // The platform's own wishes, until the player chooses: its text size in percent and whether
  // it asks for less motion.
  int textSizePercent = 100;
  bool reducedMotion = false;
  // The data folder is read-only and the program plays on it without the folder lock: nothing
  // is written there.
  bool readOnlyData = false;
};

// The platform layer's hub: services, the scene tree and the frame loop.
//
// One frame, in a fixed order:
//   1. Behaviours new since the last frame are awoken; the set of behaviours active in the
//      hierarchy is taken. Focus, pause and quit events, then taps, keys and scrolls, are handed
//      out.
//   2. start() for behaviours of that set not started yet, then update(dt) for each of them in
//      hierarchy order (skipping any deactivated or destroyed meanwhile).
//   3. Tweens advance; their update and completion callbacks run.
//   4. Routines whose wait is over run.
//   5. Destroyed objects are freed; a pending scene load happens; the keyboard's focus follows
//      the front layer.
// The backend draws after frame() returns: the scene, then the persistent objects, each
// object before its children (later drawn on top).
class Engine {
 public:
  Engine(Clock& clock, Files& files, Prefs& prefs, Log& log, Audio& audio, AppInfo info = {});
  ~Engine();

  Clock& clock() const { return clock_; }
  Files& files() const { return files_; }
  Prefs& prefs() const { return prefs_; }
  Log& log() const { return log_; }
  Audio& audio() const { return audio_; }
  const AppInfo& info() const { return info_; }
  AppInfo& info() { return info_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  Focus& focus() { return focus_; }
  const Focus& focus() const { return focus_; }
  Tweens& tweens() { return tweens_; }
  Routines& routines() { return routines_; }
  SpriteBank& sprites() { return sprites_; }
  // The system's clipboard; one kept in memory until the platform gives its own.
  Clipboard& clipboard() const { return *clipboard_; }
  void useClipboard(Clipboard& clipboard) { clipboard_ = &clipboard; }
  const SpriteBank& sprites() const { return sprites_; }

  // Scenes.
  using SceneBuilder = std::function<void(Object& root)>;
  void registerScene(const std::string& name, SceneBuilder builder);
  bool hasScene(const std::string& name) const { return builders_.count(name) > 0; }
  // Takes effect at the end of the current frame (at once when no frame is running).
  void loadScene(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  Object& sceneRoot() const { return *sceneRoot_; }
  Object& persistentRoot() const { return *persistentRoot_; }
  // Looks a path up in the scene, then among the persistent objects.
  Object* find(std::string_view path) const;
  // The scene references the behaviours of the scene need but were not given, each as
  // "object path: member". A scene is checked once it is built: what is unset goes to the log,
  // and with strict references (tests and debug builds) the load throws std::logic_error.
  std::vector<std::string> unsetReferences() const;
  void setStrictReferences(bool strict) { strictReferences_ = strict; }

  // Application events; they reach the behaviours at the start of the next frame.
  void setFocus(bool focused);
  void setPaused(bool paused);
  // Asks the program to end: every behaviour gets onQuit() at the next frame, after which
  // quitting() is true and the loop stops.
  void quit();
  bool quitting() const { return quitDone_; }
  // Whether an application event waits for the next frame.
  bool appEventsWaiting() const { return !events_.empty(); }

  void frame(float dt);
  // Whether the last frame moved something that wants smooth drawing: the player touched the
  // screen, a tween that is not ambient moved, or a behaviour asked with keepLively().
  bool lively() const { return input_.touched() || tweens_.lively() || livelyAsked_; }
  // Called during a frame by a behaviour that animates in its update (a spinning wheel).
  void keepLively() { livelyAsked_ = true; }
  float deltaTime() const { return dt_; }
  // Every label is drawn this many times its own font size (then fitted to its box).
  float textScale() const { return textScale_; }
  void setTextScale(float scale) { textScale_ = scale; }
  uint64_t frameCount() const { return frameCount_; }

  // The topmost active object under a canvas point that catches the pointer, or null.
  Object* hitTest(Vec2 at) const;
  // The part of the canvas plane the window shows, in canvas pixels; a window of another shape
  // than the canvas shows more of it. Empty until the platform says (headless), which carries
  // no ScreenFill beyond its object's own box.
  const Bounds& screen() const { return screen_; }
  void setScreen(const Bounds& screen) { screen_ = screen; }

  // Called by objects.
  void hierarchyChanged() { ++hierarchyVersion_; }
  void objectDestroyed(Object& object);
  void markForDestroy(Object& object);

 private:
  void awakeNew();
  void collectBehaviours();
  void dispatchAppEvents();
  void dispatchPointer();
  void click(Vec2 at);
  // The scroll view nearest above the topmost pointer catcher at a point, or null.
  ScrollView* scrollViewAt(Vec2 at) const;
  void purgeDestroyed();
  void switchScene();
  void checkReferences();

  Clock& clock_;
  Files& files_;
  Prefs& prefs_;
  Log& log_;
  Audio& audio_;
  AppInfo info_;
  Random random_;
  Input input_;
  Bounds screen_;
  Focus focus_;
  // The last press stopped a glide, so its tap clicks nothing.
  bool pressStoppedGlide_ = false;
  Tweens tweens_;
  Routines routines_;
  SpriteBank sprites_;
  MemoryClipboard memoryClipboard_;
  Clipboard* clipboard_ = &memoryClipboard_;

  std::map<std::string, SceneBuilder> builders_;
  bool strictReferences_;
  std::string sceneName_, pendingScene_;
  std::unique_ptr<Object> sceneRoot_, persistentRoot_;

  std::vector<Behaviour*> ordered_, active_;
  uint64_t orderedVersion_ = ~uint64_t(0), hierarchyVersion_ = 0;
  std::vector<Object*> doomed_;

  struct AppEvent {
    enum class Kind { Focus, Pause, Quit } kind;
    bool flag;
  };
  std::vector<AppEvent> events_;
  bool quitAsked_ = false, quitDone_ = false;
  bool inFrame_ = false;
  bool livelyAsked_ = false;
  float dt_ = 0;
  float textScale_ = 1;
  uint64_t frameCount_ = 0;
};

}  // namespace engine
