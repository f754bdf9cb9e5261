#pragma once

namespace engine {
class Object;
}

// Builds the first scene: the shared audio and text services, the logo and the splash picture.
void BuildSplashScene(engine::Object& root);
