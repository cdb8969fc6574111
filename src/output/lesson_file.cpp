/*
 * Turns a Lesson into indented JSON and back, driven entirely by the setting table that
 * ForEachLessonSetting walks: each setting's path, key and format tag pick a JsonValue overload
 * for writing and a ReadValue overload for reading. ReadLessonFile reads at most one byte past the
 * size limit and hands the bytes to ReadLesson, which checks the size, the JSON syntax, the root
 * object and the format number. LessonReader then fills a default Lesson field by field and stops
 * at the first problem. A lesson read without error has its domain tied to the axes when the file
 * has no "domain" object, and then goes through CorrectLesson, which names the settings it
 * changed. The bytes read are kept so that LessonFileChangedSince can compare against them later.
 */
#include "output/lesson_file.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <utility>

#include "graph/settings_corrections.h"
#include "numeric/series_bounds.h"
#include "numeric/subintervals_entry.h"
#include "output/lesson_settings.h"
#include "output/whole_file_write.h"
#include "platform/qt_text.h"

namespace grafyx {

namespace {

// A choice is kept as what its position stands for: a mode or a rule numbered from '1',
// or a flag that is set by the second name.
template <typename Stored>
std::size_t ChoicePosition(Stored stored) {
  // A flag maps false to position 0 and true to position 1, so the second name sets it.
  if constexpr (std::is_same_v<Stored, bool>) {
    return stored ? 1 : 0;
  } else {
    // Enumerators hold characters counted from '1', so a stored '3' gives position 2, the third
    // name.
    return static_cast<std::size_t>(static_cast<char>(stored) - '1');
  }
}
template <typename Stored>
Stored ChoiceAt(std::size_t position) {
  if constexpr (std::is_same_v<Stored, bool>) {
    return position == 1;
  } else {
    // The inverse of ChoicePosition: position 2 gives '3' back, and for a flag only position 1
    // gives true.
    return static_cast<Stored>('1' + position);
  }
}

// Each channel is written as two lowercase hex digits padded with '0', so red 255, green 0, blue
// 10 gives "#ff000a", the form Colour reads back.
QString ColorText(Color color) {
  return QStringLiteral("#%1%2%3")
      .arg(RedOf(color), 2, 16, QLatin1Char('0'))
      .arg(GreenOf(color), 2, 16, QLatin1Char('0'))
      .arg(BlueOf(color), 2, 16, QLatin1Char('0'));
}

// Every slot of the history is written, empty ones included, so the list is as long as the array
// and never longer than the reader's limit.
QJsonArray HistoryJson(const FuncArray& history) {
  QJsonArray entries;
  for (const FuncRec& entry : history) {
    entries.append(QJsonObject{{QStringLiteral("text"), Text(entry.text)},
                               {QStringLiteral("color"), ColorText(entry.color)}});
  }
  return entries;
}

// The setting's format tag picks the overload; numbers, whole numbers and flags go in as plain
// JSON values.
QJsonValue JsonValue(AsNumber /*format*/, double value) {
  return value;
}
QJsonValue JsonValue(AsWhole /*format*/, std::int32_t value) {
  return value;
}
QJsonValue JsonValue(AsFlag /*format*/, bool value) {
  return value;
}
QJsonValue JsonValue(AsText /*format*/, const std::string& value) {
  return Text(value);
}
QJsonValue JsonValue(AsColour /*format*/, Color value) {
  return ColorText(value);
}
template <std::size_t N, typename Stored>
QJsonValue JsonValue(const AsChoice<N>& format, Stored value) {
  // Writes the name at the stored choice's position, so dotSymbol true writes "dot".
  return QLatin1String(format.names.at(ChoicePosition(value)));
}
QJsonValue JsonValue(AsHistory /*format*/, const FuncArray& history) {
  return HistoryJson(history);
}
template <std::size_t N>
QJsonValue JsonValue(AsNumberList /*format*/, const std::array<double, N>& numbers) {
  QJsonArray list;
  for (double value : numbers) list.append(value);
  return list;
}

// Puts `value` under `key` in the object at the dotted `path`, making the objects on the way.
void InsertAt(QJsonObject& parent, std::string_view path, const QString& key,
              const QJsonValue& value) {
  // An empty path puts the key at this level, as for "mode" and "step".
  if (path.empty()) {
    parent.insert(key, value);
    return;
  }
  const std::size_t dot = path.find('.');
  const QString step = QString::fromLatin1(path.substr(0, dot));
  // A step that is absent reads as an empty object, so the first setting under "axes" creates that
  // object.
  QJsonObject inner = parent.value(step).toObject();
  InsertAt(inner, dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1), key,
           value);
  // QJsonObject is held by value, so the changed inner object must be put back or the insert is
  // lost; "sliders.a" fills "a" and then stores it under "sliders".
  parent.insert(step, inner);
}

// Reads the fields of a lesson one by one. The first problem is kept and ends the
// reading: every later call leaves its target alone.
class LessonReader {
 public:
  // An empty error_ means nothing has failed yet.
  bool Failed() const { return !error_.isEmpty(); }
  QString Error() const { return error_; }

