#include <array>
#include <string>

#include "core/research_table.h"
#include "engine/sprites.h"
#include "scenes/art/families.h"
#include "scenes/art/scenery.h"

// Small icons: the game's own, money, the upgrade-available arrow, research and each research
// item, the achievements' groups.
namespace art {

using namespace palette;

namespace {

constexpr std::array<Color, 4> kTabColours = {kOrange, kGreen, kBlue, kPurple};

// The achievements' groups, in their order: a badge each.
struct GroupBadge {
  Color face;
  const char* emoji;
};
constexpr std::array<GroupBadge, 8> kGroupBadges = {{{kGreen, "🦒"},
                                                     {kOrange, "🎪"},
                                                     {kBlue, "🔬"},
                                                     {kPink, "👆"},
                                                     {kPurple, "🎡"},
                                                     {kRed, "🍦"},
                                                     {kTeal, "⏰"},
                                                     {kGold, "🌟"}}};

void researchItem(Picture& p, const core::ResearchItem& item) {
  const Box box = p.bounds().inset(8);
  litRect(p, box, 30, kTabColours[static_cast<size_t>(item.tab)],
          {.rim = 6, .shadow = 6, .shine = 0.35f});
  p.glyph(std::string(item.emoji), {box.cx(), box.cy() - 2}, box.h * 0.7f);
}

void upgradeArrow(Picture& p) {
  const Vec2 c{p.width() / 2 - 2, p.height() / 2 - 3};
  litEllipse(p, c, 38, 38, kGreen, {.rim = 4, .shadow = 5, .shine = 0.3f});
  arrow(p, {c.x + 2, c.y + 3}, 50, 90, darker(kGreen, 0.45f));
  arrow(p, c, 50, 90, kWhite);
}

void money(Picture& p) {
  coin(p, {42, 30}, 22);
  coin(p, {28, 42}, 24);
}

// The game's icon: a lion with a penguin and a giraffe on a lawn under a sky, the animals inside
// the middle circle that every launcher's mask keeps.
void appIcon(Picture& p) {
  const float s = p.width();
  p.rect(p.bounds(), rgb(0x8FD3FF), s * 0.19f);
  p.ellipse({s * 0.5f, s * 1.02f}, s * 0.78f, s * 0.42f, kGrassDark);
  p.ellipse({s * 0.5f, s * 1.06f}, s * 0.74f, s * 0.40f, kGrass);
  p.ellipse({s * 0.78f, s * 0.2f}, s * 0.09f, s * 0.09f, kGold);
  standingGlyph(p, "🦒", {s * 0.7f, s * 0.74f}, s * 0.3f, true);
  standingGlyph(p, "🐧", {s * 0.29f, s * 0.76f}, s * 0.2f);
  standingGlyph(p, "🦁", {s * 0.5f, s * 0.8f}, s * 0.4f);
}

}  // namespace

void registerIcons(engine::SpriteBank& bank) {
  paint(bank, "icon/coin", 100, 100, [](Picture& p) { coin(p, {48, 48}, 42); });
  paint(bank, "icon/money", 70, 70, money);
  paint(bank, "icon/upgrade", 90, 90, upgradeArrow);
  paint(bank, "icon/app", 512, 512, appIcon);
  paint(bank, "icon/research", 110, 110, [](Picture& p) {
    glyphBadge(p, {53, 52}, 46, kBlue, "🔬");
  });
  for (size_t g = 0; g < kGroupBadges.size(); ++g)
    paint(bank, "ach/group/" + std::to_string(g), 120, 120, [&](Picture& p) {
      glyphBadge(p, {58, 57}, 52, kGroupBadges[g].face, kGroupBadges[g].emoji);
    });
  for (size_t i = 0; i < core::kResearchTable.size(); ++i)
    paint(bank, "icon/research/" + std::to_string(i), 130, 130,
          [&](Picture& p) { researchItem(p, core::kResearchTable[i]); });
}

}  // namespace art
