#pragma once
#include <string>
#include <string_view>

#include "core/achievement_table.h"

// What the page and the toast say of an achievement, in the player's language.
namespace achievement_texts {

// Its name: the text of "ACH_" and the id in capitals.
std::string Name(const achievements::Achievement& a);
// What it asks for, the caption of its kind and its target: "Taps: 1000".
std::string Condition(const achievements::Achievement& a);
// The progress towards it, "45 / 100"; once earned, the day it was: "2026-05-17".
std::string State(int index);
// The share of the way done, 0 to 1.
float Done(int index);
std::string_view GroupHeading(achievements::Group group);

}  // namespace achievement_texts
