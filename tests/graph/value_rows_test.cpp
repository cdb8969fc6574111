/*
 * Checks the text rows of a value table. Each formatter prints fixed-width columns and keeps small
 * magnitudes in fixed form. It switches to an E-form past limits that depend on the form, and a
 * row that cannot be listed becomes an empty text. Rows can be formatted at once with the default
 * locale's decimal separator, or kept as ValueRow numbers and formatted later with a separator
 * passed in, and Listable agrees with whether that yields text.
 */
#include "graph/value_rows.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace grafyx {
namespace {

TEST(ValueRows, FixedAndExponentForms) {
  // The formatters take their decimal separator from the default QLocale, so it is set to C here
  // to get dots.
  QLocale::setDefault(QLocale::c());
  const struct {
    std::string row, expected;
  } cases[] = {
      {RectangularFirstRow(-5, 0.5), "    -5.000       0.5000"},
      {RectangularFirstRow(-5, 0), "    -5.000       0.0000"},
      {RectangularFirstRow(1, 1e-10),
       "     1.000        1.000E-10"},                        // the first row: only 0 is fixed
      {RectangularRow(1, 1e-10), "     1.000       0.0000"},  // later rows: below 1e-9 too
      {RectangularRow(2, 1234567), "     2.000        1.235E+06"},
      {RectangularRow(2, 0.005), "     2.000        5.000E-03"},
      {SequenceRow(3, 0.005), "     3.000       0.0050"},  // sequences go down to 0.001
      {SequenceRow(3, -0.0005), "     3.000        -5.000E-04"},
      {PolarRow(1.5, 2000000), "     1.500,       2.000E+06"},  // a comma before the E-form
      {PolarRow(1.5, -2), "     1.500      -2.0000"},
      {ParametricRow(0.1, 1, -2), "     0.100       1.0000      -2.0000"},
      {ParametricRow(0.1, 1e7, 0), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.row, c.expected);
}

// Rows kept as numbers get their texts later, with the separator read for the batch.
TEST(ValueRows, KeptRowsTakeTheSeparatorTheyAreGiven) {
  QLocale::setDefault(QLocale::c());
  using F = ValueRow::Form;
  const struct {
    ValueRow row;
    char separator;
    std::string expected;
  } cases[] = {
      {{F::RectangularFirst, -5, 0.5}, ',', "    -5,000       0,5000"},
      {{F::RectangularFirst, 1, 1e-10}, '.', "     1.000        1.000E-10"},
      {{F::Rectangular, 1, 1e-10}, '.', "     1.000       0.0000"},
      {{F::Sequence, 3, -0.0005}, ',', "     3,000        -5,000E-04"},
      {{F::Polar, 1.5, 2000000}, ',', "     1,500,       2,000E+06"},
      {{F::Parametric, 0.1, 1, -2}, ',', "     0,100       1,0000      -2,0000"},
      {{F::Parametric, 0.1, 0, -1e7}, '.', ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatRow(c.row, c.separator), c.expected);
    // Listable must be false exactly when FormatRow gives an empty text, as for the parametric row
    // with -1e7.
    EXPECT_EQ(Listable(c.row), !c.expected.empty()) << c.expected;
  }
}

TEST(ValueRows, UseTheSystemDecimalSeparator) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(RectangularRow(-5, 0.5), "    -5,000       0,5000");
  EXPECT_EQ(PolarRow(1.5, 2000000), "     1,500,       2,000E+06");
  // The C locale is put back so later tests do not inherit the comma.
  QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace grafyx
