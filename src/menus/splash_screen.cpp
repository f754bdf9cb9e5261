#include "menus/splash_screen.h"

void SplashScreen::update(float) {}
void SplashScreen::StartHiding() {}
