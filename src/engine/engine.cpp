/*
 * Runs the game frame by frame over two object trees, one for the current scene and one kept
 * across scene changes. A frame wakes new behaviours, hands out application events and input,
 * starts and updates behaviours, then advances tweens and routines. Scene loads and destructions
 * asked for during a frame wait until its end, because the loops hold plain pointers into the
 * trees. The list of active behaviours is filled while waking and then shared by the event, start
 * and update loops.
 */
#include "engine/engine.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/behaviour.h"
#include "engine/components.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/screen_fill.h"

namespace engine {
namespace {

#ifdef ZOO_STRICT_REFERENCES
constexpr bool kStrictReferences = true;
#else
constexpr bool kStrictReferences = false;
#endif

// Visits o and its subtree in hierarchy order, skipping inactive subtrees.
template <class F>
void walkActive(Object& o, F&& visit) {
  if (!o.activeSelf()) return;
  visit(o);
  for (size_t i = 0; i < o.childCount(); ++i) walkActive(o.child(i), visit);
}

// Whether at falls on a part of o's picture opaque enough to take touches (the picture fills
// the object's size, y up in the world and down in the picture).
bool opaqueAt(const Object& o, Vec2 at, const SpriteBank& sprites) {
  const Image* img = o.get<Image>();
  if (!img || img->hitAlpha <= 0 || !img->sprite) return true;
  const Vec3 c = o.worldPosition();
  const Vec3 s = o.worldScale();
  const float w = o.size.x * std::abs(s.x), h = o.size.y * std::abs(s.y);
  if (w <= 0 || h <= 0) return false;
  const SpriteRecipe& recipe = sprites.recipe(img->sprite.id);
  // A point 50 right of the centre of a box 200 wide falls at 75 in a picture 100 wide.
  const Vec2 px{(at.x - c.x + w / 2) / w * float(recipe.width),
                (c.y + h / 2 - at.y) / h * float(recipe.height)};
  return recipe.opacityAt(px) >= img->hitAlpha;
}

// The topmost pointer catcher under at within o's subtree; clipped by scroll views. Boxes
// count as carried out to the screen's edges by their ScreenFill.
void hitWalk(Object& o, Vec2 at, const Bounds& screen, const SpriteBank& sprites, Object*& hit) {
  if (!o.activeSelf()) return;
  const bool inside = CoveredBounds(o, screen).contains(at);
  // Only a scroll view cuts off its subtree; children of other objects may lie outside their
  // parent's box and are still tried.
  if (o.get<ScrollView>() && !inside) return;
  // A later match replaces an earlier one, so children win over their parent and later siblings
  // over earlier ones.
  if (CatchesPointer(o) && inside && opaqueAt(o, at, sprites)) hit = &o;
  for (size_t i = 0; i < o.childCount(); ++i) hitWalk(o.child(i), at, screen, sprites, hit);
}

}  // namespace

Engine::Engine(Clock& clock, Files& files, Prefs& prefs, Log& log, Audio& audio, AppInfo info)
    : clock_(clock),
      files_(files),
      prefs_(prefs),
      log_(log),
      audio_(audio),
      info_(std::move(info)),
      focus_(*this),
      strictReferences_(kStrictReferences) {
  sceneRoot_ = std::make_unique<Object>(*this, "");
  persistentRoot_ = std::make_unique<Object>(*this, "");
  if (info_.readOnlyData) files_.refuseWrites();
}

Engine::~Engine() {
  // The trees are freed while the engine's other members still exist, so code run by their
  // destruction can use them.
  sceneRoot_.reset();
  persistentRoot_.reset();
}

void Engine::registerScene(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

void Engine::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    log_.error("no scene named " + name);
    return;
  }
  // Within a frame only the name is kept, so the last of several loads wins.
  pendingScene_ = name;
  if (!inFrame_) switchScene();
}

Object* Engine::find(std::string_view path) const {
  if (Object* o = sceneRoot_->find(path)) return o;
  return persistentRoot_->find(path);
}

void Engine::setFocus(bool focused) {
  events_.push_back({AppEvent::Kind::Focus, focused});
}
void Engine::setPaused(bool paused) {
  events_.push_back({AppEvent::Kind::Pause, paused});
}

void Engine::quit() {
  if (quitAsked_) return;
  quitAsked_ = true;
  events_.push_back({AppEvent::Kind::Quit, true});
}

