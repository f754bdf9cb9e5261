/*
 * Plays and cross-fades small animations on a character inside a headless engine and checks the
 * pose, the weights and the loop events. Each test builds an object tree with an arm and a mouth,
 * starts animations from shared test data and steps the engine by chosen frame times. Events are
 * gathered in a list by the handler that build() installs, so a test can compare their number with
 * the time played.
 */
#include "engine/character.h"

#include <cmath>

#include "engine_fixture.h"

using engine::Animation;
using engine::Channel;
using engine::Character;
using engine::CharacterData;
using engine::Track;

namespace {

// "talk" raises the arm to 40 degrees and opens the mouth; "stand" lowers the arm to 0 and
// leaves the mouth alone; "wave" swings the arm from 0 to 90 over one second.
std::shared_ptr<const CharacterData> TestData(int talkLoops = 1) {
  // The third value of an animation is its stored loop count, and 0 means endless. The arm's two
  // keys in "talk" are equal, so the arm holds 40 at every moment and a blend depends on the
  // weights alone.
  auto data = std::make_shared<CharacterData>();
  data->animations.push_back(Animation{"talk",
                                       0.5f,
                                       talkLoops,
                                       {Track{"Arm", Channel::Rotation, {{0, 40}, {0.5f, 40}}},
                                        Track{"Head/Mouth", Channel::Visible, {{0, 1}}}}});
  data->animations.push_back(
      Animation{"stand", 1.0f, 0, {Track{"Arm", Channel::Rotation, {{0, 0}}}}});
  data->animations.push_back(
      Animation{"wave", 1.0f, 0, {Track{"Arm", Channel::Rotation, {{0, 0}, {1, 90}}}}});
  return data;
}

class CharacterTest : public EngineTest {
 protected:
  void build(std::shared_ptr<const CharacterData> data) {
    engine::Object& root = make("Boy");
    arm = &root.addChild("Arm");
    // The 5 degrees and the hidden mouth are set before the character is added and so form the
    // rest pose that tests expect back when nothing moves these parts.
    arm->localEuler.z = 5;
    mouth = &root.addChild("Head").addChild("Mouth");
    mouth->setActive(false);
    character = &root.add<Character>(std::move(data));
    character->on(
        Character::kLoopComplete,
        [this](const std::string& animation, const std::string&) { loops.push_back(animation); });
  }
  void frames(int n, float dt = 1 / 60.f) {
    for (int i = 0; i < n; ++i) e.frame(dt);
  }

