/*
 * Tests how LessonJson turns a lesson into versioned JSON, how ReadLesson reads it back, and the
 * file wrappers WriteLessonFile and ReadLessonFile. ReadLesson returns a LessonReading whose Ok()
 * tells whether it succeeded. On refusal it carries an error text, and on success the dotted names
 * of any fields it corrected. Most refusal cases take a fresh lesson's JSON and change one field
 * through WithField, so the error can come from that field alone. The round trips depend on
 * EveryFieldSet differing from a fresh lesson in every field while needing no correction.
 */
#include "output/lesson_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>

#include "numeric/subintervals_entry.h"

namespace grafyx {
namespace {

// A lesson whose every field differs from a fresh mode's, and which no correction changes.
Lesson EveryFieldSet() {
  Lesson l;
  l.mode = PlotMode::kIntegration;
  l.funcText = "a*x^2+b*x+c";
  l.xFuncText = "cos(3*t)";
  l.yFuncText = "sin(2*t)";
  l.termText = "1/k^2";
  // Fills all five slots of each history, the most a file may hold, since a sixth entry is refused
  // below. The colours vary with i, so each entry writes a different hex value.
  for (int i = 0; i < 5; ++i) {
    // MakeColor's three arguments appear in the written colour in the same order; for example, i =
    // 1 gives MakeColor(10, 20, 30) and "#0a141e".
    l.funcHistory[i] = {"x^" + std::to_string(i + 1), MakeColor(10 * i, 20, 30)};
    l.xHistory[i] = {"cos(" + std::to_string(i) + "*t)", MakeColor(1, 2 * i, 3)};
    l.yHistory[i] = {"sin(t)+" + std::to_string(i), MakeColor(200, 100, i)};
  }
  l.xMin = -7.25;
  l.xMax = 9.5;
  l.yMin = -3;
  l.yMax = 12.125;
  l.domainStart = -6.5;  // integration keeps its own interval inside the axes
  l.domainEnd = 8;
  l.tStart = 0.5;
  l.tEnd = 12.566;
  l.stepSize = 0.03125;
  // Six parameters, the most the reader accepts. The value 0.0002 is written as 2e-04 in the file
  // below.
  l.parameters = {1.5, -2, 0.0002, 123456789, -0.5, 3.14159};
  // One pair of limits for each of the sliders a to d, written under those letters.
  l.sliders = {SliderLimits{-10, 10}, {0, 3}, {-1, 7}, {2, 20}};
  l.plotAsSequence = true;
  l.joinPoints = true;
  l.dotSymbol = true;
  // The escaped quotes and the two UTF-8 bytes of é check that the title is escaped and encoded in
  // the JSON and comes back unchanged.
  l.graphTitle = "Parabolas \"quoted\" and \xC3\xA9";
  l.xAxisLabel = "time (s)";
  l.yAxisLabel = "height (m)";
  l.fontSize = 14;
  // Stored colours hold red in the low byte: the file shows 0x0000FF as "#ff0000" and 0x123456 as
  // "#563412".
  l.graphColor = 0x0000FF;
  l.axesColor = 0x008000;
  l.tickColor = 0x800080;
  l.fontColor = 0x123456;
  l.backgroundColor = 0xF0FBFF;
  l.areaMethod = AreaRule::kSimpson;
  l.subintervals = 24;
  l.seriesFrom = 3;
  l.seriesTo = 300;
  l.newtonStart = 1.75;
  return l;
}

// The JSON of a fresh lesson with one field replaced by `value` (a JSON text).
QByteArray WithField(const char* object, const char* key, const char* value) {
  // Starting from a fresh lesson's own JSON keeps every other field valid, so a refusal can name
  // only the field replaced here.
  QJsonObject root = QJsonDocument::fromJson(LessonJson(Lesson{})).object();
  // Brackets make any JSON text, including a bare number or string, the single element of an array
  // that fromJson can parse.
  const QJsonValue replacement =
      QJsonDocument::fromJson(QByteArray("[") + value + "]").array().at(0);
  // A null object puts the key at the top level. Otherwise the nested object is copied, changed
  // and stored back, because QJsonObject::value returns a copy.
  if (object == nullptr) {
    root.insert(QLatin1String(key), replacement);
  } else {
    QJsonObject inner = root.value(QLatin1String(object)).toObject();
    inner.insert(QLatin1String(key), replacement);
    root.insert(QLatin1String(object), inner);
  }
  return QJsonDocument(root).toJson();
}

TEST(LessonFile, EveryFieldComesBackAsItWasWrittenWithNothingCorrected) {
  const Lesson written = EveryFieldSet();
  const LessonReading read = ReadLesson(LessonJson(written));
  ASSERT_TRUE(read.Ok()) << read.error.toStdString();
  // A lesson that needs no correction must come back with an empty list of corrected names.
  EXPECT_TRUE(read.corrected.empty());
  EXPECT_TRUE(read.lesson == written);
  // Every field of the test lesson differs from the fresh one, so a field not written
  // or not read back shows up above.
  EXPECT_FALSE(read.lesson == Lesson{});
}

// The file as this program has always written it: the keys in order, whole numbers without
// a point, colours in lower-case hex.
TEST(LessonFile, IsWrittenAsBeforeByteForByte) {
  // Keys stand in alphabetical order at every level, since QJsonObject keeps them sorted. Any
  // change to a key, to a number's written form or to a colour's spelling breaks this comparison.
  const char* const written = R"golden({
    "axes": {
        "xMax": 9.5,
        "xMin": -7.25,
        "yMax": 12.125,
        "yMin": -3
    },
    "colors": {
        "axes": "#008000",
        "background": "#fffbf0",
        "curve": "#ff0000",
        "text": "#563412",
        "ticks": "#800080"
    },
    "domain": {
        "end": 8,
        "start": -6.5
    },
    "fontSize": 14,
    "format": 1,
    "functions": {
        "f": "a*x^2+b*x+c",
        "term": "1/k^2",
        "x": "cos(3*t)",
        "y": "sin(2*t)"
    },
    "histories": {
        "f": [
            {
                "color": "#00141e",
                "text": "x^1"
            },
            {
                "color": "#0a141e",
                "text": "x^2"
            },
            {
                "color": "#14141e",
                "text": "x^3"
            },
            {
                "color": "#1e141e",
                "text": "x^4"
            },
            {
                "color": "#28141e",
                "text": "x^5"
            }
        ],
        "x": [
            {
                "color": "#010003",
                "text": "cos(0*t)"
            },
            {
                "color": "#010203",
                "text": "cos(1*t)"
            },
            {
                "color": "#010403",
                "text": "cos(2*t)"
            },
            {
                "color": "#010603",
                "text": "cos(3*t)"
            },
            {
                "color": "#010803",
                "text": "cos(4*t)"
            }
        ],
        "y": [
            {
                "color": "#c86400",
                "text": "sin(t)+0"
            },
            {
                "color": "#c86401",
                "text": "sin(t)+1"
            },
            {
                "color": "#c86402",
                "text": "sin(t)+2"
            },
            {
                "color": "#c86403",
                "text": "sin(t)+3"
            },
            {
                "color": "#c86404",
                "text": "sin(t)+4"
            }
        ]
    },
    "integration": {
        "rule": "simpson",
        "subintervals": 24
    },
    "mode": "integration",
    "newton": {
        "start": 1.75
    },
    "parameters": [
        1.5,
        -2,
        2e-04,
        123456789,
        -0.5,
        3.14159
    ],
    "sequence": {
        "joinPoints": true,
        "plot": true,
        "symbol": "dot"
    },
    "series": {
        "from": 3,
        "to": 300
    },
    "sliders": {
        "a": {
            "end": 10,
            "start": -10
        },
        "b": {
            "end": 3,
            "start": 0
        },
        "c": {
            "end": 7,
            "start": -1
        },
        "d": {
            "end": 20,
            "start": 2
        }
    },
    "step": 0.03125,
    "t": {
        "end": 12.566,
        "start": 0.5
    },
    "title": "Parabolas \"quoted\" and é",
    "xCaption": "time (s)",
    "yCaption": "height (m)"
}
)golden";
  // Compared as std::string so that a failure prints both texts in full.
  EXPECT_EQ(LessonJson(EveryFieldSet()).toStdString(), written);
}

