#pragma once
#include <string>

// What a research item does, as its row in the research window shows it: its effect at the
// item's level now, and with `added` levels more, "EARNINGS +10 % → +20 %". Without added
// levels (or at the item's maximum) only the effect now.
std::string ResearchEffectText(int item, int added);
