#include "windows/main_building_window.h"

void MainBuildingWindow::OpenWindow() {}
void MainBuildingWindow::CloseWindow() {}
void MainBuildingWindow::ClickOnTable(int) {}
void MainBuildingWindow::ClickOnButton(int) {}
void MainBuildingWindow::UnlockNewOutlet() {}
void MainBuildingWindow::ClickOutsideWindow() {}
bool MainBuildingWindow::IsOpened() const {
  return false;
}
void MainBuildingWindow::CreateBonusCost() {}
void MainBuildingWindow::UpdateTexts() {}
void MainBuildingWindow::updateButtonColor() {}
void MainBuildingWindow::UpdateExclamationMark(int) {}
void MainBuildingWindow::CheckHabitatUpgradable() {}
void MainBuildingWindow::awake() {}
void MainBuildingWindow::update(float) {}
