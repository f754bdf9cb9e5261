#pragma once

// Every preference key of the game, with the value its readers use when the key is absent.
struct PrefKeys {
  // Music (and the effects while they follow it): 0 = off, any other value (or none) = on; written
  // as 1 or 0.
  static constexpr const char* MUSIC = "MUSIC";
  static constexpr int MUSIC_DEFAULT = -1;
  // Sound effects, 0 = off, 1 = on; absent until the player sets them apart from the music.
  static constexpr const char* EFFECTS = "SFX";
  // How amounts read: 0 the letters, 1 scientific, 2 engineering.
  static constexpr const char* NOTATION = "notation";
  static constexpr int NOTATION_DEFAULT = 0;
  // The text table code the player chose ("de", "arb" ...); absent: the system's language.
  static constexpr const char* LANGUAGE = "language";

  // Battery saver: 1 = the window draws at most 30 frames a second.
  static constexpr const char* BATTERY_SAVER = "batterySaver";
  static constexpr int BATTERY_SAVER_DEFAULT = 0;

  // Text size in percent: 100, 125 or 150; absent: the platform's (the browser's font size).
  static constexpr const char* TEXT_SIZE = "textSize";
  // Reduced motion: 1 = moves and scales jump to their ends, the wheel spins briefly; absent:
  // the platform's (the browser's prefers-reduced-motion).
  static constexpr const char* REDUCED_MOTION = "reducedMotion";

  // Start of the last lucky-wheel bonus; "bwY" absent (MISSING_YEAR) means never won.
  static constexpr const char* BONUS_WHEEL_YEAR = "bwY";
  static constexpr const char* BONUS_WHEEL_MONTH = "bwM";
  static constexpr const char* BONUS_WHEEL_DAY = "bwD";
  static constexpr const char* BONUS_WHEEL_HOUR = "bwHH";
  static constexpr const char* BONUS_WHEEL_MINUTE = "bwMM";
  static constexpr const char* BONUS_WHEEL_SECOND = "bwSS";
  static constexpr int BONUS_WHEEL_MISSING_YEAR = -1;
  // core::kUtcStamp when that start is in UTC; absent, it was written in local time.
  static constexpr const char* BONUS_WHEEL_UTC = "bwUTC";
  static constexpr int BONUS_WHEEL_TIME_DEFAULT = 0;

  // Text and factor of the last wheel bonus.
  static constexpr const char* BONUS_WHEEL_TEXT = "perc";
  static constexpr const char* BONUS_WHEEL_TEXT_DEFAULT = "0%";
  static constexpr const char* BONUS_WHEEL_FACTOR = "percVal";
  static constexpr float BONUS_WHEEL_FACTOR_DEFAULT = 1.0f;

  // 1 = the zoo tutorial, and the map tutorial step, are finished.
  static constexpr const char* TUTORIAL = "tutorial";
  static constexpr const char* MAP_TUTORIAL = "map";
  static constexpr int TUTORIAL_DEFAULT = 0;
};
