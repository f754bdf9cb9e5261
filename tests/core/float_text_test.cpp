/*
 * Holds the portable number writers and the portable parser to the standard library, which serves
 * as the reference: both sides get the same input and must give the same characters, or the same
 * verdict and value. Shortest forms run over the float list built here, the general form over a
 * few doubles at one to six digits, and parsing over texts at the borders of what is accepted.
 */
#include "core/float_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The floats a save can hold and the edges of the two written forms: whole numbers around the
// point where the exponent form gets shorter, powers of two (their lower neighbour is nearer
// than the upper one), powers of ten, amounts' mantissas, tiny and huge values.
std::vector<float> interestingFloats() {
  std::vector<float> values{0.0f,          -0.0f,        1.0f,      0.1f,      0.2f,
                            0.3f,          1.1f,         2.5f,      1e-45f,    1.17549435e-38f,
                            3.4028235e38f, 123456792.0f, 99999.99f, 100000.0f, 1234567.0f};
  for (int e = -149; e <= 127; ++e) values.push_back(std::ldexp(1.0f, e));
  for (int e = -45; e <= 38; ++e) values.push_back(std::pow(10.0f, static_cast<float>(e)));
  for (float m = 1.0f; m < 1000.0f; m *= 1.0137f) values.push_back(m);
  for (double w = 1e4; w < 1e10; w *= 1.37) values.push_back(static_cast<float>(std::round(w)));
  // A spread over every exponent and mantissa.
  for (uint64_t bits = 1; bits < 0x7f800000u; bits += 100003) {
    // The bit patterns run from the smallest subnormal to just below 0x7f800000, which is
    // infinity, so neither infinity nor NaN gets in. The step of 100003 gives about 84 samples to
    // each exponent.
    values.push_back(std::bit_cast<float>(static_cast<uint32_t>(bits)));
    values.push_back(-std::bit_cast<float>(static_cast<uint32_t>(bits)));
  }
  return values;
}

// An empty format selects the plain overload, which picks the shorter of fixed and exponent form.
// to_chars writes no terminator, so the returned pointer bounds the string.
std::string viaStandard(float v, std::chars_format format) {
  char text[core::kFloatTextSize];
  const auto result = format == std::chars_format{}
                          ? std::to_chars(text, text + sizeof text, v)
                          : std::to_chars(text, text + sizeof text, v, format);
  return {text, result.ptr};
}

TEST(FloatText, ShortestFormsAreTheStandardLibrarysForEveryKindOfFloat) {
  for (float v : interestingFloats()) {
    char text[core::kFloatTextSize];
    const std::string plain(text, core::FormatShortestPortable(text, v));
    ASSERT_EQ(plain, viaStandard(v, {})) << "bits " << std::bit_cast<uint32_t>(v);
    const std::string scientific(text, core::FormatShortestScientificPortable(text, v));
    ASSERT_EQ(scientific, viaStandard(v, std::chars_format::scientific))
        << "bits " << std::bit_cast<uint32_t>(v);
  }
}

TEST(FloatText, GeneralFormIsTheStandardLibrarys) {
  // 999.995 at three digits rounds up to 1000 and is written 1e+03, so the choice of form depends
  // on the rounded value.
  for (double v : {0.0, 1.0, 0.5, 12.345, 999.995, 1e21, 1.5e-7, 123456.0, -42.125, 0.0001234}) {
    for (int digits = 1; digits <= 6; ++digits) {
      char portable[core::kFloatTextSize], standard[core::kFloatTextSize];
      char* end = core::FormatGeneralPortable(portable, v, digits);
      const auto result = std::to_chars(standard, standard + sizeof standard, v,
                                        std::chars_format::general, digits);
      EXPECT_EQ(std::string(portable, end), std::string(standard, result.ptr))
          << v << " " << digits;
    }
  }
}

TEST(FloatText, ParsingTakesWhatTheStandardLibraryTakes) {
  for (const char* text :
       {"1",  "-1", "1.5", ".5", "1.", "1e5", "1E-3", "-0",   "007",   "inf",   "nan",
        "+1", " 1", "1 ",  "",   "-",  ".",   "e5",   "0x10", "1e400", "12abc", "--1"}) {
    const std::string s(text);
    double standard = 0, portable = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), standard);
    // from_chars stops at the first character it can't use: 12abc gives 12 without an error, so
    // taking a text also means reaching its end. 1e400 fails by its error code instead.
    const bool standardTakes = ec == std::errc() && end == s.data() + s.size();
    ASSERT_EQ(core::ParseDecimalPortable(s, portable), standardTakes) << '"' << s << '"';
    // NaN differs from itself, so for it only the acceptance is compared.
    if (standardTakes && !std::isnan(standard)) {
      EXPECT_EQ(portable, standard) << s;
    }
  }
}

}  // namespace
