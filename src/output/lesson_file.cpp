#include "output/lesson_file.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>
#include <string_view>
#include <utility>

#include "graph/settings_corrections.h"
#include "numeric/series_bounds.h"
#include "numeric/subintervals_entry.h"
#include "output/whole_file_write.h"
#include "platform/qt_text.h"

namespace grafyx {

namespace {

// Names the file uses for the modes and the integration rules, in their order '1'...
constexpr std::array<const char*, 5> kModeNames = {"rectangular", "polar", "parametric", "data",
                                                   "integration"};
constexpr std::array<const char*, 5> kRuleNames = {"left", "right", "midpoint", "trapezoid",
                                                   "simpson"};
constexpr std::array<const char*, 4> kSliderNames = {"a", "b", "c", "d"};

QString ColorText(Color color) {
  return QStringLiteral("#%1%2%3")
      .arg(RedOf(color), 2, 16, QLatin1Char('0'))
      .arg(GreenOf(color), 2, 16, QLatin1Char('0'))
      .arg(BlueOf(color), 2, 16, QLatin1Char('0'));
}

QJsonObject StartEnd(double start, double end) {
  return {{QStringLiteral("start"), start}, {QStringLiteral("end"), end}};
}

QJsonArray HistoryJson(const FuncArray& history) {
  QJsonArray entries;
  for (const FuncRec& entry : history) {
    entries.append(QJsonObject{{QStringLiteral("text"), Text(entry.text)},
                               {QStringLiteral("color"), ColorText(entry.color)}});
  }
  return entries;
}

// Reads the fields of a lesson one by one. The first problem is kept and ends the
// reading: every later call leaves its target alone.
class LessonReader {
 public:
  bool Failed() const { return !error_.isEmpty(); }
  QString Error() const { return error_; }

  void Fail(const QString& problem) {
    if (!Failed()) error_ = problem;
  }

  // The object under `key`; an absent one reads as empty, so its fields keep their values.
  QJsonObject Object(const QJsonObject& parent, const QString& path, const char* key) {
    const QJsonValue value = parent.value(QLatin1String(key));
    if (value.isUndefined()) return {};
    if (!value.isObject()) WrongType(Join(path, key), "an object");
    return value.toObject();
  }

  QJsonArray Array(const QJsonObject& parent, const QString& path, const char* key,
                   qsizetype largest) {
    const QJsonValue value = parent.value(QLatin1String(key));
    if (value.isUndefined()) return {};
    if (!value.isArray()) {
      WrongType(Join(path, key), "a list");
      return {};
    }
    QJsonArray list = value.toArray();
    if (list.size() > largest) {
      Fail(QStringLiteral("The field \"%1\" has more than %2 entries.")
               .arg(Join(path, key))
               .arg(largest));
      return {};
    }
    return list;
  }

  void Number(const QJsonValue& value, const QString& name, double& target) {
    if (Failed() || value.isUndefined()) return;
    if (!value.isDouble()) return WrongType(name, "a number");
    const double number = value.toDouble();
    if (!std::isfinite(number)) return OutOfRange(name);
    target = number;
  }

  void Number(const QJsonObject& parent, const QString& path, const char* key, double& target) {
    Number(parent.value(QLatin1String(key)), Join(path, key), target);
  }

  // A whole number from `lowest` to `highest`.
  template <typename Int>
  void Whole(const QJsonObject& parent, const QString& path, const char* key, double lowest,
             double highest, Int& target) {
    double number = 0;
    const QJsonValue value = parent.value(QLatin1String(key));
    if (Failed() || value.isUndefined()) return;
    const QString name = Join(path, key);
    Number(value, name, number);
    if (Failed()) return;
    if (number != std::trunc(number)) {
      return Fail(QStringLiteral("The field \"%1\" should be a whole number.").arg(name));
    }
    if (number < lowest || number > highest) return OutOfRange(name);
    target = static_cast<Int>(number);
  }

  void Flag(const QJsonObject& parent, const QString& path, const char* key, bool& target) {
    const QJsonValue value = parent.value(QLatin1String(key));
    if (Failed() || value.isUndefined()) return;
    if (!value.isBool()) return WrongType(Join(path, key), "true or false");
    target = value.toBool();
  }

  void String(const QJsonValue& value, const QString& name, int longest, std::string& target) {
    if (Failed() || value.isUndefined()) return;
    if (!value.isString()) return WrongType(name, "a text");
    const QString text = value.toString();
    if (text.size() > longest) {
      return Fail(
          QStringLiteral("The field \"%1\" is longer than %2 characters.").arg(name).arg(longest));
    }
    target = text.toStdString();
  }

