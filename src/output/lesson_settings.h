#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "output/lesson.h"
#include "state/appearance.h"
#include "state/eval_context.h"
#include "state/function_texts.h"
#include "state/numeric_settings.h"
#include "state/world_window.h"

namespace grafyx {

// The lesson's settings, each described once: where it sits in the file, the lesson
// member, the state member it is applied to, how it is written and read, and the
// settings dialog's correction that mends it. The writer, the reader, the corrections
// message and the copies between the state and a lesson all go through this one table,
// so a setting added here is saved, opened, named when mended, and copied to and from
// the state without further edits.

// How a setting is written and what a reader takes for it.
struct AsNumber {};  // any finite number
struct AsWhole {     // a whole number from `lowest` to `highest`
  double lowest;
  double highest;
};
struct AsFlag {};  // true or false
struct AsText {    // a text of at most `longest` characters
  int longest;
};
struct AsColour {};  // #rrggbb
// One of `names`, kept as the choice its position stands for: a mode or rule numbered
// from '1', or for a flag the second name.
template <std::size_t N>
struct AsChoice {
  std::array<const char*, N> names;
};
struct AsHistory {};     // up to five entries of a text and its colour
struct AsNumberList {};  // up to as many numbers as the lesson keeps

// The state member of a setting that a window keeps instead: the slider limits in the
// sliders window, the Sequence menu's choices in the graph window.
struct KeptByWindow {};

// The settings dialogs' corrections, in the order they run. A lesson's corrections
// message names the mended settings in this order, and within it in the table's.
enum class LessonCorrection : std::uint8_t {
  kNone,
  kAxes,
  kDomain,
  kStep,
  kSubintervals,
  kSeries,
  kSliders,
};
inline constexpr std::array<LessonCorrection, 6> kLessonCorrectionOrder = {
    LessonCorrection::kAxes,         LessonCorrection::kDomain, LessonCorrection::kStep,
    LessonCorrection::kSubintervals, LessonCorrection::kSeries, LessonCorrection::kSliders};

// The names the file gives the modes and the integration rules, in their order '1'...
inline constexpr std::array<const char*, 5> kLessonModeNames = {
    "rectangular", "polar", "parametric", "data", "integration"};
inline constexpr std::array<const char*, 5> kLessonRuleNames = {"left", "right", "midpoint",
                                                                "trapezoid", "simpson"};

namespace lesson_settings_detail {
template <typename Member>
struct MemberTraits {
  using Part = void;
};
template <typename T, typename Part_>
struct MemberTraits<T Part_::*> {
  using Part = Part_;
};
}  // namespace lesson_settings_detail

// One setting. `InLesson` reaches the lesson's member (a pointer to member, or a function
// object for a member inside an array); `InState` is a pointer to the member of the state
// part it lives in, or KeptByWindow.
template <typename InLesson, typename InState, typename Format>
struct LessonSetting {
  // The dotted path of the object it sits in ("" at the top level, "sliders.a"), and its key.
  const char* object;
  const char* key;
  InLesson inLesson;
  InState inState;
  Format format;
  LessonCorrection correction;

  static constexpr bool kInState = !std::is_same_v<InState, KeptByWindow>;
  using Part = typename lesson_settings_detail::MemberTraits<InState>::Part;

