/*
 * Fills labels from the text service and carries a change of language to them. RefreshTexts walks
 * both object trees, and each ButtonText found there runs the same apply() as its start(), so
 * first display and refresh give the same result.
 */
#include "text/button_text.h"

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "text/reading_order.h"
#include "text/text_manager.h"
#include "text/upper_case.h"

namespace {

void RefreshUnder(engine::Object& object) {
  for (const auto& component : object.components()) {
    if (auto* text = dynamic_cast<ButtonText*>(component.get())) text->apply();
    if (auto* order = dynamic_cast<ReadingOrder*>(component.get())) order->apply();
  }
  // Whether a child is active is not asked, so hidden windows get the new language too.
  for (const auto& child : object.children()) RefreshUnder(*child);
}

}  // namespace

void RefreshTexts(engine::Engine& engine) {
  RefreshUnder(engine.sceneRoot());
  RefreshUnder(engine.persistentRoot());
}

void ButtonText::start() {
  apply();
}

void ButtonText::apply() {
  engine::Label* label = object().get<engine::Label>();
  if (!label) {
    engine().log().warning("ButtonText on " + object().path() + " has no label");
    return;
  }
  std::string text = TextManager::instance ? TextManager::instance->GetString(strId) : "";
  if (!TextManager::instance)
    engine().log().warning("ButtonText \"" + strId + "\": no text service is running");
  // The text is rebuilt from its parts, so repeated calls do not pile up prefixes: "+", "Max" and
  // ":" in upper case give "+MAX:" each time. Without a service the prefix and suffix still
  // appear.
  label->text = strAdd + (bUpperCase ? ToUpper(text) : text) + strAfter;
}
