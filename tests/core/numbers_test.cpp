/*
 * Builds amounts from a mantissa, a power of ten and a number of decimals, runs operations on them
 * and compares the stored val and exp, the view read by GetBaseVal and GetExpVal, and two texts.
 * The view is a temporary result laid over the stored amount; GetString drops it, so the order of
 * the reads matters. GetNbAsString cuts its digits, while GetString rounds them and adds a sign.
 * Notation and decimal separator are static settings shared by the amounts, and the fixture puts
 * them back after a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/numbers.h"

namespace {

class NumbersTest : public ::testing::Test {
 protected:
  // The display settings outlive a test, so a comma or notation left behind would change the texts
  // expected by later ones.
  void TearDown() override { Numbers::SetDisplay(core::Notation::Letters, '.'); }
};

struct DisplayCase {
  float v;
  int e;
  int dec;
  const char* kept;   // GetNbAsString
  const char* shown;  // GetString
};

TEST_F(NumbersTest, DisplayTexts) {
  // 12.345K is cut to 12.34 in the kept text and rounded to 12.35 in the shown one. 1.005f lies
  // just below 1.005, so it rounds to 1. 999.999K rounds to 1000K without moving on to M. At
  // exponent 0, or with no decimals, both texts are cut to whole numbers: 10.75B reads 10B.
  const DisplayCase cases[] = {
      {500, 0, 2, "500", "+500"},           {1.5f, 3, 2, "1.5K", "+1.5K"},
      {12.345f, 3, 2, "12.34K", "+12.35K"}, {123.456f, 6, 2, "123.45M", "+123.46M"},
      {1.005f, 3, 2, "1K", "+1K"},          {999.999f, 3, 2, "999.99K", "+1000K"},
      {100, 9, 1, "100B", "+100B"},         {999, 18, 0, "999Q", "+999Q"},
      {12.3456f, 0, 2, "12", "+12"},        {10.75f, 9, 0, "10B", "+10B"},
      {150.5f, 12, 0, "150t", "+150t"},     {12.3456f, 0, 1, "12", "+12"},
      {12.3456f, 0, 0, "12", "+12"},        {7.5f, 33, 1, "7.5d", "+7.5d"},
  };
  for (const auto& c : cases) {
    Numbers n(c.v, c.e, c.dec);
    SCOPED_TRACE(c.kept);
    EXPECT_EQ(n.GetNbAsString(), c.kept);
    EXPECT_EQ(n.GetString(), c.shown);
  }
}

TEST_F(NumbersTest, LocaleDecimalSeparator) {
  Numbers::SetDecimalSeparator(',');
  Numbers n(12.345f, 3, 2);
  EXPECT_EQ(n.GetNbAsString(), "12,34K");
  EXPECT_EQ(n.GetString(), "+12,35K");
  Numbers big(1.5f, 6, 1);
  EXPECT_EQ(big.GetNbAsString(), "1,5M");
}

// val and exp are the stored amount after op, outVal and outExp its view; they differ where an
// operation leaves the stored amount alone.
struct ArithmeticCase {
  const char* name;
  Numbers start;
  std::function<void(Numbers&)> op;
  float val;
  int exp;
  float outVal;
  int outExp;
  const char* kept;
  const char* shown;  // nullptr: not checked
};

TEST_F(NumbersTest, Arithmetic) {
  // 500 + 1.5K is added as 0.5 + 1.5 at exponent 3. At exponent 0, Add and a kept Mul drop the
  // fraction, so 33 * 1.1 stores 36 while the view holds 36.3; Sub leaves 998.5 as it is. A
  // percentage replaces the stored amount but not the kept text: 1 % of 100K stores 1K and still
  // reads 100K.
  const ArithmeticCase cases[] = {
      {"500 + 1.5K", Numbers(500, 0, 2), [](Numbers& n) { n.Add(Numbers(1.5f, 3, 2)); }, 2, 3, 2, 3,
       "2K", nullptr},
      {"999 + 5", Numbers(999, 0, 2), [](Numbers& n) { n.Add(Numbers(5, 0, 2)); }, 1.004f, 3,
       1.004f, 3, "1K", nullptr},
      {"900K + 200K", Numbers(900, 3, 2), [](Numbers& n) { n.Add(Numbers(200, 3, 2)); }, 1.1f, 6,
       1.1f, 6, "1.1M", nullptr},
      {"2K + 7Q", Numbers(2, 3, 2), [](Numbers& n) { n.Add(Numbers(7, 18, 2)); }, 7, 18, 7, 18,
       "7Q", nullptr},
      {"5M - 5M", Numbers(5, 6, 2), [](Numbers& n) { n.Sub(Numbers(5, 6, 2)); }, 0, 3, 0, 3, "0K",
       nullptr},
      {"1K - 1.5", Numbers(1, 3, 2), [](Numbers& n) { n.Sub(Numbers(1.5f, 0, 2)); }, 998.5f, 0,
       998.5f, 0, "998", nullptr},
      {"33 * 1.1 kept", Numbers(33, 0, 2), [](Numbers& n) { n.Mul(1.1f, true); }, 36, 0, 36, 0,
       "36", nullptr},
      {"33 * 1.1 view", Numbers(33, 0, 2), [](Numbers& n) { n.Mul(1.1f); }, 33, 0, 36.3f, 0, "36",
       nullptr},
      {"1.5K * 2000", Numbers(1.5f, 3, 2), [](Numbers& n) { n.Mul(2000, true); }, 3, 6, 3, 6, "3M",
       nullptr},
      {"1.5K / 3", Numbers(1.5f, 3, 2), [](Numbers& n) { n.Div(3, true); }, 500, 0, 500, 0, "500",
       nullptr},
      {"1 % of 100K", Numbers(100, 3, 1), [](Numbers& n) { n.SetPerc(1); }, 1, 3, 1, 3, "100K",
       "+1K"},
      {"1 % of 50", Numbers(50, 0, 1), [](Numbers& n) { n.SetPerc(1); }, 1, 0, 1, 0, "50", "+1"},
      {"1 % of 1K", Numbers(1, 3, 1), [](Numbers& n) { n.SetPerc(1); }, 10, 0, 10, 0, "1K", "+10"},
      {"1 % of 5K", Numbers(5, 3, 1), [](Numbers& n) { n.SetPerc(1); }, 50, 0, 50, 0, "5K", "+50"},
      {"1 % of 99K", Numbers(99, 3, 1), [](Numbers& n) { n.SetPerc(1); }, 990, 0, 990, 0, "99K",
       "+990"},
      {"5 % of 50K", Numbers(50, 3, 1), [](Numbers& n) { n.SetPerc(5); }, 2.5f, 3, 2.5f, 3, "50K",
       "+2.5K"},
      {"500 + 0.5 stays whole", Numbers(500, 0, 2), [](Numbers& n) { n.Add(Numbers(0.5f, 0, 2)); },
       500, 0, 500, 0, "500", "+500"},
      {"7 * 1.5 kept stays whole", Numbers(7, 0, 2), [](Numbers& n) { n.Mul(1.5f, true); }, 10, 0,
       10, 0, "10", "+10"},
      {"3 % of 250", Numbers(250, 0, 1), [](Numbers& n) { n.SetPerc(3); }, 7.5f, 0, 7.5f, 0, "250",
       "+7"},
      {"view / 3", Numbers(1.5f, 3, 2), [](Numbers& n) { n.Div(3); }, 1.5f, 3, 500, 0, "1.5K",
       nullptr},
      {"2K - 2.5K", Numbers(2, 3, 2), [](Numbers& n) { n.Sub(Numbers(2.5f, 3, 2)); }, -500, 0, -500,
       0, "-500", "-500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Numbers n = c.start;
    c.op(n);
    EXPECT_FLOAT_EQ(n.val, c.val);
    EXPECT_EQ(n.exp, c.exp);
    // Read before GetString, which drops the view: after it, the view of 33 * 1.1 would give 33
    // instead of 36.3.
    EXPECT_FLOAT_EQ(n.GetBaseVal(), c.outVal);
    EXPECT_EQ(n.GetExpVal(), c.outExp);
    EXPECT_EQ(n.GetNbAsString(), c.kept);
    if (c.shown) {
      EXPECT_EQ(n.GetString(), c.shown);
    }
  }
}

TEST_F(NumbersTest, ZeroDifferenceKeepsItsExponentAndAddsAsThousands) {
  Numbers n(5, 6, 2);
  // 5M - 5M leaves 0 at exponent 3. The 100 added next is scaled to that exponent and stays 0.1,
  // since this sum is not brought back down to 100 at exponent 0.
  n.Sub(Numbers(5, 6, 2));
  n.Add(Numbers(100, 0, 2));
  EXPECT_FLOAT_EQ(n.val, 0.1f);
  EXPECT_EQ(n.exp, 3);
  EXPECT_EQ(n.GetNbAsString(), "0.1K");
}

TEST_F(NumbersTest, DifferenceBelowOneAtExponentZeroStaysUnscaled) {
  Numbers price(99, 0, 2);
  // The view of price is 99 * 1.005 = 99.495, and Sub reads that view. The rest of 0.505 keeps its
  // fraction in val, while the text at exponent 0 shows the whole part alone.
  price.Mul(1.005f);
  Numbers n(100, 0, 2);
  n.Sub(price);
  EXPECT_NEAR(n.val, 0.505f, 1e-4f);
  EXPECT_EQ(n.exp, 0);
  EXPECT_EQ(n.GetNbAsString(), "0");
}

TEST_F(NumbersTest, AmountsTwelveOrMoreStepsApartDoNotAdd) {
  // Next to 7 at exponent 12, a 2 lies far below the last digit a float can hold.
  for (int gap : {12, 15, 18}) {
    SCOPED_TRACE(gap);
    Numbers big(7, gap, 2);
    big.Add(Numbers(2, 0, 2));
    EXPECT_FLOAT_EQ(big.val, 7);
    EXPECT_EQ(big.exp, gap);

    // With the operands swapped, the small amount is replaced by the large one.
    Numbers small(2, 0, 2);
    small.Add(Numbers(7, gap, 2));
    EXPECT_FLOAT_EQ(small.val, 7);
    EXPECT_EQ(small.exp, gap);
  }
}

TEST_F(NumbersTest, MultiplicationNormalisesOneStepOnly) {
  Numbers n(1.5f, 3, 2);
  // 1.5 * 2000000 is 3000000 at exponent 3. One step of three leaves 3000 at exponent 6, so the
  // text is 3000M and not 3B.
  n.Mul(2000000, true);
  EXPECT_FLOAT_EQ(n.val, 3000);
  EXPECT_EQ(n.exp, 6);
  EXPECT_EQ(n.GetNbAsString(), "3000M");
}

TEST_F(NumbersTest, PercentageIsAtLeastOne) {
  for (float v : {0.0f, 1.0f, 10.0f, 50.0f, 99.0f}) {
    // 1 % of 99 would be 0.99 and 1 % of 0 nothing; both are raised to 1.
    for (int perc : {1, 2, 3, 5}) {
      Numbers n(v, 0, 1);
      n.SetPerc(perc);
      EXPECT_GE(n.val, 1.0f) << v << " " << perc;
      EXPECT_EQ(n.exp, 0);
    }
  }
}

struct ComparisonCase {
  const char* name;
  Numbers money;
  Numbers price;
  // True for equal amounts too, despite the name IsGreater.
  bool affordable;
};

// What a difference leaves: 1.2005M - 1.2M is 499.96, kept as 0.49996 at exponent 3.
Numbers SmallRest() {
  // Both mantissas are rounded to float before the subtraction. Near 1.2 neighbouring floats lie
  // about 1.2e-7 apart, which at exponent 6 is 0.12, hence 499.96 instead of 500.
  Numbers money(1.2005f, 6, 2);
  money.Sub(Numbers(1.2f, 6, 2));
  return money;
}

// The operand is read through its view: 600 viewed twice as 1.2K.
Numbers Viewed(float v, float factor) {
  Numbers n(v, 0, 2);
  // The stored amount stays 600; a comparison with it would find 1.1K enough and fail the case.
  n.Mul(factor);
  return n;
}

TEST_F(NumbersTest, IsGreaterComparesByValueWhateverTheNormalisation) {
  // The 0.49996K rows rule out a comparison by exponent alone: exponent 3 is above 0, yet 499.96
  // is less than 542 and more than 499. 1e300 is past the range of a float, so writing both sides
  // out as plain floats would not do either.
  const ComparisonCase cases[] = {
      {"equal", Numbers(5, 3, 2), Numbers(5, 3, 2), true},
      {"1K against 999", Numbers(1, 3, 2), Numbers(999, 0, 2), true},
      {"999 against 1K", Numbers(999, 0, 2), Numbers(1, 3, 2), false},
      {"4.99K against 5K", Numbers(4.99f, 3, 2), Numbers(5, 3, 2), false},
      {"1.1K against a 1.2K view", Numbers(1.1f, 3, 2), Viewed(600, 2), false},
      {"0.49996K against 542", SmallRest(), Numbers(542, 0, 2), false},
      {"0.49996K against 999", SmallRest(), Numbers(999, 0, 2), false},
      {"0.49996K against 499", SmallRest(), Numbers(499, 0, 2), true},
      {"0K against 1", Numbers(0, 3, 2), Numbers(1, 0, 2), false},
      {"0K against 0", Numbers(0, 3, 2), Numbers(0, 0, 2), true},
      {"1000 unnormalised against 1K", Numbers(1000, 0, 2), Numbers(1, 3, 2), true},
      {"-500 against 0", Numbers(-500, 0, 2), Numbers(0, 0, 2), false},
      {"7Q against 1e36", Numbers(7, 18, 2), Numbers(1, 36, 2), false},
      {"1e300 against 7Q", Numbers(1, 300, 2), Numbers(7, 18, 2), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.money.IsGreater(c.price), c.affordable);
  }
}

TEST_F(NumbersTest, ASmallDifferenceKeepsItsText) {
  Numbers money = SmallRest();
  EXPECT_NEAR(money.val, 0.49996f, 1e-4f);
  EXPECT_EQ(money.exp, 3);
  EXPECT_EQ(money.GetNbAsString(), "0.49K");
}

TEST_F(NumbersTest, GetStringShowsAViewOnceThenTheStoredAmount) {
  Numbers n(1.5f, 3, 2);
  n.Mul(3);
  EXPECT_EQ(n.GetNbAsString(), "4.5K");
  // GetNbAsString leaves the view in place; GetString uses it up, so the next call shows the
  // stored 1.5K.
  EXPECT_EQ(n.GetString(), "+4.5K");
  EXPECT_FLOAT_EQ(n.GetBaseVal(), 1.5f);
  EXPECT_EQ(n.GetString(), "+1.5K");
}

TEST_F(NumbersTest, AddReadsTheOperandsView) {
  Numbers income(2, 3, 2);
  // The stored income stays 2K; the sum takes its view of 3K.
  income.Mul(1.5f);
  Numbers money(1, 3, 2);
  money.Add(income);
  EXPECT_FLOAT_EQ(money.val, 4);
  EXPECT_EQ(money.GetNbAsString(), "4K");
}

TEST_F(NumbersTest, ResetKeepsTheDecimals) {
  Numbers n(12.5f, 6, 1);
  n.Reset();
  EXPECT_EQ(n.GetNbAsString(), "0");
  EXPECT_EQ(n.dec, 1);
  // The result goes by the decimals of the amount added to, 1, and not by the operand's 2, so
  // 1.25K is cut to 1.2K.
  n.Add(Numbers(1.25f, 3, 2));
  EXPECT_EQ(n.GetNbAsString(), "1.2K");
}

struct SuffixCase {
  float v;
  int e;
  int dec;
  const char* kept;
  const char* shown;
};

// Beyond the letters the amount is written as a power of ten, never read past the table.
TEST_F(NumbersTest, ExponentsWithoutASuffixLetterUseScientificForm) {
  // The shown text moves the exponent down to a multiple of three: 1.5e37 becomes 15e36 and 5e-1
  // becomes 500e-3. The kept text leaves it as stored. Exponent 33 still has a letter, 36 has
  // none.
  const SuffixCase cases[] = {
      {1.5f, 36, 2, "1.5e36", "+1.5e36"}, {2, 39, 0, "2e39", "+2e39"},
      {1.5f, 37, 2, "1.5e37", "+15e36"},  {5, -3, 2, "5e-3", "+5e-3"},
      {5, -1, 0, "5e-1", "+500e-3"},      {999, 33, 2, "999d", "+999d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kept);
    Numbers n(c.v, c.e, c.dec);
    EXPECT_EQ(n.GetNbAsString(), c.kept);
    EXPECT_EQ(n.GetString(), c.shown);
  }
  // Gets past the letters by adding: 1100 at exponent 33 is normalised to 1.1 at 36.
  Numbers grown(900, 33, 2);
  grown.Add(Numbers(200, 33, 2));
  EXPECT_EQ(grown.GetNbAsString(), "1.1e36");
}

// Bad data from a damaged record must neither crash nor read outside any table.
TEST_F(NumbersTest, AbsurdValuesStillGiveATextForEveryOperation) {
  const float inf = std::numeric_limits<float>::infinity();
  const float values[] = {std::nanf(""), inf, -inf, 1e30f, -1e30f, 3e9f, 1e-30f};
  const int exponents[] = {0, 3, -3, 2, 36, 1 << 30, -(1 << 30)};
  const int decimals[] = {0, 2, 11, 12, 50, -4};
  for (float v : values)
    for (int e : exponents)
      for (int d : decimals) {
        Numbers n(v, e, d);
        Numbers other(1, 3, 2);
        n.Add(other);
        n.Sub(other);
        // Puts the bad amount on the operand side as well.
        other.Add(n);
        other.Sub(n);
        n.Mul(2.5f);
        n.Mul(0.001f, true);
        n.Div(3, true);
        n.SetPerc(5);
        EXPECT_FALSE(n.GetNbAsString().empty());
        const std::string shown = n.GetString();
        ASSERT_FALSE(shown.empty());
        EXPECT_TRUE(shown[0] == '+' || shown[0] == '-') << shown;
      }
}

TEST_F(NumbersTest, NegativeAmountsShowOneMinusSign) {
  Numbers n(-1.25f, 3, 2);
  EXPECT_EQ(n.GetNbAsString(), "-1.25K");
  EXPECT_EQ(n.GetString(), "-1.25K");
  // -0.001 rounds to zero at two decimals, and a zero is shown with a plus sign.
  Numbers small(-0.001f, 3, 2);
  EXPECT_EQ(small.GetString(), "+0K");
}

// The digit-by-digit texts must read exactly as the general float and double forms.
TEST_F(NumbersTest, TextsMatchTheGeneralDecimalForms) {
  for (int i = -200000; i <= 200000; i += 7) {
    const float v = static_cast<float>(i) * 0.00731f;
    for (int dec = 1; dec <= 2; ++dec) {
      Numbers n(v, 3, dec);
      const float scale = dec == 1 ? 10.0f : 100.0f;
      char cut[64];
      // iTmpVal is the amount times scale with the rest cut off, as 1234 for 12.345 at two
      // decimals; dividing it back gives the kept digits.
      std::snprintf(cut, sizeof cut, "%.7g", static_cast<double>(n.iTmpVal / scale));
      ASSERT_EQ(n.GetNbAsString(), std::string(cut) + "K") << v;

      const double rounded = std::nearbyint(static_cast<double>(v) * scale) / scale;
      char full[64];
      std::snprintf(full, sizeof full, "%.15g", std::fabs(rounded));
      // The sign follows the rounded value: -0.02193 at one decimal becomes -0, which is not below
      // 0, so +0K is expected.
      const std::string sign = rounded < 0 ? "-" : "+";
      ASSERT_EQ(n.GetString(), sign + full + "K") << v;
    }
  }
}

struct NotationCase {
  float v;
  int e;
  const char* letters;  // kept text in each notation, then GetString in engineering
  const char* scientific;
  const char* engineering;
  const char* engineeringShown;
};

// Three significant digits, cut in the kept text and rounded in the shown one; amounts below
// 1000 read alike in every notation; the exponents past the letter table read the same way.
TEST_F(NumbersTest, NotationsWriteEveryAmountTheirWay) {
  // 999.99K shows the difference: cut, it gives 9.99e5 and 999e3; rounded to three digits it is
  // 1000e3 and becomes 1e6. Letters go by the two decimals instead of three digits, as in 456.7e36
  // beside 4.56e38.
  const NotationCase cases[] = {
      {999, 0, "999", "999", "999", "+999"},
      {0.5f, 3, "0.5K", "0.5K", "0.5K", "+0.5K"},
      {1, 3, "1K", "1e3", "1e3", "+1e3"},
      {12.345f, 3, "12.34K", "1.23e4", "12.3e3", "+12.3e3"},
      {999.99f, 3, "999.99K", "9.99e5", "999e3", "+1e6"},
      {1.23f, 15, "1.23q", "1.23e15", "1.23e15", "+1.23e15"},
      {12.3f, 15, "12.3q", "1.23e16", "12.3e15", "+12.3e15"},
      {123.456f, 15, "123.45q", "1.23e17", "123e15", "+123e15"},
      {1.15f, 6, "1.15M", "1.15e6", "1.15e6", "+1.15e6"},
      {1.5f, 36, "1.5e36", "1.5e36", "1.5e36", "+1.5e36"},
      {456.7f, 36, "456.7e36", "4.56e38", "456e36", "+457e36"},
      {-1.5f, 3, "-1.5K", "-1.5e3", "-1.5e3", "-1.5e3"},
      {-999.99f, 6, "-999.99M", "-9.99e8", "-999e6", "-1e9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letters);
    Numbers n(c.v, c.e, 2);
    const std::pair<core::Notation, const char*> kept[] = {
        {core::Notation::Letters, c.letters},
        {core::Notation::Scientific, c.scientific},
        {core::Notation::Engineering, c.engineering}};
    // Engineering comes last, so it is still set for the GetString check after the loop. One
    // amount serves all three notations, so its kept text has to be rebuilt at each change.
    for (const auto& [notation, text] : kept) {
      Numbers::SetNotation(notation);
      EXPECT_EQ(n.GetNbAsString(), text);
    }
    EXPECT_EQ(n.GetString(), c.engineeringShown);
  }
}

// A kept text follows a change of notation or separator at its next read, with no operation.
TEST_F(NumbersTest, KeptTextsFollowTheDisplaySettingsAtOnce) {
  Numbers n(12.345f, 3, 2);
  EXPECT_EQ(n.GetNbAsString(), "12.34K");
  Numbers::SetDisplay(core::Notation::Scientific, ',');
  EXPECT_EQ(n.GetNbAsString(), "1,23e4");
  Numbers::SetDisplay(core::Notation::Letters, ',');
  EXPECT_EQ(n.GetNbAsString(), "12,34K");
}

}  // namespace
