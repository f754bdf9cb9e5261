/*
 * Keeps the text ids in one list macro, from which both the constants and the array behind All()
 * are generated. The list takes the name of another macro as X and applies it to each id in turn.
 * A new id therefore needs one line here, plus an entry of the same name in the text resource, or
 * its look-up gives an empty string. The order of the lines shows only in All().
 */
#pragma once
#include <span>
#include <string_view>

// Every text id that code and scene labels use, in declaration order. Each id's value is its
// own name, so LString::PER_MIN is "PER_MIN"; the text resource is keyed by these names.
// clang-format off
#define ZOO_LSTRING_IDS(X) \
  X(YES) \
  X(NO) \
  X(OK) \
  X(ON) \
  X(OFF) \
  X(MAIN_MENU) \
  X(INSTRUCTIONS) \
  X(ABOUT) \
  X(QUIT) \
  X(REALLY_QUIT) \
  X(MUSIC) \
  X(BATTERY_SAVER) \
  X(RESTART_GAME) \
  X(TO_MENU) \
  X(RESUME) \
  X(RESTART_Q) \
  X(PARENT) \
  X(INS_TXT) \
  X(SETTINGS) \
  X(RATE) \
  X(VERSION_CODE) \
  X(PENGUIN) \
  X(ELEPHANT) \
  X(LION) \
  X(FLAMINGO) \
  X(TIGER) \
  X(GAZELLE) \
  X(GIRAFFE) \
  X(GORILLA) \
  X(ZEBRA) \
  X(CROCODILE) \
  X(SEAL) \
  X(ICEBEAR) \
  X(LEVEL) \
  X(ZOO_EARNINGS_PER_MINUTE) \
  X(EARNINGS) \
  X(MAX) \
  X(UPGRADE) \
  X(INSTRUCTIONS_TEXT) \
  X(PER_MIN) \
  X(BABY_ANIMALS) \
  X(ADVERTISEMENT) \
  X(HERBIVORES) \
  X(CARNIVORES) \
  X(OMNIVORES) \
  X(DIET) \
  X(SPECIAL) \
  X(SAFETY) \
  X(CONDITIONS) \
  X(TRAINING) \
  X(VETERINARY) \
  X(BUS_FREQ) \
  X(BUS_TOP_SIZE) \
  X(FOOD_STANDS) \
  X(CASH_REGISTER) \
  X(PAYOUT_EVERY) \
  X(AWAY_LIMIT) \
  X(PAID_FOR) \
  X(LIMIT_HINT) \
  X(WELCOME_BACK) \
  X(OFFLINE_TEXT2) \
  X(EARNINGS_PER_MINUTE) \
  X(TAP_EARNINGS) \
  X(TUTORIAL_LUCKY_WHEEL) \
  X(RESEARCH) \
  X(RESTORE) \
  X(TUTORIAL1) \
  X(TUTORIAL2) \
  X(TUTORIAL3) \
  X(TUTORIAL4) \
  X(TUTORIAL5) \
  X(TUTORIAL_MAP) \
  X(PAUSE) \
  X(RESEARCHED) \
  X(CONGRATULATIONS) \
  X(STAY) \
  X(NEW_ZOO) \
  X(NEW_HABITAT) \
  X(LUCKY_WHEEL) \
  X(OFFLINE_TEXT) \
  X(FOOD) \
  X(INFRASTRUCTURE) \
  X(HABITAT) \
  X(ADMIN_BUILDING) \
  X(VOID_TXT) \
  X(RESET) \
  X(RESET_LEVEL) \
  X(NEXT) \
  X(SOUND_EFFECTS) \
  X(NOTATION) \
  X(LANGUAGE) \
  X(STATISTICS) \
  X(STAT_TIME_PLAYED) \
  X(STAT_ZOO) \
  X(STAT_MONEY_EARNED) \
  X(STAT_TAPS) \
  X(STAT_LEVELS) \
  X(STAT_RESEARCH) \
  X(STAT_HABITATS) \
  X(STAT_ZOOS) \
  X(STAT_SPINS) \
  X(STAT_BEST_FACTOR) \
  X(STAT_LONGEST_AWAY) \
  X(STAT_MOST_AWAY) \
  X(STAT_BEGAN) \
  X(EXPORT_SAVE) \
  X(IMPORT_SAVE) \
  X(EXPORT_DONE) \
  X(EXPORT_SAVED) \
  X(EXPORT_FAILED) \
  X(IMPORT_Q) \
  X(IMPORT_DONE) \
  X(IMPORT_NONE) \
  X(IMPORT_BAD_FORMAT) \
  X(IMPORT_BAD_VERSION) \
  X(IMPORT_BAD_CHECKSUM) \
  X(IMPORT_BAD_VALUES) \
  X(IMPORT_NOT_SAVED) \
  X(RESTORED_BACKUP) \
  X(EXPORT_COPIED)
// clang-format on

struct LString {
// #name turns the id into its string: X(PER_MIN) becomes a constant PER_MIN with the value
// "PER_MIN". Renaming an id thus also changes the key it looks up. The semicolon belongs to this
// macro because the list has no separators. An id that is already a macro where this header is
// included would be replaced in the member's name but not in the string.
#define ZOO_LSTRING_DECLARE(name) static constexpr std::string_view name = #name;
  // The helper macro is dropped right after use, while ZOO_LSTRING_IDS stays defined because the
  // array of all ids expands it again.
  ZOO_LSTRING_IDS(ZOO_LSTRING_DECLARE)
#undef ZOO_LSTRING_DECLARE

  // Every id above, in declaration order.
  static std::span<const std::string_view> All();
};