  void String(const QJsonObject& parent, const QString& path, const char* key, int longest,
              std::string& target) {
    String(parent.value(QLatin1String(key)), Join(path, key), longest, target);
  }

  // A colour written as #rrggbb.
  void Colour(const QJsonValue& value, const QString& name, Color& target) {
    if (Failed() || value.isUndefined()) return;
    if (!value.isString()) return WrongType(name, "a colour such as \"#0000ff\"");
    const QString text = value.toString();
    bool read = text.size() == 7 && text.front() == QLatin1Char('#');
    for (qsizetype i = 1; read && i < text.size(); ++i) {
      const char c = text[i].toLatin1();
      read = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }
    const uint rgb = read ? text.mid(1).toUInt(nullptr, 16) : 0;
    if (!read) {
      return Fail(
          QStringLiteral("The field \"%1\" should be a colour such as \"#0000ff\".").arg(name));
    }
    target =
        MakeColor(static_cast<int>(rgb >> 16), static_cast<int>(rgb >> 8), static_cast<int>(rgb));
  }

  void Colour(const QJsonObject& parent, const QString& path, const char* key, Color& target) {
    Colour(parent.value(QLatin1String(key)), Join(path, key), target);
  }

  // One of `names`, stored as its position's character '1', '2', ... (or the choice that
  // character stands for).
  template <std::size_t N, typename Stored>
  void Choice(const QJsonObject& parent, const QString& path, const char* key,
              const std::array<const char*, N>& names, Stored& target) {
    const QJsonValue value = parent.value(QLatin1String(key));
    if (Failed() || value.isUndefined()) return;
    const QString name = Join(path, key);
    if (!value.isString()) return WrongType(name, "a text");
    for (std::size_t i = 0; i < N; ++i) {
      if (value.toString() == QLatin1String(names[i])) {
        target = static_cast<Stored>('1' + i);
        return;
      }
    }
    QStringList known;
    for (const char* n : names) known << QLatin1String(n);
    Fail(QStringLiteral("The field \"%1\" should be one of %2.").arg(name, known.join(", ")));
  }

  static QString Join(const QString& path, const char* key) {
    return path.isEmpty() ? QLatin1String(key) : path + QLatin1Char('.') + QLatin1String(key);
  }
  static QString Entry(const QString& name, qsizetype index) {
    return QStringLiteral("%1[%2]").arg(name).arg(index);
  }

 private:
  void WrongType(const QString& name, const char* expected) {
    Fail(QStringLiteral("The field \"%1\" should be %2.").arg(name, QLatin1String(expected)));
  }
  void OutOfRange(const QString& name) {
    Fail(QStringLiteral("The field \"%1\" is out of range.").arg(name));
  }

