#include "zoo/game.h"

void Game::CheckTutorial() {}
void Game::Phase2Tutorial() {}
void Game::Phase3Tutorial() {}
void Game::Phase4Tutorial() {}
void Game::Phase5Tutorial() {}
void Game::Phase6Tutorial() {}
void Game::Phase7Tutorial() {}
