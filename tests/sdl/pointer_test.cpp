// The pointer path on real SDL events: mouse and touch as one pointer, tap against drag, the
// wheel, the back keys and the window's lifecycle reaching the behaviours.
#include "engine/behaviour.h"
#include "engine/sdl/events.h"
#include "scenes/window_widgets.h"
#include "sdl/sdl_fixture.h"

namespace {

constexpr engine::Vec2 kButtonAt{540, 960};  // canvas centre
// The ids only need to differ from each other, so that a gesture can tell which finger an event
// belongs to.
constexpr Sint64 kFirstFinger = 1, kSecondFinger = 2;

// Builders of the events a player's gesture produces, in window points.
struct Gesture {
  // The geometry of the window under test, taken when the gesture is made; the events built below
  // depend on it, so a gesture belongs to that window at that size.
  engine::sdl::ViewGeometry g;

  // Goes from canvas units to output pixels through the letterbox, then divides by the pixels per
  // window point, because SDL reports mouse positions in window points. The cast to int drops the
  // fraction, so a position can land up to one point short of the canvas point asked for.
  SDL_Point point(engine::Vec2 canvas) const {
    const engine::Vec2 px = g.view.toPixels(canvas);
    return {int(px.x / g.pixelsPerPoint.x), int(px.y / g.pixelsPerPoint.y)};
  }
  // `which` tells a real mouse, 0 here, from SDL_TOUCH_MOUSEID, the id SDL puts on mouse events it
  // makes from touches.
  SDL_Event mouse(Uint32 type, engine::Vec2 at, Uint8 button = SDL_BUTTON_LEFT,
                  Uint32 which = 0) const {
    SDL_Event e{};
    e.type = type;
    const SDL_Point p = point(at);
    // SDL_Event is a union: motion and button events keep their position in different members, so
    // the type decides which one is filled.
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = p.x;
      e.motion.y = p.y;
    } else {
      e.button.which = which;
      e.button.button = button;
      e.button.x = p.x;
      e.button.y = p.y;
    }
    return e;
  }
  SDL_Event finger(Uint32 type, engine::Vec2 at, SDL_FingerID id) const {
    // SDL gives finger positions as fractions of the window from 0 to 1, not in points, so the
    // pixels are divided by the whole output size, bars included.
    const engine::Vec2 px = g.view.toPixels(at);
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = px.x / g.outputPixels.x;
    e.tfinger.y = px.y / g.outputPixels.y;
    return e;
  }
};

using EventList = std::vector<SDL_Event>;

// The events come from a function rather than a ready list, because the table is built before a
// window exists and the positions need its geometry.
struct TapCase {
  const char* name;
  EventList (*events)(const Gesture&);
  int clicks;
};

