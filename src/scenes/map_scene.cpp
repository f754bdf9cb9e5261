#include "scenes/map_scene.h"

#include <array>
#include <string>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/screen_fill.h"
#include "menus/main_menu.h"
#include "menus/map_part.h"
#include "menus/submenu.h"
#include "menus/tutorial.h"
#include "scenes/achievement_toast_view.h"
#include "scenes/achievements_view.h"
#include "scenes/art/palette.h"
#include "scenes/audio_view.h"
#include "scenes/map_picture.h"
#include "scenes/settings_view.h"
#include "scenes/tutorial_view.h"
#include "scenes/window_widgets.h"

namespace {

constexpr engine::Vec3 kCentre{540, 960, 0};
constexpr engine::Vec2 kSpotSize{300, 300};
constexpr engine::Vec2 kButtonSize{100, 100};
// The zoo spots wind up the park from the bottom, in map-local pixels from the map's centre.
constexpr std::array<engine::Vec3, 6> kSpots = {{{-240, -580, 0},
                                                 {240, -320, 0},
                                                 {-240, -60, 0},
                                                 {240, 200, 0},
                                                 {-240, 460, 0},
                                                 {240, 720, 0}}};
constexpr engine::Vec3 kButtonOnSpot{0, -125, 0};
constexpr engine::Vec3 kProgressOnSpot{135, -125, 0};
constexpr engine::Vec3 kSettingsAt{990, 1830, 0};
constexpr engine::Vec3 kAchievementsAt{90, 1830, 0};
constexpr engine::Vec3 kNoticeAt{540, 1650, 0};
constexpr engine::Vec3 kSeasonAt{380, 1840, 0};
constexpr engine::Vec3 kFinaleAt{90, 1700, 0};
constexpr engine::Color kSpotColor{0.95f, 0.85f, 0.55f, 1};
// One piece of the meadow round the map, at the map's scale.
constexpr engine::Vec2 kMeadowPiece{540 * MainMenu::kMapScale, 480 * MainMenu::kMapScale};

// The order is fixed: index 0 is the lock, 1 the open and 2 the done picture.
std::vector<engine::Sprite> ButtonIcons(engine::Engine& e) {
  return {e.sprites().find("map/lock"), e.sprites().find("map/button/open"),
          e.sprites().find("map/button/done")};
}

void AddZoo(engine::Object& map, MainMenu& menu, int zoo) {
  const std::string index = std::to_string(zoo);
  engine::Image& tile =
      widgets::AddImage(map, "Zoo" + index, "map/zoo/" + index, kSpots[zoo], kSpotSize, kSpotColor);
  tile.catchesPointer = false;
  engine::Button& button =
      widgets::AddButton(tile.object(), "Button", "", kButtonOnSpot, kButtonSize, engine::kWhite,
                         WithSound([&menu, zoo] { menu.ClickOnZoo(zoo); }));
  // The lists are appended to, so AddZoo must be called for zoos 0, 1, 2 and so on without gaps
  // for the index to be the zoo number.
  menu._imgTiles.push_back(&tile);
  menu._imgButtons.push_back(button.object().get<engine::Image>());
  // Stands just right of the button: the button ends at x 50, and the label, 150 wide around 135,
  // begins at 60.
  engine::Label& progress = widgets::AddLabel(tile.object(), "Progress", kProgressOnSpot, {150, 54},
                                              40, widgets::kTextLight);
  progress.outline = true;
  menu._txtProgress.push_back(&progress);
}

// The season and its stars on a plate at the top, and the round button of the finale.
void AddSeason(engine::Object& canvas, MainMenu& menu) {
  engine::Image& plate =
      widgets::AddImage(canvas, "Season", "ui/number_plate", kSeasonAt, {380, 90}, kSpotColor);
  plate.catchesPointer = false;
  engine::Label& text =
      widgets::AddLabel(plate.object(), "Text", {-20, 0, 0}, {320, 80}, 42, widgets::kTextLight);
  text.outline = true;
  widgets::AddImage(plate.object(), "Star", "icon/star", {150, 0, 0}, {76, 76}, kSpotColor)
      .catchesPointer = false;
  menu.goSeason = &plate.object();
  menu.txtSeason = &text;
  engine::Button& finale =
      widgets::AddRoundButton(canvas, "Finale", "icon/finale", kFinaleAt, {120, 120}, kSpotColor,
                              WithSound([&menu] { menu.ClickOnFinale(); }));
  menu.goFinale = &finale.object();
}

// The map tutorial points at zoo 0's button as it stands once the map has scaled in.
engine::Vec3 TutorialPointAt() {
  // The point hangs under the canvas and not under the map, so the map's scale is applied by hand,
  // about the map's centre. At a scale of 1 the result would be x = 540 - 240 = 300 and y = 960 -
  // 580 - 125 = 255.
  const float s = MainMenu::kMapScale;
  return {kCentre.x + s * (kSpots[0].x + kButtonOnSpot.x),
          kCentre.y + s * (kSpots[0].y + kButtonOnSpot.y), 0};
}

}  // namespace

void BuildMapScene(engine::Object& root) {
  engine::Engine& e = root.engine();
  engine::Object& canvas = root.addChild("Canvas");
  auto& menu = canvas.add<MainMenu>();

  // The map scales in from nothing; the meadow under it keeps those first frames from showing
  // the dark window behind, and it goes on to the edges of a screen wider or taller than the map.
  engine::Image& ground = widgets::AddImage(canvas, "Ground", "map/meadow", kCentre, kMeadowPiece,
                                            art::palette::kGrass);
  ground.catchesPointer = false;
  ground.object().add<engine::ScreenFill>(engine::ScreenFill::Fill::Repeat, true, true, true, true);
  engine::Image& map = AddMapPicture(canvas, "Map", kCentre, MainMenu::kMapScale, true);
  map.object().add<MapPart>();
  menu._goWholeMap = &map.object();
  menu.sprIcon = ButtonIcons(e);
  for (int zoo = 0; zoo < static_cast<int>(kSpots.size()); ++zoo) AddZoo(map.object(), menu, zoo);

  engine::Object& point = canvas.addChild("TutorialPoint");
  point.localPosition = TutorialPointAt();
  menu._goTutorialPoint = &point;

  engine::Button& achievementsButton = widgets::AddRoundButton(
      canvas, "AchievementsButton", "ui/trophy", kAchievementsAt, {120, 120}, kSpotColor, nullptr);
  // The season's plate and the finale's button lie under the windows, as the map's buttons do.
  AddSeason(canvas, menu);
  engine::Button& settingsButton = widgets::AddRoundButton(
      canvas, "Settings", "ui/settings", kSettingsAt, {120, 120}, kSpotColor, nullptr);
  // The settings window lies above the tutorial, so the back key can open it during the map step.
  menu._tScript = &BuildTutorial(canvas, false);
  Submenu& settings = BuildSettingsWindow(canvas, e);
  settingsButton.onClick = WithSound([&settings] { settings.OpenWindow(); });
  menu._smScript = &settings;
  AchievementsWindow& achievements = BuildAchievementsWindow(canvas);
  achievementsButton.onClick = WithSound([&achievements] { achievements.OpenWindow(); });
  menu._awScript = &achievements;
  engine::Label& notice =
      widgets::AddLabel(canvas, "Notice", kNoticeAt, {1000, 120}, 46, widgets::kTextLight);
  notice.outline = true;
  notice.object().setActive(false);
  menu.txtNotice = &notice;
  BuildAchievementToast(canvas);
}
