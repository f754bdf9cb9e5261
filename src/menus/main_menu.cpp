#include "menus/main_menu.h"

void MainMenu::start() {}
void MainMenu::update(float) {}
void MainMenu::ClickOnZoo(int) {}
void MainMenu::StartAnimation() {}
void MainMenu::ShowButtons() {}
void MainMenu::StartTutorial() {}
void MainMenu::FirstRunTutorial() {}