void Engine::collectBehaviours() {
  // The trees are walked again only when the hierarchy version has moved on; whether each object
  // is active is asked on every call below.
  if (orderedVersion_ != hierarchyVersion_) {
    ordered_.clear();
    auto gather = [this](Object& root) {
      std::vector<Object*> stack{&root};
      while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components())
          if (auto* b = c->asBehaviour()) ordered_.push_back(b);
        // Pushed last to first, so the first child is popped first and the order is parent, then
        // children in turn.
        for (size_t i = o->childCount(); i-- > 0;) stack.push_back(&o->child(i));
      }
    };
    gather(*sceneRoot_);
    gather(*persistentRoot_);
    orderedVersion_ = hierarchyVersion_;
  }
  active_.clear();
  for (Behaviour* b : ordered_)
    if (b->object().activeInHierarchy()) active_.push_back(b);
}

void Engine::awakeNew() {
  // Awaking may build more objects; repeat until nothing new is active.
  for (bool more = true; more;) {
    // The pass that ends the loop wakes nothing, so it leaves behind a full list of active
    // behaviours for the rest of the frame.
    more = false;
    collectBehaviours();
    for (Behaviour* b : active_) {
      // An awake() earlier in this pass may have switched this object off; it stays unawoken and
      // gets its turn once it is active again.
      if (b->awoken_ || !b->object().activeInHierarchy()) continue;
      b->awoken_ = true;
      b->awake();
      more = true;
    }
  }
}

void Engine::dispatchAppEvents() {
  // Taken out first, so an event raised by a handler, such as quit() from onPause, waits for the
  // next frame.
  auto events = std::move(events_);
  events_.clear();
  for (const AppEvent& e : events) {
    // The player may be leaving: what is saved now also survives a power cut.
    const bool leaving = e.kind == AppEvent::Kind::Quit ||
                         (e.kind == AppEvent::Kind::Focus && !e.flag) ||
                         (e.kind == AppEvent::Kind::Pause && e.flag);
    std::optional<DurableWrites> durable;
    // Lives until the end of this event's turn, so it covers the handlers of every behaviour.
    if (leaving) durable.emplace(files_);
    for (Behaviour* b : active_) {
      switch (e.kind) {
        case AppEvent::Kind::Focus:
          b->onFocus(e.flag);
          break;
        case AppEvent::Kind::Pause:
          b->onPause(e.flag);
          break;
        case AppEvent::Kind::Quit:
          b->onQuit();
          break;
      }
    }
    if (e.kind == AppEvent::Kind::Quit) quitDone_ = true;
  }
}

Object* Engine::hitTest(Vec2 at) const {
  Object* hit = nullptr;
  hitWalk(*sceneRoot_, at, screen_, sprites_, hit);
  // Walked second, so a hit in the persistent tree beats one in the scene.
  hitWalk(*persistentRoot_, at, screen_, sprites_, hit);
  return hit;
}

void Engine::click(Vec2 at) {
  input_.pointer_ = at;
  // Climbs from the hit object to the nearest button. A disabled button also ends the search, so
  // the click does not reach a button further up.
  for (Object* o = hitTest(at); o; o = o->parent()) {
    if (auto* button = o->get<Button>()) {
      button->click();
      return;
    }
  }
}

ScrollView* Engine::scrollViewAt(Vec2 at) const {
  for (Object* o = hitTest(at); o; o = o->parent())
    if (auto* view = o->get<ScrollView>()) return view;
  return nullptr;
}

void Engine::dispatchPointer() {
  // A press on a gliding view stops the glide; its tap is no tap on what lies below.
  if (input_.pressed_) {
    focus_.hideRing();
    ScrollView* view = scrollViewAt(input_.pressAt_);
    // Set anew by each press and kept between frames, since the tap may arrive in a later frame
    // than its press.
    pressStoppedGlide_ = view && view->gliding();
    if (pressStoppedGlide_) view->stop();
  }
  for (const auto& tap : input_.taps_) {
    if (pressStoppedGlide_) {
      pressStoppedGlide_ = false;
      continue;
    }
    click(tap.at);
  }
  for (NavKey key : input_.keys_) focus_.key(key);
  if (input_.frameScroll_ != 0) {
    if (ScrollView* view = scrollViewAt(input_.scrollAt_)) {
      // A drag also feeds the speed for a flick; a wheel step only moves the content.
      if (input_.frameDrag_ != 0)
        view->drag(input_.frameScroll_);
      else
        view->scrollBy(input_.frameScroll_);
    }
  }
}