  void Fail(const QString& problem) {
    // Only the first problem is kept, so the message points at the earliest bad field in table
    // order.
    if (!Failed()) error_ = problem;
  }

  // The object under `key`; an absent one reads as empty, so its fields keep their values.
  QJsonObject Object(const QJsonObject& parent, const QString& path, const char* key) {
    const QJsonValue value = parent.value(QLatin1String(key));
    // An absent object reads as empty, so every field under it is undefined and keeps its current
    // value.
    if (value.isUndefined()) return {};
    // A wrong type still returns an empty object; the recorded failure stops every later read.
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
    // A list longer than its target is refused instead of being cut, e.g. seven parameters where
    // the lesson keeps six.
    if (list.size() > largest) {
      Fail(QStringLiteral("The field \"%1\" has more than %2 entries.")
               .arg(Join(path, key))
               .arg(largest));
      return {};
    }
    return list;
  }

  void Number(const QJsonValue& value, const QString& name, double& target) {
    // Once reading has failed, or when the field is absent, the target keeps its value, normally
    // the fresh Lesson default.
    if (Failed() || value.isUndefined()) return;
    if (!value.isDouble()) return WrongType(name, "a number");
    const double number = value.toDouble();
    // Non-finite numbers are refused as out of range.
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
    // A local starts at 0 and Number writes it only on success, so the target is untouched until
    // every check passes.
    double number = 0;
    const QJsonValue value = parent.value(QLatin1String(key));
    if (Failed() || value.isUndefined()) return;
    const QString name = Join(path, key);
    Number(value, name, number);
    // Number may have failed on a non-number or a non-finite value.
    if (Failed()) return;
    // 2.5 differs from its truncation 2, so it is refused.
    if (number != std::trunc(number)) {
      return Fail(QStringLiteral("The field \"%1\" should be a whole number.").arg(name));
    }
    // The range check is made on the double before the cast, so the cast cannot overflow; a font
    // size of 80 is out of range.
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
    // QString size counts UTF-16 code units, so a character outside the Basic Multilingual Plane
    // counts as two.
    if (text.size() > longest) {
      return Fail(
          QStringLiteral("The field \"%1\" is longer than %2 characters.").arg(name).arg(longest));
    }
    // The text is stored as UTF-8.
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
    // Only '#' followed by exactly six hex digits, in either case, is read.
    bool read = text.size() == 7 && text.front() == QLatin1Char('#');
    for (qsizetype i = 1; read && i < text.size(); ++i) {
      // toLatin1 gives 0 for a character beyond Latin-1, which fails the digit test.
      const char c = text[i].toLatin1();
      read = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }
    // Parsed only once the form is known to be right; "#0000ff" gives 0x0000ff.
    const uint rgb = read ? text.mid(1).toUInt(nullptr, 16) : 0;
    if (!read) {
      return Fail(
          QStringLiteral("The field \"%1\" should be a colour such as \"#0000ff\".").arg(name));
    }
    // For "#0000ff" this passes red 0, green 0, blue 255.
    target =
        MakeColor(static_cast<int>(rgb >> 16), static_cast<int>(rgb >> 8), static_cast<int>(rgb));
  }

  void Colour(const QJsonObject& parent, const QString& path, const char* key, Color& target) {
    Colour(parent.value(QLatin1String(key)), Join(path, key), target);
  }

  // One of `names`: true with its position in `index` when the field is there and one of them.
  template <std::size_t N>
  bool Choice(const QJsonObject& parent, const QString& path, const char* key,
              const std::array<const char*, N>& names, std::size_t& index) {
    const QJsonValue value = parent.value(QLatin1String(key));
    // Returning false leaves `index` alone, so the caller keeps its current choice.
    if (Failed() || value.isUndefined()) return false;
    const QString name = Join(path, key);
    if (!value.isString()) {
      WrongType(name, "a text");
      return false;
    }
    // Names must match exactly, case included.
    for (std::size_t i = 0; i < N; ++i) {
      if (value.toString() == QLatin1String(names[i])) {
        index = i;
        return true;
      }
    }
    QStringList known;
    for (const char* n : names) known << QLatin1String(n);
    // The message lists every accepted name, e.g. "should be one of round, dot".
    Fail(QStringLiteral("The field \"%1\" should be one of %2.").arg(name, known.join(", ")));
    return false;
  }

