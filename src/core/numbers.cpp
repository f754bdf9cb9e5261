/*
 * Holds an amount as a mantissa and a power of ten, with arithmetic that moves the exponent in
 * steps of three. There are two pairs: the stored one (val, exp) and the output one, which the
 * texts show and which other amounts read in Add, Sub and IsGreater. Mul and Div without override
 * change the output pair alone; later operations such as Add or GetString set it back to the
 * stored pair. The text of GetNbAsString is cached and mostly rebuilt on reading, when a change or
 * a new display style has made it stale.
 */
#include "core/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/defines.h"
#include "core/number_text.h"

namespace {

// Texts with at most this many decimals are written digit by digit; the result is the same as
// the general float/double form, which is only needed for other scales and huge mantissas.
constexpr int kFastDecimals = 2;
constexpr int kCutDigitLimit = 10000000;     // a cut mantissa below 10^7 is exact in float
constexpr double kRoundedDigitLimit = 1e15;  // a rounded mantissa below 10^15 is exact in double
constexpr double kNoDecimalsLeft = 1e16;     // from here on a double has no fraction to round
constexpr int64_t kMaxScaledGap = 250;       // a float times 10^250 stays finite in double

constexpr std::array<double, 12> kPowersOfTen = {1,   1e1, 1e2, 1e3, 1e4,  1e5,
                                                 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};

// The % operator keeps the sign of e: -4 % 3 is -1, which becomes 2, so the result can index a
// table.
int floorMod3(int e) {
  const int m = e % 3;
  return m < 0 ? m + 3 : m;
}

void appendSign(std::string& out, bool negative) {
  out += negative ? '-' : '+';
}

}  // namespace

Numbers::Numbers(float v, int e, int decNb) {
  SetValue(v, e, decNb);
}

// Takes the pair as given, without normalising it, and builds the text at once.
void Numbers::SetValue(float v, int e, int decNb) {
  _fOutputExponent = e;
  dec = decNb;
  val = v;
  _fOutputValue = v;
  exp = e;
  RenewString();
}

std::string Numbers::GetString() {
  // The output pair is reset further down, so a text still pending from it has to be built now.
  SettleText();
  sb.clear();
  // An exponent between two letters is split: 4 leaves a rest of 1, which scales the mantissa, and
  // the suffix is that of 3.
  const int stepRest = floorMod3(_fOutputExponent);
  const float x = _fOutputValue * static_cast<float>(iExpVal[static_cast<size_t>(stepRest)]);
  const int decimals = DecimalsIndex();
  if (core::appendInNotation(sb, _fOutputValue, _fOutputExponent, notation_, true, true,
                             decimalSeparator_)) {
    SetOutputToStored();
    return sb;
  }
  if (decimals != 0 && exp != 0) {
    AppendRounded(x, decimals);
  } else {
    const int whole = core::truncToInt(x);
    appendSign(sb, whole < 0);
    // Widened before abs, since the int may be INT_MIN, whose absolute value does not fit in an
    // int.
    core::appendInt(sb, std::abs(static_cast<int64_t>(whole)));
  }
  core::appendExponentSuffix(sb, _fOutputExponent - stepRest);
  SetOutputToStored();
  return sb;
}

void Numbers::AppendRounded(double x, int decimals) {
  const char separator = decimalSeparator_;
  const double unit = kPowersOfTen[static_cast<size_t>(decimals)];
  double rounded = x;
  if (std::fabs(x) < kNoDecimalsLeft) {
    // 1.25 with one decimal becomes 12.5, rounds to 12 and is written "+1.2".
    const double scaled = std::nearbyint(x * unit);  // halves to even
    if (decimals <= kFastDecimals && std::fabs(scaled) < kRoundedDigitLimit) {
      // The sign is taken from the integer, so a small negative that rounds to nothing reads "+0"
      // rather than "-0".
      const auto digits = static_cast<int64_t>(scaled);
      appendSign(sb, digits < 0);
      core::appendFixedPoint(sb, std::abs(digits), decimals, separator);
      return;
    }
    rounded = scaled / unit;
  }
  appendSign(sb, rounded < 0);
  core::appendGeneral(sb, std::fabs(rounded), 15, separator);
}

