#pragma once
#include <string>
#include <string_view>

// Texts for the windows' labels: the text of an id in the current language ("" while no text
// service is running), and the same upper-cased.
std::string WindowText(std::string_view id);
std::string WindowUpperText(std::string_view id);
// The text id of the animal name of a habitat's tile type.
std::string_view AnimalNameId(int tileType);
