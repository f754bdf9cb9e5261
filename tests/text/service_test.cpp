/*
 * Makes sure one text manager serves the whole game even when a later scene brings its own. SetUp
 * starts a German service and registers that scene; enterLaterScene loads it and runs frames so
 * that the newcomer can start. TextManager::instance then shows who is in charge: the first
 * manager while it lives, otherwise the new one.
 */
#include <string>

#include "engine/engine.h"
#include "text/localization_manager.h"
#include "text/lstring.h"
#include "text_fixture.h"

namespace {

// Two scenes that each hold a text manager, as when every scene carries its own copy.
class TwoScenes : public TextTest {
 protected:
  void SetUp() override {
    engine::Engine& e = startService("German");
    e.registerScene("Later", [this](engine::Object& root) {
      later = &root.addChild("LaterTexts").add<TextManager>();
    });
  }
  void enterLaterScene() {
    h->engine.loadScene("Later");
    h->engine.frame(0.016f);
    h->engine.frame(0.016f);
  }
  // Null until the "Later" scene is built.
  TextManager* later = nullptr;
};

TEST_F(TwoScenes, FirstServiceSurvivesTheSceneLoad) {
  enterLaterScene();
  EXPECT_EQ(TextManager::instance, service);
  EXPECT_TRUE(service->object().persistent());
  EXPECT_EQ(text(LString::NO), "Nein");
}

TEST_F(TwoScenes, SecondServiceChangesNothing) {
  // If the second manager chose the language anew, the texts would now turn French.
  h->engine.info().systemLanguage = "French";
  enterLaterScene();
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(TextManager::instance, service);
  EXPECT_FALSE(later->object().persistent());
  EXPECT_EQ(LocalizationManager::i().currentLanguage(), "de");
  EXPECT_EQ(later->GetString(LString::NO), "Nein");
}

TEST_F(TwoScenes, DestroyedServiceIsReplacedByTheNextOne) {
  service->object().destroy();
  h->engine.frame(0.016f);
  EXPECT_EQ(TextManager::instance, nullptr);
  enterLaterScene();
  EXPECT_EQ(TextManager::instance, later);
  EXPECT_EQ(text(LString::NO), "Nein");
}

}  // namespace
