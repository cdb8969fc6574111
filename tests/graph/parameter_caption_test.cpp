/*
 * Checks the text for a parameter's value: fixed point with three decimals in an eight-character
 * field inside a band of magnitudes, E notation with three decimals outside it, and the caption
 * that puts the parameter's letter before it.
 */
#include "graph/parameter_caption.h"

#include <gtest/gtest.h>

#include <numbers>

namespace grafyx {
namespace {

TEST(ParameterCaption, ValueTextIsFixedOrScientificByMagnitude) {
  struct Case {
    double value;
    const char* text;
  };
  // Per the rows, magnitudes of 0.001 and 10000000 still take fixed point, as does zero; beyond
  // that band the E form is used, and fixed texts over ten characters are cut to ten.
  const Case cases[] = {
      {2.5, "   2.500"},
      {0, "   0.000"},
      {-5, "  -5.000"},
      {std::numbers::pi / 2, "   1.571"},
      {0.001, "   0.001"},  // the small boundary itself stays fixed
      {0.00025, "2.500E-04"},
      {0.0002, "2.000E-04"},
      {-0.0002, "-2.000E-04"},
      {12345678, "1.235E+07"},
      {123456789, "1.235E+08"},
      {-123456789, "-1.235E+08"},
      {1e-120, "1.000E-120"},
      {10000000, "10000000.0"},   // the large boundary stays fixed, cut to 10
      {1234567.5, "1234567.50"},  // eleven characters cut to ten
      {-9999999, "-9999999.0"},
      {123456.789, "123456.789"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ParameterValueText(c.value), c.text);
  }
}

TEST(ParameterCaption, PrefixesNameTheParameter) {
  const char* expected[6] = {"a=   1.000", "b=   1.000", "c=   1.000",
                             "d=   1.000", "e=   1.000", "f =   1.000"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ParameterCaption(i, 1), expected[i]) << i;
  EXPECT_EQ(ParameterCaption(0, 0.0002), "a=2.000E-04");
}

}  // namespace
}  // namespace grafyx
