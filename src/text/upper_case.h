#pragma once
#include <string>
#include <string_view>

// Upper-cases UTF-8 text: ASCII, the Latin-1 supplement, Latin Extended-A and Cyrillic
// (а-я, ѐ-џ, so ё becomes Ё). ß stays ß: its capital form is missing from many fonts and
// "SS" would change the text's length. Scripts without case (Arabic) and bytes that are not
// valid UTF-8 pass through unchanged.
std::string ToUpper(std::string_view utf8);
