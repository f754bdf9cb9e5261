#include "scenes/splash_scene.h"

void BuildSplashScene(engine::Object&) {}
