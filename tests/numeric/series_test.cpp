/*
 * Checks the series listing. ComputeSeries sums a term over k from a start to an end and lists one
 * row per k: k, the term and the running sum. It also writes a caption with the total and sets the
 * listed and failed flags in the state. The fixture writes the term and bounds into the state
 * before each sum and resets the default locale around every test, because the rows follow the
 * locale's decimal separator. Further tests cover the exponent forms, the accepted or refused
 * bound edits and the padded bound texts.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <string>

#include "expr/eval_entry.h"
#include "numeric/series_bounds.h"
#include "numeric/series_rows.h"
#include "numeric/series_sum.h"
#include "platform/arithmetic_error.h"
#include "state/app_state.h"

namespace grafyx {
namespace {

class Series : public ::testing::Test {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale::c()); }
  void TearDown() override { QLocale::setDefault(QLocale::c()); }
  SeriesSum Sum(const char* term, std::int32_t from, std::int32_t to) {
    s.termText = term;
    s.seriesFrom = from;
    s.seriesTo = to;
    // The one state is passed for all four arguments, so the bounds set above are the ones read
    // and, as a later test shows, written back when held to range.
    return ComputeSeries({s, s, s, s});
  }
  AppState s;
};

TEST_F(Series, InverseSquaresFromOneToFive) {
  const SeriesSum sum = Sum("1/(k*k)", 1, 5);
  ASSERT_EQ(sum.rows.size(), 5u);
  EXPECT_EQ(sum.rows.front(), "     1           1.0000             1.000000");
  // 1 + 1/4 + 1/9 + 1/16 + 1/25 = 1.463611 after rounding to six places.
  EXPECT_EQ(sum.rows.back(), "     5           0.0400             1.463611");
  EXPECT_EQ(sum.caption, "Sum =       1.463611");
  EXPECT_TRUE(s.seriesListed);
  EXPECT_FALSE(s.seriesFailed);
}

TEST_F(Series, ANumberTypedAfterwardsReadsTheLastK) {
  Sum("1/(k*k)", 1, 5);
  // After the listing k holds the last index summed, 5, so an entry of k evaluates to it.
  EXPECT_EQ(ToValue("k", s)->value, 5);
}

TEST_F(Series, EachRowPutsTermAndSumInTheirOwnForms) {
  // Term and sum choose their forms separately, so one row can mix them. As a term, 1e6 gives
  // 1.000E+06 while 999000 stays fixed. A sum of 0.01 is in the long exponent form while 0.015 is
  // fixed.
  const struct {
    const char* term;
    std::int32_t from, to;
    std::vector<std::string> rows;
    const char* caption;
  } cases[] = {
      {"1000*k",
       999,
       1000,
       {"   999      999000.0000        999000.000000",
        "  1000          1.000E+06              1.9990000E+0006"},
       "Sum =1.9990000E+0006"},
      {"0.001",
       1,
       3,
       {"     1          1.000E-03              1.0000000E-0003",
        "     2          1.000E-03              2.0000000E-0003",
        "     3          1.000E-03              3.0000000E-0003"},
       "Sum =3.0000000E-0003"},
      // A sum of exactly 0 is in fixed form.
      {"(-1)^k",
       1,
       4,
       {"     1          -1.0000            -1.000000",
        "     2           1.0000             0.000000",
        "     3          -1.0000            -1.000000",
        "     4           1.0000             0.000000"},
       "Sum =       0.000000"},
      // A small term beside a sum in fixed form; 0.01 itself is no longer fixed.
      {"0.005",
       1,
       3,
       {"     1          5.000E-03              5.0000000E-0003",
        "     2          5.000E-03              1.0000000E-0002",
        "     3         5.000E-03             0.015000"},
       "Sum =       0.015000"},
      // A term in fixed form beside a sum of a million or more.
      {"500000",
       1,
       3,
       {"     1      500000.0000        500000.000000",
        "     2      500000.0000             1.0000000E+0006",
        "     3      500000.0000             1.5000000E+0006"},
       "Sum =1.5000000E+0006"},
  };
  for (const auto& c : cases) {
    const SeriesSum sum = Sum(c.term, c.from, c.to);
    EXPECT_EQ(sum.rows, c.rows) << c.term;
    EXPECT_EQ(sum.caption, c.caption) << c.term;
  }
}

TEST_F(Series, AnUndefinedFirstTermIsLeftOutAndLaterOnesCountAsZero) {
  // k = 0 gives no row, so the rows start at 1 and the total is 1 + 1/2 + 1/3 = 1.833333.
  SeriesSum sum = Sum("1/k", 0, 3);
  ASSERT_EQ(sum.rows.size(), 3u);
  EXPECT_EQ(sum.rows.front().substr(0, 6), "     1");
  EXPECT_EQ(sum.caption, "Sum =       1.833333");

  // Here k = 2 is listed with a term of 0, so the sum stays -1 after it and 1/(3-2) brings it to
  // 0.
  sum = Sum("1/(k-2)", 1, 3);
  ASSERT_EQ(sum.rows.size(), 3u);
  EXPECT_EQ(sum.rows[1], "     2           0.0000            -1.000000");
  EXPECT_EQ(sum.caption, "Sum =       0.000000");
}

TEST_F(Series, ATermThatIsNoExpressionStopsTheSum) {
  // An unparsable term lists nothing, leaves only the caption label and sets the failed flag
  // instead of the listed one.
  SeriesSum sum = Sum("k+", 1, 10);
  EXPECT_TRUE(sum.rows.empty());
  EXPECT_EQ(sum.caption, "Sum = ");
  EXPECT_TRUE(s.seriesFailed);
  EXPECT_FALSE(s.seriesListed);

  sum = Sum("1", 1, 10);
  EXPECT_FALSE(s.seriesFailed) << "the next computation starts clean";
  EXPECT_TRUE(s.seriesListed);
}

TEST_F(Series, TheRangeIsHeldToZeroThroughSixtyThousand) {
  // The start -5 is raised to 0 and the end 70000 lowered to 60000 in the state itself, giving
  // 60001 rows of 1.
  const SeriesSum sum = Sum("1", -5, 70000);
  EXPECT_EQ(s.seriesFrom, 0);
  EXPECT_EQ(s.seriesTo, 60000);
  ASSERT_EQ(sum.rows.size(), 60001u);
  EXPECT_EQ(sum.rows.back(), " 60000           1.0000         60001.000000");
  EXPECT_EQ(sum.caption, "Sum =   60001.000000");
}

TEST_F(Series, RowsFollowTheSystemSeparatorAndTheFixedCaptionKeepsItsPoint) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  SeriesSum sum = Sum("1/(k*k)", 1, 5);
  EXPECT_EQ(sum.rows.back(), "     5           0,0400             1,463611");
  // Under the German locale the fixed caption keeps the point while the rows use a comma, yet the
  // exponent caption below takes the comma too.
  EXPECT_EQ(sum.caption, "Sum =       1.463611");
  sum = Sum("0.001", 1, 1);
  EXPECT_EQ(sum.rows.front(), "     1          1,000E-03              1,0000000E-0003");
  EXPECT_EQ(sum.caption, "Sum =1,0000000E-0003");
}

// The rows listed before an overflow stay; the sum is left unfinished and the error
// is handed on for the command to end with.
TEST_F(Series, AnOverflowPartWayKeepsTheRowsBeforeIt) {
  const struct {
    const char* term;
    std::int32_t from, to;
    std::int32_t firstK, lastK;  // of the rows that stay
  } cases[] = {
      // Each term is 1.5e308, within range; the sum of two is not.
      {"10^38*10^38*10^38*10^38*10^38*10^38*10^38*10^38*15000", 1, 2, 1, 1},
      // 170! is the last factorial within range: the term of 171 overflows.
      {"fac(k)", 165, 175, 165, 170},
  };
  for (const auto& c : cases) {
    SeriesSum sum;
    ASSERT_NO_THROW(sum = Sum(c.term, c.from, c.to)) << c.term;
    EXPECT_EQ(sum.error, kOverflowMessage) << c.term;
    EXPECT_EQ(sum.caption, "Sum = ") << c.term;
    // The row count follows from the bounds of the rows that stay: for fac, 170 - 165 + 1 = 6.
    ASSERT_EQ(sum.rows.size(), static_cast<std::size_t>(c.lastK - c.firstK + 1)) << c.term;
    EXPECT_EQ(std::stoi(sum.rows.front().substr(0, 6)), c.firstK) << c.term;
    EXPECT_EQ(std::stoi(sum.rows.back().substr(0, 6)), c.lastK) << c.term;
    EXPECT_TRUE(s.seriesListed) << c.term << ": the rows listed can be saved";
  }
  EXPECT_TRUE(Sum("1", 1, 3).error.empty()) << "a sum that runs its course has no error";
}

TEST_F(Series, TheCaptionOfTheTerm) {
  s.termText = "1/(k*k)";
  EXPECT_EQ(TermCaption(s), "a(k)= 1/(k*k)");
}

TEST(SeriesForms, ExponentForms) {
  QLocale::setDefault(QLocale::c());
  // 1234567 is rounded to three decimals in the short form, but keeps seven decimals and a
  // four-digit exponent in the long form.
  EXPECT_EQ(ShortExponentForm(1234567), "1.235E+06");
  EXPECT_EQ(ShortExponentForm(0.001), "1.000E-03");
  EXPECT_EQ(LongExponentForm(1234567), "1.2345670E+0006");
  EXPECT_EQ(LongExponentForm(-1.5e-300), "-1.5000000E-0300");
  EXPECT_EQ(LongExponentForm(1e100), "1.0000000E+0100");
}

TEST(SeriesBounds, StartEdits) {
  // A start is accepted only as a whole number from 0 up, with an optional sign and leading
  // spaces, and is lowered to the end. A trailing space, a fraction, a negative value or one too
  // large for std::int32_t keeps the old start, which is itself held to the end, as 12 against 10
  // shows.
  const struct {
    const char* typed;
    std::int32_t from, to, expected;
  } cases[] = {
      {"5", 1, 10, 5},   {" 5", 1, 10, 5}, {"+4", 1, 10, 4},  {"0", 1, 10, 0},
      {"20", 1, 10, 10},  // never above the end
      {"10", 1, 10, 10}, {"-3", 1, 10, 1}, {"abc", 1, 10, 1}, {"5 ", 1, 10, 1},
      {"2.5", 1, 10, 1}, {"", 1, 10, 1},   {"", 12, 10, 10},  {"99999999999", 1, 10, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SeriesStartAfterEdit(c.typed, c.from, c.to), c.expected) << '"' << c.typed << '"';
}

TEST(SeriesBounds, EndEdits) {
  // An end below the start is raised to it and one above 60000 is lowered. Text that reads as no
  // whole number of 0 or more keeps the old end.
  const struct {
    const char* typed;
    std::int32_t from, to, expected;
  } cases[] = {
      {"2", 5, 10, 5},  // typing "25" with a start of 5: the first keystroke is raised
      {"25", 5, 5, 25},  {"70000", 1, 10, 60000},    {"60000", 1, 10, 60000},
      {"-3", 1, 10, 10}, {"abc", 1, 10, 10},         {"", 1, 10, 10},
      {"0", 0, 10, 0},   {"99999999999", 1, 10, 10},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SeriesEndAfterEdit(c.typed, c.from, c.to), c.expected) << '"' << c.typed << '"';
}

TEST(SeriesBounds, EditTexts) {
  // On opening, a bound is padded to six places; on exit, to five.
  EXPECT_EQ(SeriesBoundTextOnOpen(1), "     1");
  EXPECT_EQ(SeriesBoundTextOnOpen(60000), " 60000");
  EXPECT_EQ(SeriesBoundTextOnExit(1), "    1");
}

}  // namespace
}  // namespace grafyx