void Engine::frame(float dt) {
  // Each save file changed in this frame is written once, at its end.
  const WriteHold hold(files_.saving());
  // From here loadScene and markForDestroy only take note of what is asked.
  inFrame_ = true;
  livelyAsked_ = false;
  dt_ = dt;
  ++frameCount_;

  awakeNew();
  input_.beginFrame();
  dispatchAppEvents();
  dispatchPointer();

  // The list dates from the start of the frame, so behaviours added since then are awoken, started
  // and updated from the next frame on.
  for (Behaviour* b : active_) {
    if (b->started_ || !b->object().activeInHierarchy()) continue;
    b->started_ = true;
    b->start();
  }
  // Asked again for each one, as an earlier start or update may have switched the object off.
  for (Behaviour* b : active_)
    if (b->object().activeInHierarchy()) b->update(dt);

  tweens_.advance(dt);
  routines_.advance(dt);

  purgeDestroyed();
  inFrame_ = false;
  if (!pendingScene_.empty()) switchScene();
  focus_.follow();
}

std::vector<std::string> Engine::unsetReferences() const {
  std::vector<std::string> unset;
  // Walks the scene's tree only, inactive objects included, so a gap in a hidden panel is found
  // too.
  std::vector<const Object*> stack{sceneRoot_.get()};
  while (!stack.empty()) {
    const Object* o = stack.back();
    stack.pop_back();
    for (const auto& c : o->components()) {
      const Behaviour* b = c->asBehaviour();
      if (!b) continue;
      SceneReferences references;
      b->requireReferences(references);
      for (const std::string& name : references.missing()) unset.push_back(o->path() + ": " + name);
    }
    for (size_t i = o->childCount(); i-- > 0;) stack.push_back(&o->child(i));
  }
  return unset;
}

void Engine::checkReferences() {
  const std::vector<std::string> unset = unsetReferences();
  if (unset.empty()) return;
  std::string line = "scene " + sceneName_ + " left references unset:";
  for (const std::string& reference : unset) line += " " + reference + ";";
  log_.error(line);
  // A strict build stops at the gap; otherwise the scene goes on after the logged error.
  if (strictReferences_) throw std::logic_error(line);
}

void Engine::markForDestroy(Object& object) {
  doomed_.push_back(&object);
  if (!inFrame_) purgeDestroyed();
}

void Engine::purgeDestroyed() {
  if (doomed_.empty()) return;
  // The list is moved out, so objects doomed while these are freed go into a fresh one.
  auto doomed = std::move(doomed_);
  doomed_.clear();
  // Free only the topmost doomed objects; their doomed descendants go with them.
  std::vector<Object*> tops;
  for (Object* o : doomed) {
    bool underDoomed = false;
    for (Object* p = o->parent(); p && !underDoomed; p = p->parent())
      underDoomed = std::find(doomed.begin(), doomed.end(), p) != doomed.end();
    // Were a doomed child listed beside its doomed parent, freeing the parent would leave its
    // pointer dangling. An object without a parent, such as a root, is passed over.
    if (!underDoomed && o->parent()) tops.push_back(o);
  }
  // The list may point at behaviours about to be freed; the next collection fills it again.
  active_.clear();
  for (Object* o : tops) o->detach().reset();
  hierarchyChanged();
}

void Engine::objectDestroyed(Object& object) {
  focus_.forget(object);
  tweens_.forget(object);
  routines_.forget(object);
}

void Engine::switchScene() {
  // A scene's set-up writes each save file once, when it is built and awoken.
  const WriteHold hold(files_.saving());
  const std::string name = std::move(pendingScene_);
  // A moved-from string may hold anything, and frame() takes a name left here as another scene to
  // load.
  pendingScene_.clear();
  active_.clear();
  // The old scene is freed here, before the builder runs, so the builder finds only the new root
  // and the persistent tree.
  sceneRoot_ = std::make_unique<Object>(*this, "");
  focus_.clear();
  hierarchyChanged();
  sceneName_ = name;
  builders_[name](*sceneRoot_);
  checkReferences();
  // Objects of a new scene are awoken as soon as it is built, before its first frame.
  const bool wasInFrame = inFrame_;
  // Objects destroyed by an awake() are freed just below, after the waking loop; a scene load
  // asked for there waits for the end of the next frame.
  inFrame_ = true;
  awakeNew();
  inFrame_ = wasInFrame;
  purgeDestroyed();
}

}  // namespace engine