  QString error_;
};

void ReadHistory(LessonReader& r, const QJsonObject& histories, const char* key,
                 FuncArray& history) {
  const QJsonArray entries = r.Array(histories, QStringLiteral("histories"), key, 5);
  const QString name = LessonReader::Join(QStringLiteral("histories"), key);
  for (qsizetype i = 0; i < entries.size() && !r.Failed(); ++i) {
    const QString entryName = LessonReader::Entry(name, i);
    if (!entries[i].isObject()) {
      r.Fail(QStringLiteral("The field \"%1\" should be an object.").arg(entryName));
      return;
    }
    const QJsonObject entry = entries[i].toObject();
    FuncRec& record = history[static_cast<std::size_t>(i)];
    r.String(entry, entryName, "text", kMaxLessonText, record.text);
    r.Colour(entry, entryName, "color", record.color);
  }
}

void ReadFields(LessonReader& r, const QJsonObject& root, Lesson& l) {
  const QString top;
  r.Choice(root, top, "mode", kModeNames, l.mode);

  const QJsonObject functions = r.Object(root, top, "functions");
  const QString fn = QStringLiteral("functions");
  // A longer function would reach the graph only as an error, after the rest was applied.
  r.String(functions, fn, "f", kMaxLessonFunction, l.funcText);
  r.String(functions, fn, "x", kMaxLessonFunction, l.xFuncText);
  r.String(functions, fn, "y", kMaxLessonFunction, l.yFuncText);
  r.String(functions, fn, "term", kMaxLessonFunction, l.termText);

  const QJsonObject histories = r.Object(root, top, "histories");
  ReadHistory(r, histories, "f", l.funcHistory);
  ReadHistory(r, histories, "x", l.xHistory);
  ReadHistory(r, histories, "y", l.yHistory);

  const QJsonObject axes = r.Object(root, top, "axes");
  const QString ax = QStringLiteral("axes");
  r.Number(axes, ax, "xMin", l.xMin);
  r.Number(axes, ax, "xMax", l.xMax);
  r.Number(axes, ax, "yMin", l.yMin);
  r.Number(axes, ax, "yMax", l.yMax);
  const QJsonObject domain = r.Object(root, top, "domain");
  r.Number(domain, QStringLiteral("domain"), "start", l.domainStart);
  r.Number(domain, QStringLiteral("domain"), "end", l.domainEnd);
  const QJsonObject t = r.Object(root, top, "t");
  r.Number(t, QStringLiteral("t"), "start", l.tStart);
  r.Number(t, QStringLiteral("t"), "end", l.tEnd);
  r.Number(root, top, "step", l.stepSize);

  const QJsonArray parameters = r.Array(root, top, "parameters", 6);
  for (qsizetype i = 0; i < parameters.size(); ++i) {
    r.Number(parameters[i], LessonReader::Entry(QStringLiteral("parameters"), i),
             l.parameters[static_cast<std::size_t>(i)]);
  }
  const QJsonObject sliders = r.Object(root, top, "sliders");
  for (std::size_t i = 0; i < kSliderNames.size(); ++i) {
    const QString name = LessonReader::Join(QStringLiteral("sliders"), kSliderNames[i]);
    const QJsonObject slider = r.Object(sliders, QStringLiteral("sliders"), kSliderNames[i]);
    r.Whole(slider, name, "start", -kMaxSliderLimit, kMaxSliderLimit, l.sliders[i].start);
    // A start at the largest limit puts the end one above it.
    r.Whole(slider, name, "end", -kMaxSliderLimit, kMaxSliderLimit + 1, l.sliders[i].end);
  }

  const QJsonObject sequence = r.Object(root, top, "sequence");
  const QString seq = QStringLiteral("sequence");
  r.Flag(sequence, seq, "plot", l.plotAsSequence);
  r.Flag(sequence, seq, "joinPoints", l.joinPoints);
  char symbol = l.dotSymbol ? '2' : '1';
  r.Choice(sequence, seq, "symbol", std::array<const char*, 2>{"round", "dot"}, symbol);
  l.dotSymbol = symbol == '2';

  r.String(root, top, "title", kMaxLessonTitle, l.graphTitle);
  r.String(root, top, "xCaption", kMaxLessonText, l.xAxisLabel);
  r.String(root, top, "yCaption", kMaxLessonText, l.yAxisLabel);
  r.Whole(root, top, "fontSize", kSmallestFontSize, kLargestFontSize, l.fontSize);

  const QJsonObject colors = r.Object(root, top, "colors");
  const QString co = QStringLiteral("colors");
  r.Colour(colors, co, "curve", l.graphColor);
  r.Colour(colors, co, "axes", l.axesColor);
  r.Colour(colors, co, "ticks", l.tickColor);
  r.Colour(colors, co, "text", l.fontColor);
  r.Colour(colors, co, "background", l.backgroundColor);

  const QJsonObject integration = r.Object(root, top, "integration");
  const QString in = QStringLiteral("integration");
  r.Choice(integration, in, "rule", kRuleNames, l.areaMethod);
  r.Whole(integration, in, "subintervals", -2147483648.0, 2147483647.0, l.subintervals);

  // The series window takes no negative bound.
  const QJsonObject series = r.Object(root, top, "series");
  r.Whole(series, QStringLiteral("series"), "from", 0, 2147483647.0, l.seriesFrom);
  r.Whole(series, QStringLiteral("series"), "to", 0, 2147483647.0, l.seriesTo);

  const QJsonObject newton = r.Object(root, top, "newton");
  r.Number(newton, QStringLiteral("newton"), "start", l.newtonStart);
}

// The axes as the Axes dialog leaves them, in a scratch world window the dialogs'
// corrections work on.
void CorrectAxes(const Lesson& l, WorldWindow& s) {
  s.xMin = l.xMin;
  s.xMax = l.xMax;
  s.yMin = l.yMin;
  s.yMax = l.yMax;
  s.stepSize = l.stepSize;
  CorrectAxesBounds(s, l.mode, l.plotAsSequence);
}

// A lesson without a domain of its own has the one the Axes dialog leaves: the x range,
// or in integration the interval it had.
void TieDomainToAxes(Lesson& l) {
  WorldWindow s;
  s.domainStart = l.domainStart;
  s.domainEnd = l.domainEnd;
  CorrectAxes(l, s);
  l.domainStart = s.domainStart;
  l.domainEnd = s.domainEnd;
}

// Notes the field's name when a correction changed it.
template <typename T>
void Compare(std::vector<std::string>& changed, const char* name, const T& before, const T& after) {
  if (before != after) changed.emplace_back(name);
}

}  // namespace

QByteArray LessonJson(const Lesson& l) {
  QJsonObject root;
  root.insert(QStringLiteral("format"), kLessonFormat);
  root.insert(QStringLiteral("mode"), QLatin1String(kModeNames.at(ModeChar(l.mode) - '1')));
  root.insert(QStringLiteral("functions"), QJsonObject{{QStringLiteral("f"), Text(l.funcText)},
                                                       {QStringLiteral("x"), Text(l.xFuncText)},
                                                       {QStringLiteral("y"), Text(l.yFuncText)},
                                                       {QStringLiteral("term"), Text(l.termText)}});
  root.insert(QStringLiteral("histories"),
              QJsonObject{{QStringLiteral("f"), HistoryJson(l.funcHistory)},
                          {QStringLiteral("x"), HistoryJson(l.xHistory)},
                          {QStringLiteral("y"), HistoryJson(l.yHistory)}});
  root.insert(QStringLiteral("domain"), StartEnd(l.domainStart, l.domainEnd));
  root.insert(QStringLiteral("t"), StartEnd(l.tStart, l.tEnd));
  root.insert(QStringLiteral("axes"), QJsonObject{{QStringLiteral("xMin"), l.xMin},
                                                  {QStringLiteral("xMax"), l.xMax},
                                                  {QStringLiteral("yMin"), l.yMin},
                                                  {QStringLiteral("yMax"), l.yMax}});
  root.insert(QStringLiteral("step"), l.stepSize);
  QJsonArray parameters;
  for (double value : l.parameters) parameters.append(value);
  root.insert(QStringLiteral("parameters"), parameters);
  QJsonObject sliders;
  for (std::size_t i = 0; i < kSliderNames.size(); ++i) {
    sliders.insert(QLatin1String(kSliderNames[i]),
                   QJsonObject{{QStringLiteral("start"), l.sliders[i].start},
                               {QStringLiteral("end"), l.sliders[i].end}});
  }
  root.insert(QStringLiteral("sliders"), sliders);
  root.insert(QStringLiteral("sequence"),
              QJsonObject{{QStringLiteral("plot"), l.plotAsSequence},
                          {QStringLiteral("joinPoints"), l.joinPoints},
                          {QStringLiteral("symbol"),
                           l.dotSymbol ? QStringLiteral("dot") : QStringLiteral("round")}});
  root.insert(QStringLiteral("title"), Text(l.graphTitle));
  root.insert(QStringLiteral("xCaption"), Text(l.xAxisLabel));
  root.insert(QStringLiteral("yCaption"), Text(l.yAxisLabel));
  root.insert(QStringLiteral("fontSize"), l.fontSize);
  root.insert(QStringLiteral("colors"),
              QJsonObject{{QStringLiteral("curve"), ColorText(l.graphColor)},
                          {QStringLiteral("axes"), ColorText(l.axesColor)},
                          {QStringLiteral("ticks"), ColorText(l.tickColor)},
                          {QStringLiteral("text"), ColorText(l.fontColor)},
                          {QStringLiteral("background"), ColorText(l.backgroundColor)}});
  root.insert(QStringLiteral("integration"),
              QJsonObject{{QStringLiteral("rule"),
                           QLatin1String(kRuleNames.at(RuleChar(l.areaMethod) - '1'))},
                          {QStringLiteral("subintervals"), l.subintervals}});
  root.insert(QStringLiteral("series"), QJsonObject{{QStringLiteral("from"), l.seriesFrom},
                                                    {QStringLiteral("to"), l.seriesTo}});
  root.insert(QStringLiteral("newton"), QJsonObject{{QStringLiteral("start"), l.newtonStart}});
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

LessonReading ReadLesson(const QByteArray& json) {
  LessonReading reading;
  if (json.size() > kMaxLessonFileBytes) {
    reading.error = QStringLiteral("The file is larger than 1 MB, too large for a lesson.");
    return reading;
  }
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
  if (parseError.error != QJsonParseError::NoError) {
    reading.error = QStringLiteral("The file is not JSON: %1 at character %2.")
                        .arg(parseError.errorString())
                        .arg(parseError.offset);
    return reading;
  }
  if (!document.isObject()) {
    reading.error = QStringLiteral("The file is JSON but not a lesson: it holds no object.");
    return reading;
  }
  const QJsonObject root = document.object();
  const QJsonValue format = root.value(QStringLiteral("format"));
  if (format.isUndefined()) {
    reading.error = QStringLiteral("The file has no \"format\": it is not a lesson.");
    return reading;
  }
  if (!format.isDouble() || format.toDouble() != std::trunc(format.toDouble()) ||
      format.toDouble() < 1) {
    reading.error = QStringLiteral("The field \"format\" should be a whole number from 1.");
    return reading;
  }
  if (format.toDouble() > kLessonFormat) {
    reading.error = QStringLiteral(
                        "The lesson is of format %1, newer than this program reads (%2); "
                        "open it with a newer Grafyx.")
                        .arg(format.toDouble())
                        .arg(kLessonFormat);
    return reading;
  }
  LessonReader reader;
  ReadFields(reader, root, reading.lesson);
  if (reader.Failed()) {
    reading.error = reader.Error();
    reading.lesson = Lesson{};
    return reading;
  }
  if (!root.contains(QStringLiteral("domain"))) TieDomainToAxes(reading.lesson);
  reading.corrected = CorrectLesson(reading.lesson);
  return reading;
}

std::vector<std::string> CorrectLesson(Lesson& l) {
  const Lesson typed = l;
  WorldWindow s;
  CorrectAxes(l, s);
  s.domainStart = l.domainStart;
  s.domainEnd = l.domainEnd;
  s.tStart = l.tStart;
  s.tEnd = l.tEnd;
  CorrectDomain(s);
  s.stepSize = l.stepSize;
  CorrectStepSize(s);
  l.xMin = s.xMin;
  l.xMax = s.xMax;
  l.yMin = s.yMin;
  l.yMax = s.yMax;
  l.domainStart = s.domainStart;
  l.domainEnd = s.domainEnd;
  l.tStart = s.tStart;
  l.tEnd = s.tEnd;
  l.stepSize = s.stepSize;

  l.subintervals = SubintervalsAfterEntry(Lesson{}.subintervals, std::to_string(l.subintervals));
  // The end first, from the widest range the window allows, so that the start is held
  // below the end the lesson asks for.
  l.seriesTo = SeriesEndAfterEdit(std::to_string(l.seriesTo), 0, kMaxSeriesEnd);
  l.seriesFrom = SeriesStartAfterEdit(std::to_string(l.seriesFrom), 0, l.seriesTo);
  // The sliders keep the upper limit above the lower one.
  for (SliderLimits& limits : l.sliders) {
    if (limits.end <= limits.start) limits.end = limits.start + 1;
  }

  std::vector<std::string> changed;
  Compare(changed, "axes.xMax", typed.xMax, l.xMax);
  Compare(changed, "axes.yMax", typed.yMax, l.yMax);
  Compare(changed, "domain.start", typed.domainStart, l.domainStart);
  Compare(changed, "domain.end", typed.domainEnd, l.domainEnd);
  Compare(changed, "t.end", typed.tEnd, l.tEnd);
  Compare(changed, "step", typed.stepSize, l.stepSize);
  Compare(changed, "integration.subintervals", typed.subintervals, l.subintervals);
  Compare(changed, "series.from", typed.seriesFrom, l.seriesFrom);
  Compare(changed, "series.to", typed.seriesTo, l.seriesTo);
  for (std::size_t i = 0; i < kSliderNames.size(); ++i) {
    if (typed.sliders[i] != l.sliders[i]) {
      changed.push_back(std::string("sliders.") + kSliderNames[i] + ".end");
    }
  }
  return changed;
}

QString WriteLessonFile(const QString& path, const Lesson& lesson) {
  return WriteWholeFile(path, LessonJson(lesson),
                        QStringLiteral("The lesson %1 could not be written: %2"));
}

LessonReading ReadLessonFile(const QString& path) {
  LessonReading reading;
  QFile file(path);
  if (!QFileInfo(path).isFile()) {
    reading.error = QStringLiteral("The file cannot be read: there is no such file.");
    return reading;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    reading.error = QStringLiteral("The file cannot be read: %1").arg(file.errorString());
    return reading;
  }
  // One byte past the limit tells a file that is too large without reading all of it.
  const QByteArray bytes = file.read(kMaxLessonFileBytes + 1);
  reading = ReadLesson(bytes);
  reading.fileBytes = bytes;
  return reading;
}

bool LessonFileChangedSince(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A file that is gone holds nothing that saving over it would lose.
  if (!file.open(QIODevice::ReadOnly)) return false;
  return file.read(kMaxLessonFileBytes + 1) != bytes;
}

}  // namespace grafyx
