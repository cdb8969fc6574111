#include "numeric/newton_raphson.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "expr/eval_entry.h"
#include "platform/arithmetic_error.h"
#include "state/app_state.h"

namespace grafyx {
namespace {

constexpr const char* kFailure = "  A zero couldn't be found after";

class NewtonRaphsonListing : public ::testing::Test {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale::c()); }
  void TearDown() override { QLocale::setDefault(QLocale::c()); }

  // Runs the iteration on f from `start`; returns the rows alone and keeps the
  // conclusion (the lines after the two empty ones) in `conclusion`.
  std::vector<std::string> Run(const char* f, double start) {
    s.funcText = f;
    x = start;
    lines = NewtonRaphson(x, s, s).lines;
    const auto blank = std::find(lines.begin(), lines.end(), std::string());
    EXPECT_TRUE(blank + 1 < lines.end() && blank[1].empty()) << "two empty lines";
    conclusion.assign(std::min(blank + 2, lines.end()), lines.end());
    return {lines.begin(), blank};
  }

  AppState s;
  double x = 0;
  std::vector<std::string> lines;
  std::vector<std::string> conclusion;
};

TEST_F(NewtonRaphsonListing, ConvergesToTheSquareRootOfTwo) {
  const auto rows = Run("x^2-2", 1);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0], "       1      1.00000000     -1.00000000");
  EXPECT_EQ(rows[5].substr(0, 24), "       6      1.41421356");
  EXPECT_EQ(conclusion, std::vector<std::string>{"    A zero is at X =       1.41421356"});
  EXPECT_NEAR(x, std::numbers::sqrt2, 1e-12) << "the last iterate is written back";
  EXPECT_EQ(ToValue("x", s)->value, x) << "as a number typed afterwards reads x";
}

TEST_F(NewtonRaphsonListing, SineFromThreeAndFromPi) {
  auto rows = Run("sin(x)", 3);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3].substr(0, 24), "       4      3.14159265");
  EXPECT_EQ(conclusion, std::vector<std::string>{"    A zero is at X =       3.14159265"});

  const double start = ToValue("p", s)->value;  // a start typed as "p"
  rows = Run("sin(x)", start);
  EXPECT_EQ(rows[0].substr(0, 24), "       1      3.14159265");
  EXPECT_EQ(conclusion, std::vector<std::string>{"    A zero is at X =       3.14159265"});
}

TEST_F(NewtonRaphsonListing, NoZeroRunsToTheRowLimit) {
  const auto rows = Run("x^2+1", 0.5);
  EXPECT_EQ(rows.size(), 1500u);
  EXPECT_EQ(rows.back().substr(0, 8), "    1500");
  EXPECT_EQ(conclusion, (std::vector<std::string>{kFailure, "  1499 iterations."}));
}

// A flat first quotient stops after one iteration and says so.
TEST_F(NewtonRaphsonListing, AFlatQuotientFailsAfterOneIteration) {
  for (const char* f : {"3", "0", "x+*2"}) {
    const auto rows = Run(f, 0.5);
    ASSERT_EQ(rows.size(), 2u) << f;
    EXPECT_EQ(rows[0].substr(0, 24), "       1      0.50000000") << f;
    EXPECT_EQ(rows[1].substr(0, 24), "       2      0.50000000") << f;
    EXPECT_EQ(conclusion, (std::vector<std::string>{kFailure, "  1 iteration."})) << f;
  }
}

// Where f has no value it counts as 0 in the iteration, so the step there is 0; that
// is no zero of f, and the listing says that f has no value there.
TEST_F(NewtonRaphsonListing, NoZeroIsReportedWhereFIsUndefined) {
  const struct {
    const char* f;
    double start;
    const char* startRow;
    const char* undefinedAt;
  } cases[] = {
      {"1/x", 0, "       1      0.00000000       undefined", "     0.00000000"},
      {"1/(x-2)", 2, "       1      2.00000000       undefined", "     2.00000000"},
      {"ln(x)+5", 0, "       1      0.00000000       undefined", "     0.00000000"},
      {"sqrt(x)-1", -4, "       1     -4.00000000       undefined", "    -4.00000000"},
      // exp(1000) lies beyond the double range: no value, not 0.
      {"exp(x)", 1000, "       1   1000.00000000       undefined", "  1000.00000000"},
  };
  for (const auto& c : cases) {
    const auto rows = Run(c.f, c.start);
    ASSERT_EQ(rows.size(), 2u) << c.f;
    EXPECT_EQ(rows[0], c.startRow) << c.f;
    std::string secondRow = c.startRow;
    secondRow[7] = '2';  // the flat quotient keeps x
    EXPECT_EQ(rows[1], secondRow) << c.f;
    EXPECT_EQ(conclusion, (std::vector<std::string>{
                              kFailure, "  1 iteration.",
                              std::string("  The function is undefined at X = ") + c.undefinedAt}))
        << c.f;
  }
  // Where f is defined the zero is still found.
  Run("ln(x)", 0.5);
  EXPECT_EQ(conclusion, std::vector<std::string>{"    A zero is at X =       1.00000000"});
}

// From 1.4 the iterates of 1/x double (1.4, 2.8, ..., 89.6), and the next, 179.2, takes
// fac past the double range: the seven rows before it stay, with no conclusion.
TEST_F(NewtonRaphsonListing, AnOverflowPartWayKeepsTheRowsBeforeIt) {
  s.funcText = "1/x+0*fac(x)";
  x = 1.4;
  NewtonListing listing;
  ASSERT_NO_THROW(listing = NewtonRaphson(x, s, s));
  EXPECT_EQ(listing.error, kOverflowMessage);
  ASSERT_EQ(listing.lines.size(), 7u);
  EXPECT_EQ(listing.lines.front(), "       1      1.40000000      0.71428571");
  EXPECT_EQ(listing.lines.back().substr(0, 8), "       7");
  EXPECT_NEAR(x, 89.6063, 1e-6) << "the last iterate listed is written back";

  s.funcText = "x^2-2";
  x = 1;
  EXPECT_TRUE(NewtonRaphson(x, s, s).error.empty()) << "a run that concludes has no error";
}

TEST_F(NewtonRaphsonListing, AnEmptyStartEntryStartsAtZero) {
  s.newtonStart = 0;
  EXPECT_FALSE(ToValue("", s)) << "an empty entry leaves the start";
  s.funcText = "x-1";
  const auto listing = NewtonRaphson(s.newtonStart, s, s).lines;
  EXPECT_EQ(listing.front(), "       1      0.00000000     -1.00000000");
  EXPECT_EQ(listing.back(), "    A zero is at X =       1.00000000");
  EXPECT_EQ(s.newtonStart, 1);
}

TEST_F(NewtonRaphsonListing, RowsUseTheSystemDecimalSeparator) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(NewtonRow(12, -1.5, 1234.25), "      12     -1,50000000   1234,25000000");
  Run("x^2-2", 1);
  EXPECT_EQ(conclusion, std::vector<std::string>{"    A zero is at X =       1,41421356"});
}

}  // namespace
}  // namespace grafyx
