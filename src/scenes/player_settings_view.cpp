/*
 * Lays out the settings rows that the pause window and the map's settings window have in common. A
 * panel first gets its label rows from AddPanelRows; the other functions then add their captions,
 * values and button texts to them, so each group is sized as a whole. AddPlayerSettings wires its
 * controls to one PlayerSettings component on the panel and calls Refresh() last, once the fields
 * are filled. The music switch is left to the caller, whose own component handles it.
 */
#include "scenes/player_settings_view.h"

#include "scenes/audio_view.h"
#include "scenes/caption_button.h"
#include "scenes/confirmation_view.h"
#include "scenes/statistics_view.h"
#include "scenes/window_widgets.h"
#include "text/lstring.h"
#include "text/reading_order.h"

using namespace widgets;

namespace settings_rows {
namespace {

constexpr float kCaptionX = -170;
// Captions run from -400 to 60 and the widest control, a choice button, starts at 70. Widening
// either one makes them overlap.
constexpr engine::Vec2 kCaptionSize{460, 90};
constexpr float kControlX = 220;
constexpr engine::Vec2 kSwitchSize{160, 80};
constexpr engine::Vec2 kChoiceSize{300, 84};
constexpr engine::Vec2 kTransferSize{380, 100};
// Export and import mirror each other about the middle: 200 less half of 380 leaves each 10 from
// the centre line.
constexpr float kTransferX = 200;

// The control's name with "Caption" added keeps the two objects' names distinct on the panel.
void AddCaption(engine::Object& panel, const PanelRows& rows, const std::string& name,
                std::string_view captionId, float y) {
  engine::Label& caption =
      AddTextLabel(panel, name + "Caption", captionId, true, {kCaptionX, y, 0}, kCaptionSize, 48);
  caption.object().add<ReadingOrder>();
  rows.names->add(caption);
}

// A button that shows the current choice; a click steps to the next one.
engine::Label& AddChoiceRow(engine::Object& panel, const PanelRows& rows, const std::string& name,
                            std::string_view captionId, float y, std::function<void()> onClick) {
  AddCaption(panel, rows, name, captionId, y);
  engine::Button& button = AddButton(panel, name, "ui/button_blue", {kControlX, y, 0}, kChoiceSize,
                                     kBlue, WithSound(std::move(onClick)));
  button.object().add<ReadingOrder>();
  // Smaller than the button by 40 and 24, which leaves a margin round the longest value.
  engine::Label& value = AddLabel(button.object(), "Value", {},
                                  {kChoiceSize.x - 40, kChoiceSize.y - 24}, 42, kTextLight);
  value.outline = true;
  rows.values->add(value);
  return value;
}

}  // namespace

// Adds three separate components in the order of PanelRows' fields: names, values, buttons. The
// panel owns them and the struct only points to them, so call this once per panel and pass the
// result on.
PanelRows AddPanelRows(engine::Object& panel) {
  return {&panel.add<engine::LabelRow>(), &panel.add<engine::LabelRow>(),
          &panel.add<engine::LabelRow>()};
}

// The switch is created with the "on" picture whatever the setting is. The caller keeps the
// returned image and has to put the right sprite on it.
engine::Image& AddSwitchRow(engine::Object& panel, const PanelRows& rows, const std::string& name,
                            std::string_view captionId, float y, std::function<void()> onClick) {
  AddCaption(panel, rows, name, captionId, y);
  engine::Object& toggle = AddButton(panel, name, "ui/toggle_on", {kControlX, y, 0}, kSwitchSize,
                                     kGreen, WithSound(std::move(onClick)))
                               .object();
  toggle.add<ReadingOrder>();
  return *toggle.get<engine::Image>();
}

// Everything is placed downwards from top. With top = 360 the six settings stand at 360, 270, 180,
// 90, 0 and -90, the statistics button at -194, export and import at -304 and the message at -382.
// A new row therefore has to push down all that follows, including what the callers place
// underneath.
PlayerSettings& AddPlayerSettings(engine::Object& panel, const PanelRows& rows, float top,
                                  engine::Object& canvas) {
  auto& settings = panel.add<PlayerSettings>();
  engine::Engine& engine = panel.engine();
  // On comes first, then off, as in Submenu::sprSounds.
  settings.sprSwitch = {Find(engine, "ui/toggle_on"), Find(engine, "ui/toggle_off")};
  settings.imgEffects = &AddSwitchRow(panel, rows, "Effects", LString::SOUND_EFFECTS, top,
                                      [&settings] { settings.SwitchEffects(); });
  settings.txtNotation = &AddChoiceRow(panel, rows, "Notation", LString::NOTATION, top - kRowStep,
                                       [&settings] { settings.NextNotation(); });
  settings.txtLanguage =
      &AddChoiceRow(panel, rows, "Language", LString::LANGUAGE, top - 2 * kRowStep,
                    [&settings] { settings.NextLanguage(); });
  settings.imgBattery =
      &AddSwitchRow(panel, rows, "Battery", LString::BATTERY_SAVER, top - 3 * kRowStep,
                    [&settings] { settings.SwitchBatterySaver(); });
  settings.txtTextSize =
      &AddChoiceRow(panel, rows, "TextSize", LString::TEXT_SIZE, top - 4 * kRowStep,
                    [&settings] { settings.NextTextSize(); });
  settings.imgMotion =
      &AddSwitchRow(panel, rows, "Motion", LString::REDUCED_MOTION, top - 5 * kRowStep,
                    [&settings] { settings.SwitchReducedMotion(); });
  // The extra 14 here and 34 below make room for buttons taller than a settings row.
  rows.buttons->add(CaptionOf(AddCaptionButton(
      panel, "Statistics", "ui/button_green", LString::STATISTICS, {0, top - 6 * kRowStep - 14, 0},
      WithSound([&settings] { settings.OpenStatistics(); }), kGreen, {540, 110})));
  const float transferY = top - 7 * kRowStep - 34;
  engine::Button& exportButton = AddCaptionButton(
      panel, "Export", "ui/button_blue", LString::EXPORT_SAVE, {-kTransferX, transferY, 0},
      WithSound([&settings] { settings.Export(); }), kBlue, kTransferSize);
  engine::Button& importButton = AddCaptionButton(
      panel, "Import", "ui/button_blue", LString::IMPORT_SAVE, {kTransferX, transferY, 0},
      WithSound([&settings] { settings.Import(); }), kBlue, kTransferSize);
  for (engine::Button* button : {&exportButton, &importButton}) {
    button->object().add<ReadingOrder>();
    rows.buttons->add(CaptionOf(*button));
  }
  settings.txtMessage = &AddLabel(panel, "Message", {0, transferY - 78, 0}, {780, 56}, 30);
  // These two go on the canvas, not the panel, so they are not confined to it and are drawn over
  // what was built before them.
  settings._swScript = &BuildStatisticsWindow(canvas);
  settings._rdImport = &BuildConfirmationDialog(canvas, "ImportDialog", LString::IMPORT_Q);
  // Shown from the first frame the panel is, before the component starts.
  settings.Refresh();
  return settings;
}

}  // namespace settings_rows
