#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

class Object;

// What one track of an animation moves on its part.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Visible };

struct Key {
  float time = 0;
  float value = 0;
};

// The keyframes of one channel of one part, sorted by time. Values between keys are linear;
// before the first key and after the last the nearest key holds.
struct Track {
  std::string part;  // path of the part below the character's object, e.g. "Head/Mouth"
  Channel channel = Channel::X;
  std::vector<Key> keys;
  float sample(float time) const;
};

struct Animation {
  std::string name;
  float duration = 1;   // seconds per loop
  int repeatCount = 0;  // loops played before the last pose holds; 0 = for ever
  std::vector<Track> tracks;
};

struct CharacterData {
  std::vector<Animation> animations;
  const Animation* find(std::string_view name) const;
};

// Plays named, keyframed animations on the parts (child objects) of its object.
//
// Each play or cross-fade starts a state: an animation with its own clock, layer, group,
// loop count and weight. A cross-fade ramps the new state's weight from 0 to 1 while the states
// of the same layer and group ramp to 0 and are then dropped. Within a layer the channel values
// of the states are blended by weight; a channel that no state moves keeps the part's rest pose
// (its transform when the character first posed it). A higher layer is laid over the lower ones
// by its total weight. A part is shown while its blended visibility is at least one half.
//
// Every completed loop of a state raises the event "loopComplete" with the animation's name;
// states that are fading out raise none. Handlers run after the pose of the frame is set and
// may start new animations. The clock of a state is the sum of the frame times, so the loop
// count never drifts from the time played.
class Character : public Behaviour {
 public:
  using EventHandler = std::function<void(const std::string& animation, const std::string& event)>;
  static constexpr std::string_view kLoopComplete = "loopComplete";
  // Stands for the loop count stored in the animation data.
  static constexpr int kStoredLoops = -1;

  explicit Character(std::shared_ptr<const CharacterData> data);

  // Starts the animation at once, replacing every state of its layer. False if it is unknown.
  bool play(const std::string& name, int loops = kStoredLoops, int layer = 0);
  // Fades the animation in over seconds while the states of the same layer and group fade out.
  bool crossFade(const std::string& name, float seconds, int loops = kStoredLoops, int layer = 0,
                 const std::string& group = "");
  // Sets the handler of an event name; a second call replaces the first.
  void on(std::string_view event, EventHandler handler);

  // Asks for smooth drawing: a speaking keeper moves in every frame, like a window opening.
  void update(float dt) override;
  // Moves every state on by dt seconds, poses the parts and raises the events.
  void advance(float dt);

  // The summed weight of the states playing the animation (0 when none does).
  float weight(std::string_view name) const;
  // The animation of the newest state on the layer, or "" when the layer is empty.
  std::string current(int layer = 0) const;
  // Loops completed by the newest state of the animation.
  int loopsDone(std::string_view name) const;
  const CharacterData& data() const { return *data_; }

 private:
  struct State {
    const Animation* animation;
    int layer;
    std::string group;
    int loops;
    double time = 0;
    int loopsDone = 0;
    float weight = 0, fadeFrom = 0, fadeTo = 1;
    double fadeTime = 0, fadeLength = 0;
    bool fadingOut() const { return fadeTo == 0; }
  };
  struct Rest {
    Vec3 position, scale, euler;
    bool visible = true;
  };
  struct Event {
    std::string animation;
  };
  struct Posed {
    std::string part;
    Channel channel;
  };

  const Animation* resolve(const std::string& name) const;
  void startState(const Animation& animation, int loops, int layer, const std::string& group,
                  float fadeSeconds);
  void advanceState(State& state, double dt, std::vector<Event>& events) const;
  void pose();
  Object* part(const std::string& path);
  float restValue(const Rest& rest, Channel channel) const;

  std::shared_ptr<const CharacterData> data_;
  std::vector<State> states_;
  std::map<std::string, EventHandler, std::less<>> handlers_;
  std::map<std::string, Rest, std::less<>> rest_;
  std::vector<Posed> posed_;
};

}  // namespace engine