  engine::Object* arm = nullptr;
  engine::Object* mouth = nullptr;
  Character* character = nullptr;
  std::vector<std::string> loops;
};

TEST_F(CharacterTest, CrossFadeRampsWeightsLinearlyAndBlendsThePose) {
  build(TestData(0));
  character->play("talk");
  e.frame(0.1f);
  EXPECT_FLOAT_EQ(arm->localEuler.z, 40);
  EXPECT_TRUE(mouth->activeSelf());

  ASSERT_TRUE(character->crossFade("stand", 0.2f));
  e.frame(0.05f);
  // 0.05 s of a 0.2 s fade is a quarter, so the arm stands at 0.25 * 0 + 0.75 * 40 = 30.
  EXPECT_NEAR(character->weight("stand"), 0.25f, 1e-5);
  EXPECT_NEAR(character->weight("talk"), 0.75f, 1e-5);
  EXPECT_NEAR(arm->localEuler.z, 30, 1e-4);
  e.frame(0.05f);
  EXPECT_NEAR(arm->localEuler.z, 20, 1e-4);

  e.frame(0.1f);
  EXPECT_FLOAT_EQ(character->weight("stand"), 1);
  EXPECT_FLOAT_EQ(character->weight("talk"), 0);
  EXPECT_EQ(character->current(), "stand");
  EXPECT_FLOAT_EQ(arm->localEuler.z, 0);
  // The mouth is moved by nothing any more and returns to its rest pose.
  EXPECT_FALSE(mouth->activeSelf());
}

TEST_F(CharacterTest, StoredLoopCountEndsOnTheLastPoseAfterThatManyEvents) {
  build(TestData(3));
  character->play("talk");
  // 200 frames last about 3.3 s while three loops need 1.5 s, so a fourth event would have time to
  // show.
  frames(200);
  EXPECT_EQ(loops, (std::vector<std::string>{"talk", "talk", "talk"}));
  EXPECT_EQ(character->loopsDone("talk"), 3);
  // A finished animation keeps its full weight, which is what holds the last pose.
  EXPECT_FLOAT_EQ(character->weight("talk"), 1);
}

TEST_F(CharacterTest, ExplicitLoopCountOverridesTheStoredOne) {
  build(TestData(3));
  character->play("talk", 1);
  frames(200);
  EXPECT_EQ(loops.size(), 1u);
}

TEST_F(CharacterTest, EndlessLoopsCountTheTimePlayedWithoutDrift) {
  build(TestData());
  character->play("wave");
  // 10000 frames of 1/60 s are 166.67 s: 166 whole loops of one second.
  frames(10000);
  EXPECT_EQ(character->loopsDone("wave"), 166);
  EXPECT_EQ(loops.size(), 166u);
  // The step is rounded to float first and then widened, as the engine receives it; otherwise the
  // rounding error of 10000 frames would count as drift. The fraction left is about 0.667, so the
  // arm is near 60 degrees.
  const double played = 10000 * double(1 / 60.f);
  EXPECT_NEAR(arm->localEuler.z, 90 * std::fmod(played, 1.0), 1e-2);
}

TEST_F(CharacterTest, OneLongFrameRaisesOneEventPerCompletedLoop) {
  build(TestData(0));
  character->play("talk");
  // Loops end at 0.5, 1.0 and 1.5 s, all within this one frame.
  e.frame(1.6f);
  EXPECT_EQ(loops.size(), 3u);
}

TEST_F(CharacterTest, HandlerCanCrossFadeAndTheFadingStateRaisesNoMoreEvents) {
  build(TestData(0));
  // This replaces the handler from build() and starts a fade while the event is still being
  // raised. "stand" begins at about 0.5 s and lasts 1 s, so its own first loop does not end before
  // the run does.
  character->on(Character::kLoopComplete, [this](const std::string& animation, const std::string&) {
    loops.push_back(animation);
    if (animation == "talk") character->crossFade("stand", 0.2f);
  });
  character->play("talk");
  // The first loop ends at 0.5 s and the fade to "stand" is over at 0.7 s; run to 1.2 s.
  frames(60, 0.02f);
  EXPECT_EQ(loops, (std::vector<std::string>{"talk"}));
  EXPECT_EQ(character->current(), "stand");
  EXPECT_FLOAT_EQ(character->weight("talk"), 0);
}

TEST_F(CharacterTest, FadingOutStateRaisesNoEventEvenWhenItsLoopEnds) {
  build(TestData(0));
  character->play("talk");
  e.frame(0.4f);
  character->crossFade("stand", 1.0f);
  e.frame(0.3f);  // talk passes 0.5 s while fading out
  EXPECT_TRUE(loops.empty());
  EXPECT_GT(character->weight("talk"), 0);
}

TEST_F(CharacterTest, HigherLayerLaysOverTheLowerByItsWeight) {
  build(TestData());
  character->play("talk");
  // The fade runs on layer 1, so it takes no weight from "talk" on layer 0. After 0.1 of 0.4 s the
  // upper layer has 0.25, and the arm is 0.75 * 40 + 0.25 * 0 = 30.
  character->crossFade("stand", 0.4f, Character::kStoredLoops, 1);
  e.frame(0.1f);
  EXPECT_NEAR(arm->localEuler.z, 30, 1e-4);  // 0.25 of "stand" over "talk"
  EXPECT_FLOAT_EQ(character->weight("talk"), 1);
  EXPECT_EQ(character->current(0), "talk");
  EXPECT_EQ(character->current(1), "stand");
}

TEST_F(CharacterTest, UnknownAnimationChangesNothing) {
  build(TestData());
  EXPECT_FALSE(character->play("dance"));
  EXPECT_FALSE(character->crossFade("dance", 0.2f));
  e.frame(0.1f);
  EXPECT_EQ(character->current(), "");
  EXPECT_FLOAT_EQ(arm->localEuler.z, 5);
}

TEST_F(CharacterTest, SecondHandlerForAnEventReplacesTheFirst) {
  build(TestData());
  int second = 0;
  character->on(Character::kLoopComplete,
                [&](const std::string&, const std::string&) { ++second; });
  character->play("talk");
  // 40 frames are about 0.67 s, enough for the single loop end at 0.5 s.
  frames(40);
  EXPECT_TRUE(loops.empty());
  EXPECT_EQ(second, 1);
}

}  // namespace
