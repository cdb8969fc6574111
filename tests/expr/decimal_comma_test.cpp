#include "expr/decimal_comma.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <optional>
#include <string>

#include "expr/eval_entry.h"
#include "state/app_state.h"

namespace grafyx {
namespace {

// A typed text under a system that writes a decimal comma and under one that writes a
// point: the value it gives, or nullopt where it is refused.
struct CommaEntry {
  const char* text;
  std::optional<double> withComma;
  std::optional<double> withPoint;
};

class CommaLocaleEntry : public ::testing::TestWithParam<CommaEntry> {
 protected:
  void TearDown() override { QLocale::setDefault(QLocale::c()); }

  // The number entry's result with the system's settings of `locale`; -7 stands for an
  // untouched target, which only a refusal leaves.
  static std::optional<double> Read(const char* text, const QLocale& locale) {
    QLocale::setDefault(locale);
    AppState state;
    state.curX = 2;
    const std::optional<Evaluation> read = ToValue(text, state);
    if (!read || !read->HasValue()) return std::nullopt;
    return read->value;
  }
};

TEST_P(CommaLocaleEntry, ReadsADecimalCommaOnlyWhereTheSystemWritesOne) {
  const CommaEntry& c = GetParam();
  EXPECT_EQ(Read(c.text, QLocale(QLocale::German, QLocale::Germany)), c.withComma)
      << c.text << " with a decimal comma";
  EXPECT_EQ(Read(c.text, QLocale::c()), c.withPoint) << c.text << " with a decimal point";
  EXPECT_EQ(Read(c.text, QLocale(QLocale::French, QLocale::France)), c.withComma)
      << c.text << " in another locale with a decimal comma";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CommaLocaleEntry,
    ::testing::Values(CommaEntry{"1,5", 1.5, std::nullopt}, CommaEntry{"-1,5", -1.5, std::nullopt},
                      CommaEntry{"2,5", 2.5, std::nullopt}, CommaEntry{"x*1,25", 2.5, std::nullopt},
                      CommaEntry{"3,25e2", 325, std::nullopt},
                      // Points read as they always did, in every locale.
                      CommaEntry{"1.5", 1.5, 1.5},
                      CommaEntry{"p/2", 1.5707963267948966, 1.5707963267948966},
                      // Two points are no number anywhere.
                      CommaEntry{"1..5", std::nullopt, std::nullopt},
                      // A comma that is not between two digits is no decimal comma.
                      CommaEntry{"1,", std::nullopt, std::nullopt},
                      CommaEntry{",5", std::nullopt, std::nullopt},
                      CommaEntry{"x,5", std::nullopt, std::nullopt},
                      // A root's separator stays one: a number entry has no root to take.
                      CommaEntry{"nroot(8,3)", std::nullopt, std::nullopt}));

struct CommaText {
  const char* text;
  std::optional<std::string> withComma;  // the text the language reads, or refused
  std::optional<std::string> withPoint;
};

class FunctionCommas : public ::testing::TestWithParam<CommaText> {};

TEST_P(FunctionCommas, BecomePointsOrRefuseTheTextButLeaveTheRootSeparator) {
  const CommaText& c = GetParam();
  EXPECT_EQ(WithDecimalPoints(c.text, ','), c.withComma) << c.text;
  EXPECT_EQ(WithDecimalPoints(c.text, '.'), c.withPoint) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FunctionCommas,
    ::testing::Values(
        CommaText{"x*1,5", "x*1.5", std::nullopt},
        CommaText{"sin(1,5*x)", "sin(1.5*x)", std::nullopt}, CommaText{"x^2", "x^2", "x^2"},
        // The two-argument nroot keeps its separator, its root a number or not.
        CommaText{"nroot(x,3)", "nroot(x,3)", "nroot(x,3)"},
        CommaText{"nroot(27,3)", "nroot(27,3)", "nroot(27,3)"},
        CommaText{"NRoot (8, 3)*2", "NRoot (8, 3)*2", "NRoot (8, 3)*2"},
        CommaText{"nroot(x^2+1,3", "nroot(x^2+1,3", "nroot(x^2+1,3"},
        // Its first argument may have a decimal comma of its own; the root is the last.
        CommaText{"nroot(2,5,3)", "nroot(2.5,3)", std::nullopt},
        CommaText{"nroot(x*1,5+1,2)", "nroot(x*1.5+1,2)", std::nullopt},
        CommaText{"nroot(sin(1,5),3)+0,5", "nroot(sin(1.5),3)+0.5", std::nullopt},
        // A comma after something else than a digit is left for the root extraction.
        CommaText{"sin(x,2)", "sin(x,2)", "sin(x,2)"}, CommaText{"1, 5", "1, 5", "1, 5"}));

}  // namespace
}  // namespace grafyx
