#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/components.h"
#include "engine/label_row.h"
#include "engine/object.h"
#include "menus/player_settings.h"

// The rows of a settings panel: a caption on the left, its control on the right.
namespace settings_rows {

inline constexpr float kRowStep = 90;
// The y of the first row (the music switch) on a settings panel.
inline constexpr float kFirstRow = 450;

// The labels of a settings panel that are each drawn at one size: the settings' names, the
// values shown on their buttons and the captions of the big buttons below them.
struct PanelRows {
  engine::LabelRow* names = nullptr;
  engine::LabelRow* values = nullptr;
  engine::LabelRow* buttons = nullptr;
};
PanelRows AddPanelRows(engine::Object& panel);

// A caption and an on/off switch; returns the switch's image.
engine::Image& AddSwitchRow(engine::Object& panel, const PanelRows& rows, const std::string& name,
                            std::string_view captionId, float y, std::function<void()> onClick);

// The effects switch, the notation, the language, the battery saver, the statistics button, the
// export and import buttons and their message, from y = top down, and the statistics page and
// the import question above everything under canvas. The component sits on the panel.
PlayerSettings& AddPlayerSettings(engine::Object& panel, const PanelRows& rows, float top,
                                  engine::Object& canvas);

}  // namespace settings_rows