  static QString Join(const QString& path, const char* key) {
    // "axes" and "xMax" give "axes.xMax"; an empty path gives the key alone.
    return path.isEmpty() ? QLatin1String(key) : path + QLatin1Char('.') + QLatin1String(key);
  }
  static QString Entry(const QString& name, qsizetype index) {
    // Names one list entry, such as "histories.f[2]".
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

// Each ReadValue overload mirrors a JsonValue overload and is chosen by the same format tag.
void ReadValue(LessonReader& r, const QJsonObject& parent, const QString& path, const char* key,
               AsNumber /*format*/, double& target) {
  r.Number(parent, path, key, target);
}
void ReadValue(LessonReader& r, const QJsonObject& parent, const QString& path, const char* key,
               AsWhole format, std::int32_t& target) {
  r.Whole(parent, path, key, format.lowest, format.highest, target);
}
void ReadValue(LessonReader& r, const QJsonObject& parent, const QString& path, const char* key,
               AsFlag /*format*/, bool& target) {
  r.Flag(parent, path, key, target);
}
void ReadValue(LessonReader& r, const QJsonObject& parent, const QString& path, const char* key,
               AsText format, std::string& target) {
  r.String(parent, path, key, format.longest, target);
}
void ReadValue(LessonReader& r, const QJsonObject& parent, const QString& path, const char* key,
               AsColour /*format*/, Color& target) {
  r.Colour(parent, path, key, target);
}
template <std::size_t N, typename Stored>
void ReadValue(LessonReader& r, const QJsonObject& parent, const QString& path, const char* key,
               const AsChoice<N>& format, Stored& target) {
  // The search starts from the current choice and the target changes only on a match, so an absent
  // or bad field keeps it.
  std::size_t position = ChoicePosition(target);
  if (r.Choice(parent, path, key, format.names, position)) target = ChoiceAt<Stored>(position);
}
void ReadValue(LessonReader& r, const QJsonObject& parent, const QString& path, const char* key,
               AsHistory /*format*/, FuncArray& history) {
  // The limit is the history's size, and slots past the end of the file's list keep their values.
  const QJsonArray entries = r.Array(parent, path, key, std::ssize(history));
  const QString name = LessonReader::Join(path, key);
  // The loop stops at the first failure.
  for (qsizetype i = 0; i < entries.size() && !r.Failed(); ++i) {
    const QString entryName = LessonReader::Entry(name, i);
    if (!entries[i].isObject()) {
      r.Fail(QStringLiteral("The field \"%1\" should be an object.").arg(entryName));
      return;
    }
    const QJsonObject entry = entries[i].toObject();
    // `i` is below the list size, which Array has held to the history's size, so the index stays
    // in range.
    FuncRec& record = history[static_cast<std::size_t>(i)];
    // A missing text or colour keeps the slot's previous value.
    r.String(entry, entryName, "text", kMaxLessonText, record.text);
    r.Colour(entry, entryName, "color", record.color);
  }
}
template <std::size_t N>
void ReadValue(LessonReader& r, const QJsonObject& parent, const QString& path, const char* key,
               AsNumberList /*format*/, std::array<double, N>& numbers) {
  // Number returns at once after a failure, so no Failed check is needed in this loop.
  const QJsonArray entries = r.Array(parent, path, key, N);
  const QString name = LessonReader::Join(path, key);
  for (qsizetype i = 0; i < entries.size(); ++i) {
    r.Number(entries[i], LessonReader::Entry(name, i), numbers[static_cast<std::size_t>(i)]);
  }
}

// The object at the dotted `path`, each step of it read as the reader reads an object.
QJsonObject ObjectAt(LessonReader& r, const QJsonObject& root, std::string_view path) {
  // Each step goes through Object, so a missing step gives an empty object and a non-object fails.
  QJsonObject object = root;
  QString reached;
  while (!path.empty()) {
    const std::size_t dot = path.find('.');
    const std::string step(path.substr(0, dot));
    object = r.Object(object, reached, step.c_str());
    // `reached` builds the name for error messages: "sliders", then "sliders.a".
    reached = LessonReader::Join(reached, step.c_str());
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return object;
}

// The path is walked again for every setting, and each setting writes its own Lesson member in
// table order.
void ReadFields(LessonReader& r, const QJsonObject& root, Lesson& l) {
  ForEachLessonSetting([&](const auto& setting) {
    const QJsonObject parent = ObjectAt(r, root, setting.object);
    ReadValue(r, parent, QLatin1String(setting.object), setting.key, setting.format, setting.Of(l));
  });
}

// The axes as the Axes dialog leaves them, in a scratch world window the dialogs'
// corrections work on.
void CorrectAxes(const Lesson& l, WorldWindow& s) {
  // Only the axes and the step are copied in; the caller fills the domain it wants corrected.
  s.xMin = l.xMin;
  s.xMax = l.xMax;
  s.yMin = l.yMin;
  s.yMax = l.yMax;
  s.stepSize = l.stepSize;
  // CorrectAxesBounds works on the scratch window only; callers copy back the fields they need.
  CorrectAxesBounds(s, l.mode, l.plotAsSequence);
}

// A lesson without a domain of its own has the one the Axes dialog leaves: the x range,
// or in integration the interval it had.
void TieDomainToAxes(Lesson& l) {
  // The lesson's domain goes in before the correction so the Axes dialog's correction can move it.
  WorldWindow s;
  s.domainStart = l.domainStart;
  s.domainEnd = l.domainEnd;
  CorrectAxes(l, s);
  // Only the domain is taken back; the axes themselves are left for CorrectLesson.
  l.domainStart = s.domainStart;
  l.domainEnd = s.domainEnd;
}

}  // namespace

// QJsonObject keeps its keys sorted, so the output follows key order and not table order.
QByteArray LessonJson(const Lesson& l) {
  QJsonObject root;
  root.insert(QStringLiteral("format"), kLessonFormat);
  ForEachLessonSetting([&](const auto& setting) {
    InsertAt(root, setting.object, QLatin1String(setting.key),
             JsonValue(setting.format, setting.Of(l)));
  });
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

LessonReading ReadLesson(const QByteArray& json) {
  LessonReading reading;
  // ReadLessonFile reads one byte past the limit, so a longer file lands here unparsed.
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
  // The format must be a whole number of at least 1, so 0 and 1.5 are refused.
  if (!format.isDouble() || format.toDouble() != std::trunc(format.toDouble()) ||
      format.toDouble() < 1) {
    reading.error = QStringLiteral("The field \"format\" should be a whole number from 1.");
    return reading;
  }
  // A format above kLessonFormat, such as 2 when kLessonFormat is 1, is refused before any field
  // is read.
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
    // A partly read lesson is reset to its defaults so that no mix of file and default values
    // escapes.
    reading.lesson = Lesson{};
    return reading;
  }
  // This applies only when "domain" is absent altogether; a domain object holding just "start" is
  // not tied.
  if (!root.contains(QStringLiteral("domain"))) TieDomainToAxes(reading.lesson);
  reading.corrected = CorrectLesson(reading.lesson);
  return reading;
}

std::vector<std::string> CorrectLesson(Lesson& l) {
  // The lesson as typed, kept to tell which settings the corrections changed.
  const Lesson typed = l;
  WorldWindow s;
  // The axes are corrected first, then the lesson's domain and t range are set so CorrectDomain
  // sees them beside the corrected axes.
  CorrectAxes(l, s);
  s.domainStart = l.domainStart;
  s.domainEnd = l.domainEnd;
  s.tStart = l.tStart;
  s.tEnd = l.tEnd;
  CorrectDomain(s);
  // The step is reset to the typed value before its own correction, whatever the axes correction
  // left there.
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

  // The count is passed as text, as if typed, with the fresh value 10 as the one before the entry.
  l.subintervals = SubintervalsAfterEntry(Lesson{}.subintervals, std::to_string(l.subintervals));
  // The end first, from the widest range the window allows, so that the start is held
  // below the end the lesson asks for.
  l.seriesTo = SeriesEndAfterEdit(std::to_string(l.seriesTo), 0, kMaxSeriesEnd);
  // The start is bounded by the already corrected end.
  l.seriesFrom = SeriesStartAfterEdit(std::to_string(l.seriesFrom), 0, l.seriesTo);
  // The sliders keep the upper limit above the lower one.
  for (SliderLimits& limits : l.sliders) {
    // Start 5 and end 3 become end 6; a start at the 1e9 limit gives 1e9 + 1, which the end's read
    // range allows.
    if (limits.end <= limits.start) limits.end = limits.start + 1;
  }

  std::vector<std::string> changed;
  // Only settings tagged with a correction can be named; xMin, yMin and t.start carry none, so
  // their changes go unnamed.
  for (const LessonCorrection correction : kLessonCorrectionOrder) {
    ForEachLessonSetting([&](const auto& setting) {
      if (setting.correction == correction && setting.Of(typed) != setting.Of(l)) {
        changed.push_back(setting.Name());
      }
    });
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
  // ReadLesson's result replaces the whole reading, and the bytes are attached even when it
  // failed.
  reading = ReadLesson(bytes);
  reading.fileBytes = bytes;
  return reading;
}

bool LessonFileChangedSince(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A file that is gone holds nothing that saving over it would lose.
  if (!file.open(QIODevice::ReadOnly)) return false;
  // The same limit as ReadLessonFile, so equal files compare equal; any difference, including a
  // read error that returns no bytes, counts as a change.
  return file.read(kMaxLessonFileBytes + 1) != bytes;
}

}  // namespace grafyx
