#include "windows/unlock_habitat.h"

UnlockHabitat::UnlockHabitat() {}
void UnlockHabitat::OpenWindow(int) {}
void UnlockHabitat::Stay() {}
void UnlockHabitat::NextZoo() {}
void UnlockHabitat::CloseWindow() {}
