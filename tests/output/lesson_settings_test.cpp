#include "output/lesson_settings.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <set>
#include <string>

#include "output/lesson_file.h"

namespace grafyx {
namespace {

// A lesson whose every setting differs from what a fresh state and a fresh lesson hold.
Lesson UnlikeAFreshState() {
  Lesson l;
  l.mode = PlotMode::kParametric;
  l.funcText = "x^3";
  l.xFuncText = "cos(t)";
  l.yFuncText = "sin(t)";
  l.termText = "1/k";
  l.funcHistory[0] = {"x^2", 0x0000FF};
  l.xHistory[1] = {"t", 0x00FF00};
  l.yHistory[4] = {"2*t", 0x123456};
  l.xMin = -8;
  l.xMax = 9;
  l.yMin = -2;
  l.yMax = 3;
  l.domainStart = -1;
  l.domainEnd = 2;
  l.tStart = 0.5;
  l.tEnd = 4;
  l.stepSize = 0.25;
  l.parameters = {1, 2, 3, 4, 5, 6};
  l.sliders = {SliderLimits{-9, 9}, {0, 4}, {1, 2}, {-3, 30}};
  l.plotAsSequence = true;
  l.joinPoints = true;
  l.dotSymbol = true;
  l.graphTitle = "Title";
  l.xAxisLabel = "x caption";
  l.yAxisLabel = "y caption";
  l.fontSize = 20;
  l.graphColor = 0x010203;
  l.axesColor = 0x040506;
  l.tickColor = 0x070809;
  l.fontColor = 0x0A0B0C;
  l.backgroundColor = 0x0D0E0F;
  l.areaMethod = AreaRule::kMidpoints;
  l.subintervals = 40;
  l.seriesFrom = 2;
  l.seriesTo = 20;
  l.newtonStart = -1.5;
  return l;
}

// The dotted names of the values a lesson file holds, lists taken whole.
void CollectWrittenKeys(const QJsonObject& object, const std::string& path,
                        std::set<std::string>& keys) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string name = (path.empty() ? "" : path + ".") + it.key().toStdString();
    if (it.value().isObject()) {
      CollectWrittenKeys(it.value().toObject(), name, keys);
    } else {
      keys.insert(name);
    }
  }
}

