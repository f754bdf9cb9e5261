/*
 * Loads each scene by name and asks the engine which scene references its behaviours were left
 * without.
 */
#include <string>
#include <vector>

#include "game/headless_game_fixture.h"

namespace {

class SceneWiring : public HeadlessGameTest, public ::testing::WithParamInterface<const char*> {};

// Every behaviour of the scene has each scene reference it needs.
TEST_P(SceneWiring, LeavesNoReferenceUnset) {
  e.loadScene(GetParam());
  EXPECT_EQ(e.sceneName(), GetParam());
  // Comparing with an empty list, not just its size, makes a failure print the references
  // concerned.
  EXPECT_EQ(e.unsetReferences(), std::vector<std::string>{});
  EXPECT_FALSE(h.log.contains("left references unset"));
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneWiring, ::testing::Values("Splash", "MainMenu", "Game"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