TEST(LessonFile, IsVersionedJsonWithReadableNames) {
  const QJsonObject root = QJsonDocument::fromJson(LessonJson(EveryFieldSet())).object();
  // The version number the reader checks; format 2 is refused below as newer.
  EXPECT_EQ(root.value("format").toInt(), 1);
  EXPECT_EQ(root.value("mode").toString(), "integration");
  EXPECT_EQ(root.value("integration").toObject().value("rule").toString(), "simpson");
  // The stored colour 0x0000FF reaches the file as "#ff0000", the byte order the writer uses.
  EXPECT_EQ(root.value("colors").toObject().value("curve").toString(), "#ff0000");
  EXPECT_EQ(root.value("colors").toObject().value("background").toString(), "#fffbf0");
}

TEST(LessonFile, UnknownFieldsAreIgnoredAndMissingOnesKeepTheirFreshValue) {
  // "later", "functions.g" and "axes.zMin" are unknown keys, so even their wrong types cause no
  // refusal.
  const LessonReading read = ReadLesson(R"j({"format": 1, "mode": "polar", "later": {"x": [1, 2]},
                     "functions": {"f": "sin(3*t)", "g": 5}, "axes": {"zMin": "?"}})j");
  ASSERT_TRUE(read.Ok()) << read.error.toStdString();
  // Only the two fields the file names differ from a fresh lesson. Everything else, the axes
  // included, keeps its fresh value.
  Lesson expected;
  expected.mode = PlotMode::kPolar;
  expected.funcText = "sin(3*t)";
  EXPECT_TRUE(read.lesson == expected);
}

