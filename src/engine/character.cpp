/*
 * Blends keyframed animations over the rest pose of an object's named parts. play and crossFade
 * add states to one list kept in layer order; each update moves their times and weights on, drops
 * those faded out, poses the parts and then reports completed loops to the handler. Code that adds
 * states must keep that order, because pose reads each layer as one unbroken run.
 */
#include "engine/character.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/object.h"

namespace engine {

// Keys must be in order of time. Outside them the first or last value holds; between two, the
// value moves in a straight line: keys (0, 10) and (2, 20) give 12.5 at 0.5.
float Track::sample(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Key& k) { return t < k.time; });
  const Key& a = *(next - 1);
  const Key& b = *next;
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  return a.value + (b.value - a.value) * (time - a.time) / span;
}

const Animation* CharacterData::find(std::string_view name) const {
  for (const Animation& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

// States point at animations inside this data, so the shared ownership must last as long as they
// do.
Character::Character(std::shared_ptr<const CharacterData> data) : data_(std::move(data)) {}

const Animation* Character::resolve(const std::string& name) const {
  return data_ ? data_->find(name) : nullptr;
}

bool Character::play(const std::string& name, int loops, int layer) {
  const Animation* animation = resolve(name);
  if (!animation) return false;
  // Every state of the layer goes at once, fading or not; an unknown name has returned before this
  // and changed nothing.
  std::erase_if(states_, [layer](const State& s) { return s.layer == layer; });
  startState(*animation, loops, layer, "", 0);
  return true;
}

bool Character::crossFade(const std::string& name, float seconds, int loops, int layer,
                          const std::string& group) {
  const Animation* animation = resolve(name);
  if (!animation) return false;
  for (State& s : states_) {
    if (s.layer != layer || s.group != group) continue;
    // The fade starts from the present weight, so a cross-fade that interrupts another makes no
    // jump.
    s.fadeFrom = s.weight;
    s.fadeTo = 0;
    s.fadeTime = 0;
    s.fadeLength = seconds;
  }
  startState(*animation, loops, layer, group, seconds);
  return true;
}

void Character::startState(const Animation& animation, int loops, int layer,
                           const std::string& group, float fadeSeconds) {
  State s{&animation, layer, group, loops == kStoredLoops ? animation.repeatCount : loops};
  s.fadeLength = fadeSeconds;
  s.weight = fadeSeconds > 0 ? 0 : 1;
  states_.push_back(s);
  // Layers blend from the lowest up; a stable sort keeps the newest state last in its layer.
  std::stable_sort(states_.begin(), states_.end(),
                   [](const State& a, const State& b) { return a.layer < b.layer; });
}

void Character::on(std::string_view event, EventHandler handler) {
  handlers_[std::string(event)] = std::move(handler);
}

void Character::update(float dt) {
  engine().keepLively();
  advance(dt);
}

void Character::advanceState(State& state, double dt, std::vector<Event>& events) const {
  const double length = std::max(1e-6f, state.animation->duration);
  const bool endless = state.loops <= 0;
  state.time += dt;
  if (!endless) state.time = std::min(state.time, length * state.loops);
  // The small addition counts a loop whose end rounding has just missed. One long step may
  // complete several: length 0.5 and time 1.6 make 3, and each not yet counted gives its own
  // event, unless the state is fading out.
  const int completed = static_cast<int>(std::floor(state.time / length + 1e-9));
  for (; state.loopsDone < completed; ++state.loopsDone)
    if (!state.fadingOut()) events.push_back({state.animation->name});

  if (state.fadeLength <= 0) {
    state.weight = state.fadeTo;
    return;
  }
  state.fadeTime = std::min(state.fadeTime + dt, state.fadeLength);
  const float progress = static_cast<float>(state.fadeTime / state.fadeLength);
  state.weight = state.fadeFrom + (state.fadeTo - state.fadeFrom) * progress;
}

void Character::advance(float dt) {
  std::vector<Event> events;
  for (State& s : states_) advanceState(s, dt, events);
  std::erase_if(states_, [](const State& s) { return s.fadingOut() && s.weight <= 0; });
  pose();
  // Handlers run after the walk over states_ is over, so one may call play or crossFade.
  for (const Event& e : events) {
    const auto handler = handlers_.find(kLoopComplete);
    if (handler != handlers_.end() && handler->second)
      handler->second(e.animation, std::string(kLoopComplete));
  }
}

Object* Character::part(const std::string& path) {
  Object* found = object().find(path);
  // The rest values are taken when the part is first found, before pose moves it; a later reading
  // would hold animated values.
  if (found && !rest_.count(path))
    rest_[path] = {found->localPosition, found->localScale, found->localEuler, found->activeSelf()};
  return found;
}

float Character::restValue(const Rest& rest, Channel channel) const {
  switch (channel) {
    case Channel::X:
      return rest.position.x;
    case Channel::Y:
      return rest.position.y;
    case Channel::Rotation:
      return rest.euler.z;
    case Channel::ScaleX:
      return rest.scale.x;
    case Channel::ScaleY:
      return rest.scale.y;
    case Channel::Visible:
      return rest.visible ? 1.f : 0.f;
  }
  return 0;
}

namespace {

void applyChannel(Object& target, Channel channel, float value) {
  switch (channel) {
    case Channel::X:
      target.localPosition.x = value;
      break;
    case Channel::Y:
      target.localPosition.y = value;
      break;
    case Channel::Rotation:
      target.localEuler.z = value;
      break;
    case Channel::ScaleX:
      target.localScale.x = value;
      break;
    case Channel::ScaleY:
      target.localScale.y = value;
      break;
    case Channel::Visible:
      target.setActive(value >= 0.5f);
      break;
  }
}

const Track* findTrack(const Animation& animation, const std::string& part, Channel channel) {
  for (const Track& t : animation.tracks)
    if (t.part == part && t.channel == channel) return &t;
  return nullptr;
}

// The local time of a state within its current loop; a finished state holds its last pose.
float localTime(double time, float duration, int loops, int loopsDone) {
  // At the end fmod would give 0 and show the first pose: one loop of 2 seconds at time 2 must
  // stay at 2.
  if (loops > 0 && loopsDone >= loops) return duration;
  return static_cast<float>(std::fmod(time, std::max(1e-6f, duration)));
}

}  // namespace

void Character::pose() {
  // A channel once moved stays posed, so it returns to the rest pose when no state moves it.
  for (const State& s : states_)
    for (const Track& t : s.animation->tracks) {
      const bool known = std::any_of(posed_.begin(), posed_.end(), [&](const Posed& p) {
        return p.part == t.part && p.channel == t.channel;
      });
      if (!known) posed_.push_back({t.part, t.channel});
    }

  for (const Posed& c : posed_) {
    Object* target = part(c.part);
    // A missing part is skipped before rest_.at, which would throw, and is looked for again at the
    // next pose.
    if (!target) continue;
    float value = restValue(rest_.at(c.part), c.channel);
    // Each layer lays its weighted blend over what the layers below it made.
    for (size_t i = 0; i < states_.size();) {
      const int layer = states_[i].layer;
      float sum = 0, total = 0;
      for (; i < states_.size() && states_[i].layer == layer; ++i) {
        const State& s = states_[i];
        const Track* track = findTrack(*s.animation, c.part, c.channel);
        // A state without a track for this channel counts with the value from below, so it does
        // not pull the blend.
        const float v =
            track ? track->sample(localTime(s.time, s.animation->duration, s.loops, s.loopsDone))
                  : value;
        sum += s.weight * v;
        total += s.weight;
      }
      // Weights below 1 in total let the lower value through: 20 at weight 0.25 over 10 gives 5 +
      // 0.75 * 10 = 12.5. From 1 up they are averaged, so two full states of 10 and 30 give 20.
      value = total >= 1 ? sum / total : sum + (1 - total) * value;
    }
    applyChannel(*target, c.channel, value);
  }
}

// Adds up, since cross-fading an animation into itself leaves two states of one name for a while.
float Character::weight(std::string_view name) const {
  float sum = 0;
  for (const State& s : states_)
    if (s.animation->name == name) sum += s.weight;
  return sum;
}

std::string Character::current(int layer) const {
  // Walks from the back, where startState's stable sort keeps the newest state of a layer.
  for (auto s = states_.rbegin(); s != states_.rend(); ++s)
    if (s->layer == layer) return s->animation->name;
  return "";
}

int Character::loopsDone(std::string_view name) const {
  for (auto s = states_.rbegin(); s != states_.rend(); ++s)
    if (s->animation->name == name) return s->loopsDone;
  return 0;
}

}  // namespace engine