// Every setting the state holds goes into its state member and comes back from it. The
// list below names each state member a lesson keeps, and it must cover every value the
// file writes but those the windows keep: a setting missing from the table, or pointing
// at the wrong member, fails here.
TEST(LessonSettings, EveryStateFieldTheLessonKeepsIsCopiedBothWays) {
  const Lesson set = UnlikeAFreshState();
  FunctionTexts texts;
  WorldWindow world;
  EvalContext variables;
  Appearance appearance;
  NumericSettings numeric;
  CopyLessonToState(set, LessonStateParts{texts, world, variables, appearance, numeric});

  struct Kept {
    const char* key;
    bool applied;
  };
  const std::vector<Kept> kept = {
      {"mode", texts.plotMode == set.mode},
      {"functions.f", texts.funcText == set.funcText},
      {"functions.x", texts.xFuncText == set.xFuncText},
      {"functions.y", texts.yFuncText == set.yFuncText},
      {"functions.term", texts.termText == set.termText},
      {"histories.f", texts.funcHistory == set.funcHistory},
      {"histories.x", texts.xHistory == set.xHistory},
      {"histories.y", texts.yHistory == set.yHistory},
      {"axes.xMin", world.xMin == set.xMin},
      {"axes.xMax", world.xMax == set.xMax},
      {"axes.yMin", world.yMin == set.yMin},
      {"axes.yMax", world.yMax == set.yMax},
      {"domain.start", world.domainStart == set.domainStart},
      {"domain.end", world.domainEnd == set.domainEnd},
      {"t.start", world.tStart == set.tStart},
      {"t.end", world.tEnd == set.tEnd},
      {"step", world.stepSize == set.stepSize},
      {"parameters", variables.paramValue == set.parameters},
      {"title", appearance.graphTitle == set.graphTitle},
      {"xCaption", appearance.xAxisLabel == set.xAxisLabel},
      {"yCaption", appearance.yAxisLabel == set.yAxisLabel},
      {"fontSize", appearance.fontSize == set.fontSize},
      {"colors.curve", appearance.graphColor == set.graphColor},
      {"colors.axes", appearance.axesColor == set.axesColor},
      {"colors.ticks", appearance.tickColor == set.tickColor},
      {"colors.text", appearance.fontColor == set.fontColor},
      {"colors.background", appearance.prevBackColor == set.backgroundColor},
      {"integration.rule", numeric.areaMethod == set.areaMethod},
      {"integration.subintervals", numeric.subintervals == set.subintervals},
      {"series.from", numeric.seriesFrom == set.seriesFrom},
      {"series.to", numeric.seriesTo == set.seriesTo},
      {"newton.start", numeric.newtonStart == set.newtonStart},
  };
  std::set<std::string> listed;
  for (const Kept& k : kept) {
    EXPECT_TRUE(k.applied) << k.key << " did not reach the state";
    listed.insert(k.key);
  }

  std::set<std::string> written;
  CollectWrittenKeys(QJsonDocument::fromJson(LessonJson(set)).object(), "", written);
  std::set<std::string> inState;
  for (const std::string& key : written) {
    const bool keptByWindow = key.starts_with("sliders.") || key.starts_with("sequence.");
    if (key != "format" && !keptByWindow) inState.insert(key);
  }
  EXPECT_EQ(inState, listed) << "the file and the list of state members differ";

  Lesson back = Lesson{};
  back.sliders = set.sliders;
  back.plotAsSequence = set.plotAsSequence;
  back.joinPoints = set.joinPoints;
  back.dotSymbol = set.dotSymbol;
  CopyStateToLesson(LessonStateView{texts, world, variables, appearance, numeric}, back);
  EXPECT_TRUE(back == set);
}

// A fresh lesson holds what a fresh state holds, so that opening one changes nothing a
// new mode has not already set.
TEST(LessonSettings, AFreshStateIsAFreshLesson) {
  const FunctionTexts texts;
  const WorldWindow world;
  const EvalContext variables;
  const Appearance appearance;
  const NumericSettings numeric;
  Lesson fresh;
  fresh.funcText = "changed";
  fresh.fontSize = 30;
  CopyStateToLesson(LessonStateView{texts, world, variables, appearance, numeric}, fresh);
  EXPECT_TRUE(fresh == Lesson{});
}

// Each setting has a name of its own, so the reader cannot take one value for two fields.
TEST(LessonSettings, NamesAreUniqueAndTheCorrectedOnesAreNamedInTheirOrder) {
  std::set<std::string> names;
  ForEachLessonSetting([&](const auto& setting) {
    EXPECT_TRUE(names.insert(setting.Name()).second) << setting.Name();
  });

  // Every correction at once: the message lists the fields in the order the dialogs run.
  Lesson l;
  l.xMin = 3;
  l.xMax = 1;
  l.yMin = 2;
  l.yMax = 2;
  l.domainStart = 2;
  l.domainEnd = -1;
  l.tStart = 4;
  l.tEnd = 1;
  l.stepSize = 0;
  l.subintervals = 0;
  l.seriesFrom = 9;
  l.seriesTo = 4;
  l.sliders[0] = {3, 3};
  l.sliders[3] = {5, 1};
  const std::vector<std::string> expected = {"axes.xMax",
                                             "axes.yMax",
                                             "domain.start",
                                             "domain.end",
                                             "t.end",
                                             "step",
                                             "integration.subintervals",
                                             "series.from",
                                             "sliders.a.end",
                                             "sliders.d.end"};
  EXPECT_EQ(CorrectLesson(l), expected);
}

}  // namespace
}  // namespace grafyx