EventList MouseClick(const Gesture& g) {
  return {g.mouse(SDL_MOUSEBUTTONDOWN, kButtonAt), g.mouse(SDL_MOUSEBUTTONUP, kButtonAt)};
}
EventList RightClick(const Gesture& g) {
  return {g.mouse(SDL_MOUSEBUTTONDOWN, kButtonAt, SDL_BUTTON_RIGHT),
          g.mouse(SDL_MOUSEBUTTONUP, kButtonAt, SDL_BUTTON_RIGHT)};
}
// A touch arrives as finger events followed by the mouse events SDL makes from them.
EventList TouchTap(const Gesture& g) {
  // The case expects exactly one click from these four events, so the finger events and their
  // mouse copies must not count as two taps.
  return {g.finger(SDL_FINGERDOWN, kButtonAt, kFirstFinger),
          g.mouse(SDL_MOUSEBUTTONDOWN, kButtonAt, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          g.finger(SDL_FINGERUP, kButtonAt, kFirstFinger),
          g.mouse(SDL_MOUSEBUTTONUP, kButtonAt, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)};
}
// While one finger rests elsewhere, a second finger's tap is not the pointer.
EventList SecondFingerTap(const Gesture& g) {
  // Outside the target, which spans 440 to 640 across and 860 to 1060 up, so lifting the first
  // finger clicks nothing either.
  const engine::Vec2 elsewhere{200, 300};
  return {g.finger(SDL_FINGERDOWN, elsewhere, kFirstFinger),
          g.finger(SDL_FINGERDOWN, kButtonAt, kSecondFinger),
          g.finger(SDL_FINGERUP, kButtonAt, kSecondFinger),
          g.finger(SDL_FINGERUP, elsewhere, kFirstFinger)};
}
// A press that moves away and back is a drag, however it ends.
EventList DragAndReturn(const Gesture& g) {
  // Three thresholds away is clearly a drag. Because the release is back at the starting point,
  // comparing only press and release would wrongly see a tap; the movement in between has to be
  // remembered.
  const engine::Vec2 away{kButtonAt.x, kButtonAt.y + 3 * engine::Input::kDragThreshold};
  return {g.mouse(SDL_MOUSEBUTTONDOWN, kButtonAt), g.mouse(SDL_MOUSEMOTION, away),
          g.mouse(SDL_MOUSEMOTION, kButtonAt), g.mouse(SDL_MOUSEBUTTONUP, kButtonAt)};
}
// A small tremble stays a tap.
EventList TrembleTap(const Gesture& g) {
  // Half a threshold of movement, still on the button, and the release happens at the shifted
  // point.
  const engine::Vec2 near{kButtonAt.x + engine::Input::kDragThreshold / 2, kButtonAt.y};
  return {g.mouse(SDL_MOUSEBUTTONDOWN, kButtonAt), g.mouse(SDL_MOUSEMOTION, near),
          g.mouse(SDL_MOUSEBUTTONUP, near)};
}

class PointerTest : public SdlTest {
 protected:
  Gesture gesture() const { return {window.geometry()}; }
  // Hands the events straight to the fixture's own router, past SDL's queue, and then runs a
  // single frame. A whole gesture, press to release, therefore falls within one frame.
  void feed(const EventList& events) {
    for (const SDL_Event& event : events) router.handle(event, e, window.geometry());
    e.frame(kFrame);
  }
  int* addCountingButton() {
    widgets::AddButton(e.sceneRoot(), "Target", "", {kButtonAt.x, kButtonAt.y, 0}, {200, 200},
                       engine::kWhite, [this] { ++clicks; });
    e.frame(kFrame);
    return &clicks;
  }
  float boardY() { return at("Canvas/Zoo/Board").localPosition.y; }
  // The brightness of the shot at the box's centre, summed over the colour channels.
  static int BrightnessAt(const Shot& shot, engine::sdl::PixelRect box) {
    // Takes a single pixel and adds its three 8-bit colour channels, giving 0 to 765; the top byte
    // is left out.
    const uint32_t p = shot.at(int(box.x + box.w / 2), int(box.y + box.h / 2));
    return int((p >> 16) & 0xff) + int((p >> 8) & 0xff) + int(p & 0xff);
  }

  engine::sdl::EventRouter router;
  int clicks = 0;
};

class TapTest : public PointerTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTest, ClicksTheButtonUnderThePointerOnlyForATap) {
  ASSERT_TRUE(opened);
  addCountingButton();
  feed(GetParam().events(gesture()));
  EXPECT_EQ(clicks, GetParam().clicks);
}

const TapCase kTaps[] = {
    {"mouse_click", MouseClick, 1},           {"right_button", RightClick, 0},
    {"touch_with_mouse_copies", TouchTap, 1}, {"second_finger", SecondFingerTap, 0},
    {"drag_and_return", DragAndReturn, 0},    {"tremble", TrembleTap, 1},
};
// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Gestures, TapTest, ::testing::ValuesIn(kTaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerTest, EventsFromTheSdlQueueReachTheButton) {
  ASSERT_TRUE(opened);
  addCountingButton();
  // SDL_PushEvent copies the event into the queue, so the loop variable may go out of scope before
  // the window pumps it.
  for (SDL_Event event : MouseClick(gesture())) SDL_PushEvent(&event);
  window.pumpEvents(e);
  e.frame(kFrame);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, DraggingAndTheWheelScrollTheBoardTheSameWay) {
  ASSERT_TRUE(opened);
  loadFirstZoo();
  const Gesture g = gesture();
  // Canvas y grows upwards, so going from 900 to 700 is a drag down the screen.
  const engine::Vec2 from{540, 900}, to{540, 700};
  const float start = boardY();
  feed({g.mouse(SDL_MOUSEBUTTONDOWN, from), g.mouse(SDL_MOUSEMOTION, to),
        g.mouse(SDL_MOUSEBUTTONUP, to)});
  const float dragged = boardY() - start;
  EXPECT_LT(dragged, 0) << "dragging down moves the board down";
  EXPECT_EQ(clicks, 0);

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  const SDL_Point p = g.point(from);
  wheel.wheel.mouseX = p.x;
  wheel.wheel.mouseY = p.y;
  wheel.wheel.preciseY = -1;  // towards the player
  feed({wheel});
  // The sum is the board's height right after the drag, so this checks the wheel's own movement,
  // opposite in direction to the drag.
  EXPECT_GT(boardY(), start + dragged) << "the wheel towards the player scrolls back up";
}

