/*
 * Turns single figures into the text the pages show, building each string by hand so that its
 * layout does not depend on the language.
 */
#include "menus/shown_values.h"

#include "core/defines_state.h"
#include "core/number_text.h"

namespace shown {

std::string Duration(int64_t seconds) {
  std::string text;
  core::appendInt(text, seconds / 3600);
  // Minutes and seconds are padded to two digits, hours are not: 97449 s gives 27 hours, 1624 % 60
  // = 4 and 97449 % 60 = 9, so "27:04:09".
  for (const int64_t part : {seconds / 60 % 60, seconds % 60}) {
    text += part < 10 ? ":0" : ":";
    core::appendInt(text, part);
  }
  return text;
}

std::string Count(int64_t value) {
  std::string text;
  core::appendInt(text, value);
  return text;
}

std::string Amount(const AmountPair& pair) {
  return Defines::FromPair(pair).GetNbAsString();
}

std::string Factor(float factor) {
  if (factor == 0) return "-";
  std::string text = "×";
  core::appendGeneral(text, factor, 3, Numbers::DecimalSeparator());
  return text;
}

std::string Day(const std::array<int, 3>& date) {
  if (date[0] == 0) return "-";
  std::string text;
  core::appendInt(text, date[0]);
  // Month and day are padded to two digits: {2026, 1, 31} adds "-01" and then "-31".
  for (const int part : {date[1], date[2]}) {
    text += part < 10 ? "-0" : "-";
    core::appendInt(text, part);
  }
  return text;
}

}  // namespace shown