// Gives the distance between two exponents as an index 0..9 into iExpVal.
int Numbers::UpdateExponent(int e) {
  if (e >= 9 || e <= -9) return 9;
  return e < 0 ? -e : e;
}

void Numbers::Reset() {
  val = 0;
  _fOutputValue = 0;
  exp = 0;
  _fOutputExponent = 0;
  // Zero reads the same in each notation, so the text is set directly and nothing is left pending.
  // dec keeps its value.
  _strNb.clear();
  _strNb += '0';
  textStale_ = false;
}

bool Numbers::IsGreater(const Numbers& n) const {
  // The amounts are compared by value: a difference can leave a mantissa below 1 at a high
  // exponent (0.49996K), so the exponent alone does not tell which amount is larger. The larger
  // exponent's mantissa is scaled in double, which holds any float times 10^kMaxScaledGap.
  const int64_t gap = static_cast<int64_t>(exp) - n._fOutputExponent;
  const double scale = std::pow(
      10.0, static_cast<double>(std::clamp<int64_t>(gap < 0 ? -gap : gap, 0, kMaxScaledGap)));
  // This side uses the stored pair and the other side its output pair, so a factor applied to n
  // without override counts.
  const double mine = gap > 0 ? static_cast<double>(val) * scale : val;
  const double theirs = gap < 0 ? static_cast<double>(n._fOutputValue) * scale : n._fOutputValue;
  // Equal amounts also give true.
  return mine >= theirs;
}

void Numbers::Mul(float mul, bool bOverride) {
  const float a = val * mul;
  if (bOverride) {
    val = a;
    // Amounts at exponent 0 are whole: 7 times 1.5 is stored as 10.
    if (exp == 0) val = std::trunc(val);
    NormaliseUp();
    SetOutputToStored();
  } else {
    _fOutputValue = a;
    // 600 at exponent 3 times 2 is 1200, shown as 1.2 at exponent 6, while val and exp stay as
    // they were.
    if (a >= 1000.0f) {
      _fOutputExponent = exp + 3;
      _fOutputValue = a / 1000.0f;
    } else if (a < 1.0f && exp >= 1) {
      _fOutputExponent = exp - 3;
      _fOutputValue = a * 1000.0f;
    }
  }
  MarkTextStale();
}

void Numbers::Div(float div, bool bOverride) {
  const float a = val / div;
  if (bOverride) {
    val = a;
    // 1.5 at exponent 3 divided by 3 is 0.5, kept as 500 at exponent 0.
    if (a < 1.0f && exp >= 1) {
      exp -= 3;
      val = a * 1000.0f;
    }
    SetOutputToStored();
    MarkTextStale();
  } else {
    // Builds a pending text before the output pair changes. The quotient does not mark the text
    // stale, so GetNbAsString keeps the earlier text while the display style stays the same.
    SettleText();
    _fOutputValue = a;
    if (a < 1.0f && _fOutputExponent >= 1) {
      _fOutputValue = a * 1000.0f;
      _fOutputExponent = exp - 3;
    }
  }
}

void Numbers::Add(const Numbers& n) {
  // Discards a result left by Mul or Div without override. It precedes the reading of n, which may
  // be this same object.
  SetOutputToStored();
  const float nv = n._fOutputValue;
  const int ne = n._fOutputExponent;
  const int64_t gap = static_cast<int64_t>(exp) - ne;
  const int64_t d = gap < 0 ? -gap : gap;
  if (d == 0) {
    val = val + nv;
  } else {
    // Beyond nine powers of ten the smaller amount lies below the precision of a float mantissa,
    // so it is left out.
    const bool inReach = d <= 9;
    const float scale = inReach ? static_cast<float>(iExpVal[static_cast<size_t>(d)]) : 1.0f;
    if (gap > 0) {
      if (inReach) val = val + nv / scale;
    } else {
      val = inReach ? val / scale + nv : nv + 0.0000000001f;
    }
    exp = std::max(exp, ne);
  }
  if (exp == 0) val = std::trunc(val);
  NormaliseUp();
  SetOutputToStored();
  MarkTextStale();
}