// Values no dialog keeps are corrected as the dialogs correct them, and named.
TEST(LessonFile, ValuesTheDialogsWouldMendAreCorrectedAndNamed) {
  // Each case gives a file, a check on the corrected lesson, and the exact list of corrected names
  // in order.
  struct Case {
    const char* name;
    const char* json;
    std::function<bool(const Lesson&)> holds;
    std::vector<std::string> corrected;
  };
  // Traced examples: axes 3..1 get xMax = xMin + 1 = 4, and the absent domain follows the mended x
  // range 3..4. A y range of 2..2 gets yMax 3. A backward domain or t range has its end moved up
  // to its start. A step of -0.05 becomes 0.05, while 0 becomes 0.125. Zero subintervals become
  // 10, and 5000 become kMaxSubintervals. A series end of 70000 drops to 60000, and a start after
  // the end drops to the end.
  const std::vector<Case> cases = {
      {"inverted x axis",
       R"({"format":1,"axes":{"xMin":3,"xMax":1}})",
       [](const Lesson& l) { return l.xMax == 4 && l.domainStart == 3 && l.domainEnd == 4; },
       {"axes.xMax"}},
      {"empty y axis",
       R"({"format":1,"axes":{"yMin":2,"yMax":2}})",
       [](const Lesson& l) { return l.yMax == 3; },
       {"axes.yMax"}},
      {"domain outside the axes",
       R"({"format":1,"domain":{"start":-10,"end":12}})",
       [](const Lesson& l) { return l.domainStart == -5 && l.domainEnd == 5; },
       {"domain.start", "domain.end"}},
      {"backward domain",
       R"({"format":1,"domain":{"start":2,"end":-1}})",
       [](const Lesson& l) { return l.domainStart == 2 && l.domainEnd == 2; },
       {"domain.end"}},
      {"backward t range",
       R"({"format":1,"t":{"start":4,"end":1}})",
       [](const Lesson& l) { return l.tStart == 4 && l.tEnd == 4; },
       {"t.end"}},
      {"no domain: it is the x range",
       R"({"format":1,"axes":{"xMin":-4,"xMax":3}})",
       [](const Lesson& l) { return l.domainStart == -4 && l.domainEnd == 3; },
       {}},
      {"no domain in integration: it keeps its interval inside the axes",
       R"({"format":1,"mode":"integration","axes":{"xMin":-1,"xMax":3}})",
       [](const Lesson& l) { return l.domainStart == -1 && l.domainEnd == 3; },
       {"domain.start", "domain.end"}},
      {"zero step",
       R"({"format":1,"step":0})",
       [](const Lesson& l) { return l.stepSize == 0.125; },
       {"step"}},
      {"negative step",
       R"({"format":1,"step":-0.05})",
       [](const Lesson& l) { return l.stepSize == 0.05; },
       {"step"}},
      {"too many subintervals",
       R"({"format":1,"integration":{"subintervals":5000}})",
       [](const Lesson& l) { return l.subintervals == kMaxSubintervals; },
       {"integration.subintervals"}},
      {"no subintervals",
       R"({"format":1,"integration":{"subintervals":0}})",
       [](const Lesson& l) { return l.subintervals == 10; },
       {"integration.subintervals"}},
      {"series beyond its end",
       R"({"format":1,"series":{"from":1,"to":70000}})",
       [](const Lesson& l) { return l.seriesTo == 60000; },
       {"series.to"}},
      {"series start after its end",
       R"({"format":1,"series":{"from":9,"to":4}})",
       [](const Lesson& l) { return l.seriesFrom == 4 && l.seriesTo == 4; },
       {"series.from"}},
      {"slider start at the largest limit",
       R"({"format":1,"sliders":{"d":{"start":1e9,"end":0}}})",
       [](const Lesson& l) {
         // Start 1e9 with end 0 gets end = start + 1. Writing and reading that result again must
         // still succeed, so start + 1 lies within the range the reader accepts.
         return l.sliders[3] == SliderLimits{1000000000, 1000000001} &&
                ReadLesson(LessonJson(l)).Ok();
       },
       {"sliders.d.end"}},
      {"slider end at its start",
       R"({"format":1,"sliders":{"c":{"start":3,"end":3}}})",
       [](const Lesson& l) {
         // An end equal to its start is mended like one below it: the end becomes start + 1, here
         // turning 3 into 4.
         return l.sliders[2] == SliderLimits{3, 4};
       },
       {"sliders.c.end"}},
      {"slider end below its start",
       R"({"format":1,"sliders":{"b":{"start":3,"end":2}}})",
       [](const Lesson& l) {
         return l.sliders[1] == SliderLimits{3, 4};
       },
       {"sliders.b.end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LessonReading read = ReadLesson(c.json);
    // ASSERT leaves the whole test at the first refused case, not just this case.
    ASSERT_TRUE(read.Ok()) << read.error.toStdString();
    EXPECT_TRUE(c.holds(read.lesson));
    // The names must match in the order the corrections ran, not merely as a set.
    EXPECT_EQ(read.corrected, c.corrected);
  }
}

// A bad file gives no lesson, only a message that names the problem and the field.
TEST(LessonFile, BadFilesAreRefusedWithAMessageNamingTheProblemAndTheField) {
  struct Case {
    const char* name;
    QByteArray json;
    const char* message;
  };
  // Title 51 and term 251 are each one character past their limits of 50 and 250, and caption
  // 32768 is one past 32767. The 10000-character function shows that a far longer text gets the
  // same message.
  const std::vector<Case> cases = {
      {"not JSON", "format = 1", "The file is not JSON"},
      {"cut short", R"({"format": 1, "mode": "polar")", "The file is not JSON"},
      {"a list", "[1, 2]", "not a lesson: it holds no object"},
      {"no format", R"({"mode": "polar"})", "has no \"format\""},
      {"format a text", R"({"format": "1"})", "\"format\" should be a whole number"},
      {"newer format", R"({"format": 2})", "format 2, newer than this program reads (1)"},
      {"mode unknown", WithField(nullptr, "mode", "\"spherical\""),
       "\"mode\" should be one of rectangular, polar, parametric, data, integration"},
      {"bound a text", WithField("axes", "xMin", "\"-5\""), "\"axes.xMin\" should be a number"},
      // Qt's reader takes no number beyond the double range.
      {"bound too large", R"({"format": 1, "axes": {"yMax": 1e999}})",
       "The file is not JSON: illegal number"},
      {"function a number", WithField("functions", "f", "3"), "\"functions.f\" should be a text"},
      {"title too long", WithField(nullptr, "title", ("\"" + std::string(51, 'T') + "\"").c_str()),
       "\"title\" is longer than 50 characters"},
      {"function beyond what the evaluator reads",
       WithField("functions", "f", ("\"" + std::string(10000, 'x') + "\"").c_str()),
       "\"functions.f\" is longer than 250 characters"},
      {"series term beyond what the evaluator reads",
       WithField("functions", "term", ("\"" + std::string(251, 'k') + "\"").c_str()),
       "\"functions.term\" is longer than 250 characters"},
      {"caption too long",
       WithField(nullptr, "xCaption", ("\"" + std::string(32768, 'x') + "\"").c_str()),
       "\"xCaption\" is longer than 32767 characters"},
      {"colour a number", WithField("colors", "axes", "16711935"),
       "\"colors.axes\" should be a colour such as \"#0000ff\""},
      {"colour not hex", WithField("colors", "text", "\"#12345g\""),
       "\"colors.text\" should be a colour"},
      {"colour too short", WithField("colors", "ticks", "\"#fff\""),
       "\"colors.ticks\" should be a colour"},
      {"font size too small", WithField(nullptr, "fontSize", "2"), "\"fontSize\" is out of range"},
      {"font size a fraction", WithField(nullptr, "fontSize", "12.5"),
       "\"fontSize\" should be a whole number"},
      {"rule unknown", WithField("integration", "rule", "\"gauss\""),
       "\"integration.rule\" should be one of left, right, midpoint, trapezoid, simpson"},
      {"series start negative", WithField("series", "from", "-1"),
       "\"series.from\" is out of range"},
      {"slider beyond the control", WithField("sliders", "c", R"({"start": -2e9, "end": 5})"),
       "\"sliders.c.start\" is out of range"},
      {"slider not an object", WithField("sliders", "a", "[1, 2]"),
       "\"sliders.a\" should be an object"},
      {"flag a number", WithField("sequence", "plot", "1"),
       "\"sequence.plot\" should be true or false"},
      {"symbol unknown", WithField("sequence", "symbol", "\"star\""),
       "\"sequence.symbol\" should be one of round, dot"},
      {"seven parameters", WithField(nullptr, "parameters", "[1,2,3,4,5,6,7]"),
       "\"parameters\" has more than 6 entries"},
      {"parameter a text", WithField(nullptr, "parameters", "[1, \"b\"]"),
       "\"parameters[1]\" should be a number"},
      {"history entry a text", WithField("histories", "x", "[\"cos(t)\"]"),
       "\"histories.x[0]\" should be an object"},
      {"history colour wrong", WithField("histories", "f", R"([{"text": "x"}, {"color": 5}])"),
       "\"histories.f[1].color\" should be a colour"},
      {"six history entries", WithField("histories", "y", "[{},{},{},{},{},{}]"),
       "\"histories.y\" has more than 5 entries"},
      {"newton start a text", WithField("newton", "start", "\"one\""),
       "\"newton.start\" should be a number"},
      {"over 1 MB", QByteArray(R"({"format": 1, "title": ")") + QByteArray(1 << 20, ' ') + "\"}",
       "larger than 1 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The over-1-MB case pads a title past the size limit, and the size message comes back rather
    // than any complaint about the title's length.
    const LessonReading read = ReadLesson(c.json);
    EXPECT_FALSE(read.Ok());
    // Messages are matched as substrings of the error, so each needs only the part naming the
    // problem and the field.
    EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.message)))
        << read.error.toStdString() << "\n  expected: " << c.message;
  }
}

