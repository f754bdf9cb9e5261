#pragma once

namespace engine {
class Engine;
}
class Game;
class ZooTile;

namespace sim {

// The simulated player's hands: what a player does on the screen, done through the same
// operations that the screen's buttons call, so every purchase runs the game's own code.
class Player {
 public:
  explicit Player(engine::Engine& engine) : engine_(engine) {}

  // Answers whatever the screen asks first: presses the tutorial, closes a celebration,
  // collects the welcome-back earnings, goes on to the next zoo once one is completed, and
  // enters zoo `zoo` (0-based) from the map. True when the zoo is in play with nothing in the way.
  bool attend(int zoo);
  // In the season's finale: its summary's next season, and yes to the question.
  void startNextSeason();

  // One level of habitat `tile`: taps the tile, keeps the one-level choice and buys. True
  // when the level was bought.
  bool buyLevel(int tile);
  // One level of research item `item` in the main building window.
  bool buyResearch(int item);
  // The main building's new-zoo purchase.
  bool buyNextZoo();
  // A tap on the board (a tile that is not a habitat).
  void tap();
  // Closes the shopping windows, as a player does after shopping.
  void closeWindows();

  // The zoo controller while the zoo scene is in play, else null.
  Game* game() const;

 private:
  bool attendGame();
  void attendMap(int zoo);
  void openUpgradeWindow(ZooTile& tile);
  void openMainBuilding();

  engine::Engine& engine_;
  // The upgrade window was closed by a purchase that reached a new picture stage.
  bool upgradeWindowClosing_ = false;
};

}  // namespace sim
