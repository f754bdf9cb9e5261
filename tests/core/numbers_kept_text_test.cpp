// The kept text (GetNbAsString) after a change: it reads as the change left the amount, even when
// an operation that keeps the text follows before anyone reads it.
#include <gtest/gtest.h>

#include <functional>

#include "core/numbers.h"

namespace {

class NumbersKeptTextTest : public ::testing::Test {
 protected:
  void TearDown() override { Numbers::SetDecimalSeparator('.'); }
};

struct KeepingCase {
  const char* name;
  std::function<void(Numbers&)> keep;
};

TEST_F(NumbersKeptTextTest, OperationsThatKeepTheTextKeepTheLastSum) {
  const KeepingCase cases[] = {
      {"percentage", [](Numbers& n) { n.SetPerc(10); }},
      {"view divided", [](Numbers& n) { n.Div(5); }},
      {"rounded text", [](Numbers& n) { n.GetString(); }},
      {"separator changed", [](Numbers&) { Numbers::SetDecimalSeparator(','); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Numbers n(1.5f, 3, 2);
    n.Add(Numbers(1, 3, 2));
    c.keep(n);
    EXPECT_EQ(n.GetNbAsString(), "2.5K");
    Numbers::SetDecimalSeparator('.');
  }
}

TEST_F(NumbersKeptTextTest, EachChangeIsShownOnce) {
  Numbers n(1, 3, 2);
  const Numbers step(250, 0, 2);
  n.Add(step);
  n.Add(step);
  EXPECT_EQ(n.GetNbAsString(), "1.5K");
  n.Sub(step);
  Numbers::SetDecimalSeparator(',');
  n.Mul(2, true);
  EXPECT_EQ(n.GetNbAsString(), "2,5K");
  n.Reset();
  EXPECT_EQ(n.GetNbAsString(), "0");
}

}  // namespace