// Texts of exactly 250 characters, the most each function text may hold, must be kept whole. One
// character more is refused above.
TEST(LessonFile, FunctionsAsLongAsTheEvaluatorReadsAreKept) {
  Lesson longest;
  longest.funcText = std::string(250, 'x');
  longest.xFuncText = std::string(250, 't');
  longest.yFuncText = std::string(250, 't');
  longest.termText = std::string(250, 'k');
  const LessonReading read = ReadLesson(LessonJson(longest));
  ASSERT_TRUE(read.Ok()) << read.error.toStdString();
  EXPECT_TRUE(read.lesson == longest);
}

TEST(LessonFile, WritingReplacesTheFileWholeAndReadsBack) {
  // The temporary folder and its contents are removed when dir goes out of scope.
  QTemporaryDir dir;
  const QString path = dir.filePath("lesson.grafyx");
  // An empty returned string means the write succeeded. Any other text is an error message.
  ASSERT_EQ(WriteLessonFile(path, Lesson{}), "");
  // Writing over the first file must leave only the new lesson, which the read below checks field
  // by field.
  ASSERT_EQ(WriteLessonFile(path, EveryFieldSet()), "");
  const LessonReading read = ReadLessonFile(path);
  ASSERT_TRUE(read.Ok()) << read.error.toStdString();
  EXPECT_TRUE(read.lesson == EveryFieldSet());
  // Only the lesson file remains, so no temporary or backup file is left beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"lesson.grafyx"});
  // The folder "missing" does not exist, so the write must fail and return a message.
  EXPECT_NE(WriteLessonFile(dir.filePath("missing/lesson.grafyx"), Lesson{}), "");
}

TEST(LessonFile, AFileOverOneMegabyteOrMissingIsRefused) {
  QTemporaryDir dir;
  const QString path = dir.filePath("large.grafyx");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(LessonJson(Lesson{}));
    // The fresh lesson's JSON followed by kMaxLessonFileBytes spaces is still valid JSON, so only
    // its size can cause the refusal.
    file.write(QByteArray(kMaxLessonFileBytes, ' '));
  }
  EXPECT_TRUE(ReadLessonFile(path).error.contains("larger than 1 MB"));
  // A path that does not exist gives a read error rather than a fresh lesson.
  EXPECT_TRUE(ReadLessonFile(dir.filePath("none.grafyx")).error.contains("cannot be read"));
}

}  // namespace
}  // namespace grafyx
