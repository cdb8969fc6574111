/*
 * Checks how a typed number of subintervals is read: a plain decimal is rounded half to even and
 * capped at 2000, while a refused entry or a cancel keeps the old value. A decimal comma counts
 * only where the default locale writes one.
 */
#include "numeric/subintervals_entry.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace grafyx {
namespace {

TEST(SubintervalsEntry, APlainDecimalNumberRoundedHalvesToEven) {
  // 0 and values that round to 0, like 0.4 and -0.4, are refused, while -3 is taken as typed.
  const struct {
    const char* typed;
    std::int32_t expected;
  } cases[] = {
      {"20", 20},
      {"12.5", 12},
      {"13.5", 14},
      {"  7", 7},
      {"-3", -3},
      {"5000", 2000},
      {"2000", 2000},
      {"2000.4", 2000},
      {"1e9", 2000},
      {"0.6", 1},
      // Refused: n keeps its value.
      {"0", 10},
      {"0.4", 10},
      {"-0.4", 10},
      {"abc", 10},
      {"p", 10},
      {"2*5", 10},
      {"7 ", 10},
      {"", 10},
      {"1,5", 10},
      {"-", 10},
      {"-1e300", 10},
      {"1e400", 10},
  };
  for (const auto& c : cases) EXPECT_EQ(SubintervalsAfterEntry(10, c.typed), c.expected) << c.typed;
}

// A decimal comma reads as the point where the system writes one, and nowhere else.
TEST(SubintervalsEntry, ADecimalCommaWhereTheSystemWritesOne) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(SubintervalsAfterEntry(10, "12,5"), 12);
  EXPECT_EQ(SubintervalsAfterEntry(10, "13,5"), 14);
  EXPECT_EQ(SubintervalsAfterEntry(10, "12.5"), 12) << "the point reads everywhere";
  EXPECT_EQ(SubintervalsAfterEntry(10, "1,"), 10);
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(SubintervalsAfterEntry(10, "12,5"), 10);
}

TEST(SubintervalsEntry, TheCapHoldsEvenAfterCancel) {
  // A cancel keeps n but still applies the cap, so 3000 becomes 2000 while -7 is left as it is.
  EXPECT_EQ(SubintervalsAfterEntry(10, std::nullopt), 10);
  EXPECT_EQ(SubintervalsAfterEntry(3000, std::nullopt), 2000);
  EXPECT_EQ(SubintervalsAfterEntry(3000, "abc"), 2000);
  EXPECT_EQ(SubintervalsAfterEntry(-7, std::nullopt), -7);
}

}  // namespace
}  // namespace grafyx
