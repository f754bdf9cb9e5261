#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/number_text.h"

// An amount of money far beyond any machine integer: a float mantissa times a power of ten that
// moves in steps of 3, shown with a suffix letter per step (12.34K, 1.5M, 7Q).
//
// Two pairs: the stored pair (val, exp) is the amount; the output pair (_fOutputValue,
// _fOutputExponent) is a view of it. Most operations set both to the same result, but Mul and
// Div without override write only the output pair, so a caller can use "this amount times a
// factor" once without changing the amount. Add, Sub and IsGreater read the operand's output pair.
//
// All arithmetic is single precision: every step is rounded to float, exactly as the balancing
// was tuned. Truncation means toward zero.
//
// Display texts:
// - GetNbAsString() is the text of the amount as the last operation left it: the mantissa cut
//   (not rounded) to `dec` decimals, at most 7 significant digits, then the suffix. The operations
//   only mark it stale; it is built when read, so a chain of arithmetic formats once. Operations
//   that leave the text as it was (SetPerc, Div without override, GetString) build a stale text
//   first, from the state it describes.
// - GetString() rounds to `dec` decimals (halves to even, up to 15 significant digits) and puts a
//   sign in front: "+12.35K", or "-5" for a negative amount.
// - An exponent outside the suffix table (36 and above, or negative from bad data) is shown in
//   scientific form instead of a letter: 1.5 at exponent 36 reads "1.5e36".
// - `dec` selects the scale in Defines::fDecNb; values outside that table are treated as its
//   nearest end, so bad data never reads past it.
// - The decimal separator is a setting of the whole program (SetDecimalSeparator), '.' by default.
// - The notation is the player's setting (SetNotation), the letters by default: scientific and
//   engineering write an amount of 1000 and more with three significant digits ("1.23e15",
//   "12.3e15"), cut in the kept text and rounded by GetString. Changing it, or SetDisplay, makes
//   every kept text read anew at its next read, so every label follows at once.
class Numbers {
 public:
  static constexpr std::array<int, 10> iExpVal = {1,      10,      100,      1000,      10000,
                                                  100000, 1000000, 10000000, 100000000, 1000000000};

  Numbers() : Numbers(0, 0, 0) {}
  Numbers(float v, int e, int decNb);

  void SetValue(float v, int e, int decNb);
  std::string GetString();
  const std::string& GetNbAsString() const;
  float GetBaseVal() const { return _fOutputValue; }
  int GetExpVal() const { return _fOutputExponent; }
  // The smaller of |e| and 9.
  static int UpdateExponent(int e);
  void Reset();
  // This stored pair against n's output pair by value, whatever their normalisation; true also
  // when equal.
  bool IsGreater(const Numbers& n) const;
  void Mul(float mul, bool bOverride = false);
  void Div(float div, bool bOverride = false);
  void Add(const Numbers& n);
  void Sub(const Numbers& n);
  // Replaces the amount by perc percent of it, at least 1. Leaves the display text as it was.
  void SetPerc(int perc);
  // Builds the display text from the current amount now.
  void RenewString();

  static void SetDecimalSeparator(char separator) { decimalSeparator_ = separator; }
  static char DecimalSeparator() { return decimalSeparator_; }
  static void SetNotation(core::Notation notation) { SetDisplay(notation, decimalSeparator_); }
  static core::Notation CurrentNotation() { return notation_; }
  // Both display settings at once; every kept text is built again when next read.
  static void SetDisplay(core::Notation notation, char separator);

  std::string sb;  // text builder reused by GetString
  float val = 0;
  float _fOutputValue = 0;
  int exp = 0;
  int _fOutputExponent = 0;
  int dec = 0;
  float fFinalNb = 0;
  mutable int iTmpVal = 0;

 private:
  // The text is stale when the amount changed after it was built; textSeparator_ is the decimal
  // separator in force at that change, so a stale text reads as it would have been built then.
  void MarkTextStale();
  void SettleText() const;
  void BuildText(char separator) const;
  void SetOutputToStored();
  void NormaliseUp();
  // dec limited to the indexes of Defines::fDecNb.
  int DecimalsIndex() const;
  void AppendRounded(double x, int decimals);

  mutable std::string _strNb = "NIL";
  mutable bool textStale_ = false;
  char textSeparator_ = '.';
  mutable uint32_t textStyle_ = 0;  // the display settings' generation the text was built in

  static inline char decimalSeparator_ = '.';
  static inline core::Notation notation_ = core::Notation::Letters;
  static inline uint32_t style_ = 0;
};
