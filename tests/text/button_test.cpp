/*
 * Exercises the caption that ButtonText writes into the Label beside it, and the touch threshold
 * that ButtonScript sets on an Image. Each test starts the text service in one language, adds the
 * components to a fresh object under the scene root and runs a frame so that they can act. The
 * label or image is then compared with the expected value.
 */
#include <string>

#include "engine/components.h"
#include "text/button_script.h"
#include "text/button_text.h"
#include "text/lstring.h"
#include "text_fixture.h"

namespace {

struct LabelCase {
  std::string language;
  std::string_view id;
  bool upperCase;
  std::string prefix;
  std::string shown;
};

class ButtonTextLabel : public TextTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(ButtonTextLabel, ShowsPrefixThenTheText) {
  const LabelCase& c = GetParam();
  engine::Engine& e = startService(c.language);
  engine::Object& object = e.sceneRoot().addChild("Caption");
  engine::Label& label = object.add<engine::Label>();
  object.add<ButtonText>(c.id, c.upperCase, c.prefix);
  e.frame(0.016f);
  EXPECT_EQ(label.text, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, ButtonTextLabel,
    ::testing::Values(LabelCase{"English", LString::MUSIC, false, "", "Music"},
                      LabelCase{"English", LString::ICEBEAR, true, "", "POLAR BEAR"},
                      // The prefix keeps its case; only the looked-up text is upper-cased.
                      LabelCase{"French", LString::ELEPHANT, true, "n° 1 ", "n° 1 ÉLÉPHANT"},
                      LabelCase{"German", LString::LION, true, "", "LÖWE"},
                      LabelCase{"Russian", LString::BABY_ANIMALS, true, "", "ДЕТЁНЫШИ"},
                      LabelCase{"Spanish", LString::PENGUIN, true, "", "PINGÜINO"},
                      // A missing id leaves the prefix alone.
                      LabelCase{"English", "NO_SUCH_TEXT", true, "x ", "x "}),
    [](const ::testing::TestParamInfo<LabelCase>& info) {
      // English stands in three cases, so the id is joined to the language to keep the test names
      // distinct, as GoogleTest requires.
      return info.param.language + NameOf(std::string(info.param.id));
    });

TEST_F(TextTest, ButtonTextSetsTheLabelOnceAtStart) {
  engine::Engine& e = startService("English");
  engine::Object& object = e.sceneRoot().addChild("Caption");
  engine::Label& label = object.add<engine::Label>();
  object.add<ButtonText>(LString::RESUME);
  e.frame(0.016f);
  // Stands for a window that sets its own caption after the start. If ButtonText wrote its text on
  // every frame, the next frame would bring the old caption back.
  label.text = "changed by the window";
  e.frame(0.016f);
  EXPECT_EQ(label.text, "changed by the window");
}

TEST_F(TextTest, ButtonTextWithoutServiceShowsPrefixAndLogs) {
  engine::Engine& e = startService("English");
  service->object().destroy();
  // This frame completes the destruction, so the service is already gone when the new ButtonText
  // starts.
  e.frame(0.016f);
  engine::Object& object = e.sceneRoot().addChild("Caption");
  engine::Label& label = object.add<engine::Label>();
  object.add<ButtonText>(LString::RESUME, false, "> ");
  e.frame(0.016f);
  EXPECT_EQ(label.text, "> ");
  EXPECT_EQ(logLinesContaining("RESUME"), 1);
}

TEST_F(TextTest, ButtonScriptMakesTransparentPartsIgnoreTouches) {
  engine::Engine& e = startService("English");
  engine::Object& object = e.sceneRoot().addChild("Button");
  engine::Image& image = object.add<engine::Image>();
  object.add<ButtonScript>();
  // Adding the script changes nothing yet; the threshold of 0.1 arrives with the first frame.
  EXPECT_EQ(image.hitAlpha, 0.0f);
  e.frame(0.016f);
  EXPECT_FLOAT_EQ(image.hitAlpha, 0.1f);
}

}  // namespace