void Numbers::Sub(const Numbers& n) {
  const int ne = n._fOutputExponent;
  // Taken before exp is raised to the larger exponent; afterwards the distance would be lost.
  const int64_t gap = static_cast<int64_t>(exp) - ne;
  exp = std::max(exp, ne);
  const int step = UpdateExponent(static_cast<int>(std::clamp<int64_t>(gap, -9, 9)));
  const float scale = static_cast<float>(iExpVal[static_cast<size_t>(step)]);
  const float nv = n._fOutputValue;
  if (gap == 0)
    fFinalNb = val - nv;
  else if (gap > 0)
    fFinalNb = val - nv / scale;
  else
    fFinalNb = val / scale - nv;
  // 2.5 less 2 at exponent 6 is 0.5, kept as 500 at exponent 3. The absolute value lets a negative
  // difference be scaled the same way.
  if (std::fabs(fFinalNb) < 1.0f) {
    if (exp >= 3) {
      fFinalNb *= 1000.0f;
      exp -= 3;
    }
  } else if (std::fabs(fFinalNb) >= 1000.0f) {
    fFinalNb /= 1000.0f;
    exp += 3;
  }
  val = fFinalNb;
  SetOutputToStored();
  MarkTextStale();
}

void Numbers::SetPerc(int perc) {
  SettleText();
  // Steps down first so that a small share keeps its digits: 5 percent of 2 at exponent 3 is taken
  // from 2000 and gives 100.
  if (exp > 0) {
    exp -= 3;
    val *= 1000.0f;
  }
  const float a = val * static_cast<float>(perc) / 100.0f;
  // A share does not fall below 1: 5 percent of 10 would be 0.5 and becomes 1.
  if (a < 1.0f && exp <= 2) {
    val = 1;
  } else {
    val = a;
    NormaliseUp();
  }
  SetOutputToStored();
}

const std::string& Numbers::GetNbAsString() const {
  SettleText();
  return _strNb;
}

void Numbers::RenewString() {
  BuildText(decimalSeparator_);
}

void Numbers::SetDisplay(core::Notation notation, char separator) {
  notation_ = notation;
  decimalSeparator_ = separator;
  // A cached text notices the new number on its next read and is rebuilt then, not here.
  ++style_;
}

void Numbers::MarkTextStale() {
  textStale_ = true;
  // Remembers the separator in force at the change, for the rebuild that comes later.
  textSeparator_ = decimalSeparator_;
}

void Numbers::SettleText() const {
  // The style is tested first: after a display change the current separator applies, not the one
  // remembered.
  if (textStyle_ != style_)
    BuildText(decimalSeparator_);
  else if (textStale_)
    BuildText(textSeparator_);
}

void Numbers::BuildText(char separator) const {
  textStale_ = false;
  textStyle_ = style_;
  _strNb.clear();
  if (core::appendInNotation(_strNb, _fOutputValue, _fOutputExponent, notation_, false, false,
                             separator))
    return;
  const int decimals = DecimalsIndex();
  if (decimals != 0 && exp != 0) {
    const float scale = Defines::fDecNb[static_cast<size_t>(decimals)];
    // Cuts toward zero where GetString rounds: with a scale of 100, 12.345 at exponent 3 becomes
    // 1234 and reads "12.34K".
    iTmpVal = core::truncToInt(_fOutputValue * scale);
    if (decimals <= kFastDecimals && iTmpVal > -kCutDigitLimit && iTmpVal < kCutDigitLimit)
      core::appendFixedPoint(_strNb, iTmpVal, decimals, separator);
    else
      core::appendGeneral(_strNb, static_cast<float>(iTmpVal) / scale, 7, separator);
  } else {
    core::appendInt(_strNb, core::truncToInt(_fOutputValue));
  }
  core::appendExponentSuffix(_strNb, _fOutputExponent);
}

void Numbers::SetOutputToStored() {
  _fOutputValue = val;
  _fOutputExponent = exp;
}

void Numbers::NormaliseUp() {
  // Makes one step at most: 5000000 at exponent 0 becomes 5000 at exponent 3.
  if (val >= 1000.0f) {
    val /= 1000.0f;
    exp += 3;
  }
}

int Numbers::DecimalsIndex() const {
  // Keeps a dec outside the table from indexing past it; a negative one means no decimals.
  return std::clamp(dec, 0, static_cast<int>(Defines::fDecNb.size()) - 1);
}