TEST_F(PointerTest, AHeldButtonShowsPressedUntilReleasedOrDraggedAway) {
  ASSERT_TRUE(opened);
  widgets::AddButton(e.sceneRoot(), "Target", "ui/button_green", {kButtonAt.x, kButtonAt.y, 0},
                     {380, 130}, engine::kWhite, [this] { ++clicks; });
  e.frame(kFrame);
  const engine::sdl::PixelRect box = screenBox("Target");
  const Gesture g = gesture();
  // Events go through the window's own queue, as the player's do.
  auto send = [this](SDL_Event event) {
    SDL_PushEvent(&event);
    window.pumpEvents(e);
  };
  const int atRest = BrightnessAt(shoot("button-rest", false), box);

  send(g.mouse(SDL_MOUSEBUTTONDOWN, kButtonAt));
  // Held, the button must be more than a tenth darker: a resting brightness of 600 would have to
  // fall below 540.
  EXPECT_LT(BrightnessAt(shoot("button-held", false), box), atRest * 9 / 10);

  const engine::Vec2 away{kButtonAt.x, kButtonAt.y - 4 * engine::Input::kDragThreshold};
  send(g.mouse(SDL_MOUSEMOTION, away));
  EXPECT_EQ(BrightnessAt(shoot("button-dragged", false), box), atRest) << "a drag is no press";

  send(g.mouse(SDL_MOUSEBUTTONUP, away));
  EXPECT_EQ(BrightnessAt(shoot("button-released", false), box), atRest);
  // This frame gives a click wrongly left over from the release the chance to arrive before the
  // count is checked.
  e.frame(kFrame);
  EXPECT_EQ(clicks, 0);
}

struct BackCase {
  const char* name;
  SDL_Keycode key;
  // SDL sets this to nonzero on the key-down events it repeats while a key stays held.
  Uint8 repeat;
  bool back;
};

class BackKeyTest : public PointerTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyTest, ReachesTheEngineAsTheBackKey) {
  ASSERT_TRUE(opened);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = GetParam().key;
  key.key.repeat = GetParam().repeat;
  feed({key});
  EXPECT_EQ(e.input().backPressed(), GetParam().back);
}

// Escape appears twice, differing only in the repeat flag: a fresh press counts as back, a repeat
// from holding the key does not.
const BackCase kKeys[] = {
    {"escape", SDLK_ESCAPE, 0, true},        {"backspace", SDLK_BACKSPACE, 0, true},
    {"android_back", SDLK_AC_BACK, 0, true}, {"held_escape_repeats", SDLK_ESCAPE, 1, false},
    {"other_key", SDLK_SPACE, 0, false},
};
INSTANTIATE_TEST_SUITE_P(Keys, BackKeyTest, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// Writes down the application events it is told of.
class Witness : public engine::Behaviour {
 public:
  // Each word ends with a space, so one comparison checks which events came, in what order and how
  // often.
  std::string seen;
  void onFocus(bool focused) override { seen += focused ? "focus " : "blur "; }
  void onPause(bool paused) override { seen += paused ? "pause " : "resume "; }
  void onQuit() override { seen += "quit "; }
};

struct LifecycleCase {
  const char* name;
  // Both kinds fit one list because SDL_QUIT is 0x100, above the window codes, which fit in a
  // byte; that also makes the cast to Uint8 below lossless.
  std::vector<Uint32> events;  // SDL_WINDOWEVENT_* codes, or SDL_QUIT
  const char* seen;
};

class LifecycleTest : public PointerTest, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleTest, WindowEventsReachTheBehaviours) {
  ASSERT_TRUE(opened);
  auto& witness = e.sceneRoot().addChild("Witness").add<Witness>();
  e.frame(kFrame);
  EventList events;
  for (Uint32 code : GetParam().events) {
    SDL_Event event{};
    if (code == SDL_QUIT) {
      event.type = SDL_QUIT;
    } else {
      event.type = SDL_WINDOWEVENT;
      event.window.event = Uint8(code);
    }
    events.push_back(event);
  }
  feed(events);
  EXPECT_EQ(witness.seen, GetParam().seen);
  // The engine must be quitting exactly in the cases whose expected record holds "quit", so losing
  // focus or being minimised must not end the game.
  EXPECT_EQ(e.quitting(), std::string(GetParam().seen).find("quit") != std::string::npos);
}

// Minimising and hiding both read as a pause. A restore with no pause before it must tell the
// behaviours nothing, hence the empty record.
const LifecycleCase kLifecycles[] = {
    {"focus_lost_and_back",
     {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
     "blur focus "},
    {"minimised_and_restored",
     {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
     "pause resume "},
    {"hidden_and_shown", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, "pause resume "},
    {"restored_without_minimise", {SDL_WINDOWEVENT_RESTORED}, ""},
    {"close_button", {SDL_QUIT}, "quit "},
};
INSTANTIATE_TEST_SUITE_P(Window, LifecycleTest, ::testing::ValuesIn(kLifecycles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
