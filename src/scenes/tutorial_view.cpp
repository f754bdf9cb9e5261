/*
 * Builds the tutorial overlay, whose full-screen press area sends every press it receives to
 * Tutorial::ClickOnTutorial. The pointer, the two figures and their speech bubbles are added after
 * it and so lie above it, and the component receives pointers to them to show and move. Each
 * bubble is a child of its figure, so showing or moving a figure takes its bubble along. The
 * figures and the overlay itself start inactive.
 */
#include "scenes/tutorial_view.h"

#include "engine/character.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/screen_fill.h"
#include "menus/tutorial.h"
#include "scenes/audio_view.h"
#include "scenes/characters.h"
#include "scenes/window_widgets.h"

namespace {

constexpr engine::Vec2 kCanvas{1080, 1920};
constexpr engine::Vec2 kBubbleSize{640, 400};
// Applies to the whole figure, children included, which is why the bubble's placement and scale
// are divided by it.
constexpr float kFigureScale = 0.8f;
// The characters stand at the bottom corners; each one's bubble leans towards the middle.
constexpr engine::Vec3 kBoyAt{200, 300, 0};
constexpr engine::Vec3 kGirlAt{880, 300, 0};
// Measured in canvas units from the figure's origin. The boy's bubble is centred at 200 + 420 =
// 620 and the girl's at 880 - 420 = 460, both at height 300 + 620 = 920.
constexpr float kBubbleOffsetX = 420;
constexpr float kBubbleOffsetY = 620;
constexpr engine::Vec3 kTapHintAt{540, 110, 0};

const engine::Color kInk{0.18f, 0.2f, 0.26f, 1};
constexpr const char* kCirclePicture = "tutorial/circle";
constexpr const char* kHandPicture = "tutorial/hand";
constexpr const char* kBubbleRightPicture = "tutorial/bubble_right";
constexpr const char* kBubbleLeftPicture = "tutorial/bubble_left";

engine::Image& AddImage(engine::Object& parent, const std::string& name, const char* picture,
                        engine::Vec3 at, engine::Vec2 size) {
  engine::Image& image = widgets::AddImage(parent, name, picture, at, size, engine::kWhite);
  image.catchesPointer = false;
  return image;
}

// The bubble sits beside the figure's head, on the right of the boy and on the left of the girl.
engine::Label& AddSpeech(engine::Character& figure, bool bubbleRight) {
  // The figure's scale shrinks local offsets: 420 / 0.8 = 525 here becomes 420 again on the
  // canvas.
  const engine::Vec3 at{(bubbleRight ? 1 : -1) * kBubbleOffsetX / kFigureScale,
                        kBubbleOffsetY / kFigureScale, 0};
  engine::Image& back =
      AddImage(figure.object(), "Bubble", bubbleRight ? kBubbleRightPicture : kBubbleLeftPicture,
               at, kBubbleSize);
  // Cancels the figure's scale, 1 / 0.8 = 1.25 and 1.25 * 0.8 = 1, so the bubble and its text keep
  // their stated sizes. The label is 70 smaller than the bubble both ways, a margin of 35 on each
  // side.
  back.object().localScale = {1 / kFigureScale, 1 / kFigureScale, 1};
  engine::Label& label = widgets::AddLabel(back.object(), "Text", {},
                                           {kBubbleSize.x - 70, kBubbleSize.y - 70}, 40, kInk);
  label.align = engine::Label::Align::Left;
  return label;
}

engine::Character& AddFigure(engine::Object& overlay, const std::string& who, engine::Vec3 at) {
  engine::Character& figure = BuildCharacter(overlay, who);
  figure.object().localPosition = at;
  figure.object().localScale = {kFigureScale, kFigureScale, 1};
  figure.object().setActive(false);
  return figure;
}

}  // namespace

Tutorial& BuildTutorial(engine::Object& canvas, bool withBoyButton) {
  engine::Engine& e = canvas.engine();
  engine::Object& overlay = canvas.addChild("Tutorial");
  auto& tutorial = overlay.add<Tutorial>();

  // Any press on the overlay performs the step: the real controls below get nothing.
  engine::Object& press =
      widgets::AddBox(overlay, "Press", {kCanvas.x / 2, kCanvas.y / 2, 0}, kCanvas);
  press.add<engine::TouchArea>();
  press.add<engine::ScreenFill>();
  press.add<engine::Button>().onClick = WithSound([&tutorial] { tutorial.ClickOnTutorial(); });

  engine::Object& pointer = overlay.addChild("Pointer");
  engine::Image& circle = AddImage(pointer, "Circle", kCirclePicture, {}, {200, 200});
  // The fade group sits on the circle alone, so fading it leaves the hand as it is; moving the
  // pointer moves both.
  tutorial._cgCircle = &circle.object().add<engine::FadeGroup>();
  AddImage(pointer, "Hand", kHandPicture, {30, -90, 0}, {160, 160});
  tutorial._goPointer = &pointer;

  tutorial.boyCharacter = &AddFigure(overlay, "boy", kBoyAt);
  tutorial.girlCharacter = &AddFigure(overlay, "girl", kGirlAt);
  // The speech labels hang under the figures, so the figures have to be built first.
  tutorial.boyLabel = &AddSpeech(*tutorial.boyCharacter, true);
  tutorial.girlLabel = &AddSpeech(*tutorial.girlCharacter, false);

  if (withBoyButton) {
    // Shown with the welcome text only: a bobbing hand that says a tap anywhere goes on.
    engine::Object& hint =
        AddImage(overlay, "TapHint", kHandPicture, kTapHintAt, {130, 130}).object();
    // Swells to 1.15 in half a second and back again, without end.
    e.tweens().scale(hint, {1.15f, 1.15f, 1}, 0.5f).setEase(engine::Ease::InSine).setLoopPingPong();
    // Set only in this branch: without withBoyButton this builder leaves _goBoyButton untouched.
    tutorial._goBoyButton = &hint;
  }
  overlay.setActive(false);
  return tutorial;
}
