#pragma once

namespace engine {
class Object;
}
class Tutorial;

// Builds the tutorial overlay under canvas (draw it last, over every window): a press area over
// the whole screen, the boy and the girl with their speech bubbles, the pointer with its circle
// and, with withBoyButton, the control shown with the first zoo text. Starts hidden.
Tutorial& BuildTutorial(engine::Object& canvas, bool withBoyButton);
