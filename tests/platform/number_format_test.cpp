#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <cmath>

namespace grafyx {
namespace {

// The toolkit sets the C library's locale from the environment; a comma locale
// there must not leak into fields and tick labels, which always use a point.
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the de_DE.UTF-8 locale is missing: run scripts/setup.sh";
  }
  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
  }
};

TEST_F(CommaLocale, FieldsAndLabelsKeepThePoint) {
  EXPECT_EQ(FormatFixed(-5, 8, 5), "-5.00000");
  EXPECT_EQ(FormatFixed(0, 8, 5), " 0.00000");
  EXPECT_EQ(FormatFixed(0.1, 5, 4), "0.1000");
  EXPECT_EQ(FormatFixed(3, 5, 2), " 3.00");
  EXPECT_EQ(FormatExponent(12345678, 3), "1.235E+07");
  EXPECT_EQ(FormatExponent(0.00025, 3), "2.500E-04");
  EXPECT_EQ(FormatExponent(-1e-100, 3), "-1.000E-100");
}

TEST_F(CommaLocale, ListingsFollowTheSystemNumberSettingsOnly) {
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(FormatLocal(" x=%6.4f", -5), " x=-5.0000");
  EXPECT_EQ(FormatLocal(" , theta=%6.4f", 3.14159265), " , theta=3.1416");
  EXPECT_EQ(FormatLocal("%10.3f", 1.5), "     1.500");
  EXPECT_EQ(FormatLocal("%.3E", 2000000), "2.000E+06");
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(FormatLocal(" , y=%6.4f", 0.5), " , y=0,5000");
  EXPECT_EQ(FormatLocal("%12.4f", -2), "     -2,0000");
  EXPECT_EQ(FormatLocal("%.3E", 1234567), "1,235E+06");
}

// A listing reads the separator once and hands it in: then the system's settings at
// the time of the call play no part.
TEST_F(CommaLocale, AGivenSeparatorOverridesTheSystemNumberSettings) {
  const struct {
    QLocale system;
    char separator;
    double value;
    const char* format;
    const char* expected;
  } cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), '.', -2, "%12.4f", "     -2.0000"},
      {QLocale(QLocale::German, QLocale::Germany), '.', 1234567, "%.3E", "1.235E+06"},
      {QLocale::c(), ',', 0.5, " , y=%6.4f", " , y=0,5000"},
      {QLocale::c(), ',', 2000000, "%.3E", "2,000E+06"},
      {QLocale::c(), ',', -0.00025, "%12.3E", "  -2,500E-04"},
      {QLocale::c(), ',', std::nan(""), "%10.3f", "       Nan"},
      {QLocale::c(), '.', -HUGE_VAL, "%12.4f", "        -Inf"},
      {QLocale::c(), '.', HUGE_VAL, "%.3E", "+INF"},
  };
  for (const auto& c : cases) {
    QLocale::setDefault(c.system);
    EXPECT_EQ(FormatLocal(c.format, c.value, c.separator), c.expected) << c.format;
  }
}

TEST(NumberFormat, RoundsAsPrintfDoes) {
  EXPECT_EQ(FormatFixed(0.0625, 5, 3), "0.062");  // an exact tie goes to even
  EXPECT_EQ(FormatFixed(2.675, 4, 2), "2.67");    // 2.675 is just below in binary
  EXPECT_EQ(FormatFixed(-0.00001, 5, 2), "-0.00");
  EXPECT_EQ(FormatFixed(1e20, 1, 1), "100000000000000000000.0");
}

}  // namespace
}  // namespace grafyx