  // The name the file and the corrections message know it by, such as "axes.xMax".
  std::string Name() const {
    return object[0] == '\0' ? std::string(key) : std::string(object) + '.' + key;
  }
  template <typename L>
  decltype(auto) Of(L& lesson) const {
    return std::invoke(inLesson, lesson);
  }
};

template <typename InLesson, typename InState, typename Format>
constexpr LessonSetting<InLesson, InState, Format> Setting(
    const char* object, const char* key, InLesson inLesson, InState inState, Format format,
    LessonCorrection correction = LessonCorrection::kNone) {
  return {object, key, inLesson, inState, format, correction};
}

// One limit of one slider: the lesson keeps the limits in an array.
template <std::size_t kSlider, int SliderLimits::*kLimit>
struct SliderLimitOf {
  template <typename L>
  auto& operator()(L& lesson) const {
    return lesson.sliders[kSlider].*kLimit;
  }
};

// Calls `visit` with every setting, in the order the file is read.
template <typename Visit>
void ForEachLessonSetting(Visit&& visit) {
  using enum LessonCorrection;
  const KeptByWindow window{};
  visit(
      Setting("", "mode", &Lesson::mode, &FunctionTexts::plotMode, AsChoice<5>{kLessonModeNames}));

  // A longer function would reach the graph only as an error, after the rest was applied.
  const AsText function{kMaxLessonFunction};
  visit(Setting("functions", "f", &Lesson::funcText, &FunctionTexts::funcText, function));
  visit(Setting("functions", "x", &Lesson::xFuncText, &FunctionTexts::xFuncText, function));
  visit(Setting("functions", "y", &Lesson::yFuncText, &FunctionTexts::yFuncText, function));
  visit(Setting("functions", "term", &Lesson::termText, &FunctionTexts::termText, function));
  visit(Setting("histories", "f", &Lesson::funcHistory, &FunctionTexts::funcHistory, AsHistory{}));
  visit(Setting("histories", "x", &Lesson::xHistory, &FunctionTexts::xHistory, AsHistory{}));
  visit(Setting("histories", "y", &Lesson::yHistory, &FunctionTexts::yHistory, AsHistory{}));

  visit(Setting("axes", "xMin", &Lesson::xMin, &WorldWindow::xMin, AsNumber{}));
  visit(Setting("axes", "xMax", &Lesson::xMax, &WorldWindow::xMax, AsNumber{}, kAxes));
  visit(Setting("axes", "yMin", &Lesson::yMin, &WorldWindow::yMin, AsNumber{}));
  visit(Setting("axes", "yMax", &Lesson::yMax, &WorldWindow::yMax, AsNumber{}, kAxes));
  visit(Setting("domain", "start", &Lesson::domainStart, &WorldWindow::domainStart, AsNumber{},
                kDomain));
  visit(Setting("domain", "end", &Lesson::domainEnd, &WorldWindow::domainEnd, AsNumber{}, kDomain));
  visit(Setting("t", "start", &Lesson::tStart, &WorldWindow::tStart, AsNumber{}));
  visit(Setting("t", "end", &Lesson::tEnd, &WorldWindow::tEnd, AsNumber{}, kDomain));
  visit(Setting("", "step", &Lesson::stepSize, &WorldWindow::stepSize, AsNumber{}, kStep));

  visit(Setting("", "parameters", &Lesson::parameters, &EvalContext::paramValue, AsNumberList{}));
  // A start at the largest limit puts the end one above it.
  const AsWhole start{-kMaxSliderLimit, kMaxSliderLimit};
  const AsWhole end{-kMaxSliderLimit, kMaxSliderLimit + 1};
  visit(Setting("sliders.a", "start", SliderLimitOf<0, &SliderLimits::start>{}, window, start));
  visit(Setting("sliders.a", "end", SliderLimitOf<0, &SliderLimits::end>{}, window, end, kSliders));
  visit(Setting("sliders.b", "start", SliderLimitOf<1, &SliderLimits::start>{}, window, start));
  visit(Setting("sliders.b", "end", SliderLimitOf<1, &SliderLimits::end>{}, window, end, kSliders));
  visit(Setting("sliders.c", "start", SliderLimitOf<2, &SliderLimits::start>{}, window, start));
  visit(Setting("sliders.c", "end", SliderLimitOf<2, &SliderLimits::end>{}, window, end, kSliders));
  visit(Setting("sliders.d", "start", SliderLimitOf<3, &SliderLimits::start>{}, window, start));
  visit(Setting("sliders.d", "end", SliderLimitOf<3, &SliderLimits::end>{}, window, end, kSliders));

  visit(Setting("sequence", "plot", &Lesson::plotAsSequence, window, AsFlag{}));
  visit(Setting("sequence", "joinPoints", &Lesson::joinPoints, window, AsFlag{}));
  visit(Setting("sequence", "symbol", &Lesson::dotSymbol, window, AsChoice<2>{{"round", "dot"}}));

  visit(
      Setting("", "title", &Lesson::graphTitle, &Appearance::graphTitle, AsText{kMaxLessonTitle}));
  visit(Setting("", "xCaption", &Lesson::xAxisLabel, &Appearance::xAxisLabel,
                AsText{kMaxLessonText}));
  visit(Setting("", "yCaption", &Lesson::yAxisLabel, &Appearance::yAxisLabel,
                AsText{kMaxLessonText}));
  visit(Setting("", "fontSize", &Lesson::fontSize, &Appearance::fontSize,
                AsWhole{kSmallestFontSize, kLargestFontSize}));

  visit(Setting("colors", "curve", &Lesson::graphColor, &Appearance::graphColor, AsColour{}));
  visit(Setting("colors", "axes", &Lesson::axesColor, &Appearance::axesColor, AsColour{}));
  visit(Setting("colors", "ticks", &Lesson::tickColor, &Appearance::tickColor, AsColour{}));
  visit(Setting("colors", "text", &Lesson::fontColor, &Appearance::fontColor, AsColour{}));
  // The background the colours window chose; the axes are erased in it too.
  visit(Setting("colors", "background", &Lesson::backgroundColor, &Appearance::prevBackColor,
                AsColour{}));

  visit(Setting("integration", "rule", &Lesson::areaMethod, &NumericSettings::areaMethod,
                AsChoice<5>{kLessonRuleNames}));
  visit(Setting("integration", "subintervals", &Lesson::subintervals,
                &NumericSettings::subintervals, AsWhole{-2147483648.0, 2147483647.0},
                kSubintervals));
  // The series window takes no negative bound.
  visit(Setting("series", "from", &Lesson::seriesFrom, &NumericSettings::seriesFrom,
                AsWhole{0, 2147483647.0}, kSeries));
  visit(Setting("series", "to", &Lesson::seriesTo, &NumericSettings::seriesTo,
                AsWhole{0, 2147483647.0}, kSeries));
  visit(
      Setting("newton", "start", &Lesson::newtonStart, &NumericSettings::newtonStart, AsNumber{}));
}

// The state parts the lesson's settings live in, to be written (`kWritable`) or only read.
template <bool kWritable>
struct LessonStatePartsOf {
  template <typename Part>
  using Ref = std::conditional_t<kWritable, Part&, const Part&>;
  Ref<FunctionTexts> texts;
  Ref<WorldWindow> world;
  Ref<EvalContext> variables;
  Ref<Appearance> appearance;
  Ref<NumericSettings> numeric;

  template <typename Part>
  Ref<Part> Of() const {
    if constexpr (std::is_same_v<Part, FunctionTexts>) {
      return texts;
    } else if constexpr (std::is_same_v<Part, WorldWindow>) {
      return world;
    } else if constexpr (std::is_same_v<Part, EvalContext>) {
      return variables;
    } else if constexpr (std::is_same_v<Part, Appearance>) {
      return appearance;
    } else {
      static_assert(std::is_same_v<Part, NumericSettings>, "a part the lesson keeps nothing of");
      return numeric;
    }
  }
};
using LessonStateParts = LessonStatePartsOf<true>;
using LessonStateView = LessonStatePartsOf<false>;

// Puts every setting the state holds into it; those a window keeps are left to the window.
void CopyLessonToState(const Lesson& lesson, const LessonStateParts& state);

// Takes every setting the state holds into `lesson`; those a window keeps are left as they are.
void CopyStateToLesson(const LessonStateView& state, Lesson& lesson);

}  // namespace grafyx
