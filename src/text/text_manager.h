#pragma once
#include <string>
#include <string_view>

#include "engine/behaviour.h"

// The scene service through which code gets its texts. The first one created registers
// itself, survives scene loads and starts the text tables in the system language; any later
// one stays inert in its scene.
class TextManager : public engine::Behaviour {
 public:
  // The registered text manager; null until the first one has awoken.
  static TextManager* instance;
  // Forgets the registered instance and the tables. Tests only.
  static void ResetForTests();

  void awake() override;
  // The keyboard's focus reads rows in the language's direction.
  void update(float dt) override;
  void onDestroy() override;

  // The text of key in the current language ("" when missing, logged once).
  std::string GetString(std::string_view key) const;
};
