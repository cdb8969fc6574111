// Fuzz target: any bytes as a lesson file. Either an error text and no lesson, or a lesson
// whose every value the program can hold, which the corrections leave as it is, and which
// is written and read back as the same lesson with nothing corrected.

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "output/lesson_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool TextFits(const std::string& text, int longest) {
  return QString::fromStdString(text).size() <= longest;
}

void CheckHoldable(const grafyx::Lesson& l) {
  const char mode = grafyx::ModeChar(l.mode);
  Check(mode >= '1' && mode <= '5');
  const char rule = grafyx::RuleChar(l.areaMethod);
  Check(rule >= '1' && rule <= '5');
  Check(l.fontSize >= grafyx::kSmallestFontSize && l.fontSize <= grafyx::kLargestFontSize);
  Check(TextFits(l.graphTitle, grafyx::kMaxLessonTitle));
  for (const std::string* text :
       {&l.funcText, &l.xFuncText, &l.yFuncText, &l.termText, &l.xAxisLabel, &l.yAxisLabel}) {
    Check(TextFits(*text, grafyx::kMaxLessonText));
  }
  for (const grafyx::FuncArray* history : {&l.funcHistory, &l.xHistory, &l.yHistory}) {
    for (const grafyx::FuncRec& entry : *history) {
      Check(TextFits(entry.text, grafyx::kMaxLessonText));
      Check(entry.color <= 0xFFFFFF);
    }
  }
  for (const grafyx::Color color :
       {l.graphColor, l.axesColor, l.tickColor, l.fontColor, l.backgroundColor}) {
    Check(color <= 0xFFFFFF);
  }
  for (const grafyx::SliderLimits& limits : l.sliders) Check(limits.start < limits.end);
  Check(l.seriesFrom >= 0 && l.seriesFrom <= l.seriesTo);
  Check(l.xMin < l.xMax || l.xMin + 1 == l.xMin);
  Check(l.stepSize >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const grafyx::LessonReading read = grafyx::ReadLesson(bytes);
  if (!read.Ok()) {
    Check(read.lesson == grafyx::Lesson{});
    return 0;
  }
  CheckHoldable(read.lesson);
  grafyx::Lesson again = read.lesson;
  Check(grafyx::CorrectLesson(again).empty());
  Check(again == read.lesson);
  const grafyx::LessonReading back = grafyx::ReadLesson(grafyx::LessonJson(read.lesson));
  Check(back.Ok());
  Check(back.corrected.empty());
  Check(back.lesson == read.lesson);
  return 0;
}
