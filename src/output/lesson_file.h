#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "output/lesson.h"

namespace grafyx {

// The lesson format this program writes; a file of a newer one is refused.
inline constexpr int kLessonFormat = 1;
// A lesson is a few kilobytes; anything near this is not one.
inline constexpr qint64 kMaxLessonFileBytes = 1 << 20;

// A lesson read from a file: on success the lesson, with the fields the settings
// corrections changed named in `corrected`; otherwise `error` says what is wrong and
// where, and the lesson is not to be used.
struct LessonReading {
  Lesson lesson;
  std::vector<std::string> corrected;
  QString error;
  // The file's bytes as read, to tell later whether another program has written it since.
  QByteArray fileBytes;
  bool Ok() const { return error.isEmpty(); }
};

// The lesson as versioned JSON text.
QByteArray LessonJson(const Lesson& lesson);

// Reads a lesson from JSON text and applies to it the corrections the settings dialogs
// apply. Fields it does not know are ignored, fields it misses keep their fresh value.
LessonReading ReadLesson(const QByteArray& json);

// Applies the corrections of the settings dialogs as if the user had entered the axes,
// then the domain and t range, then the step, the subintervals, the series range and
// the slider limits; returns the names of the fields that changed.
std::vector<std::string> CorrectLesson(Lesson& lesson);

// Writes the lesson through a temporary file beside the target that replaces it only once
// complete. Returns an empty text, or the reason the file was not written.
QString WriteLessonFile(const QString& path, const Lesson& lesson);

// Reads and checks a lesson file; a file too large to be a lesson is refused unread.
LessonReading ReadLessonFile(const QString& path);

// True when the file at `path` exists and no longer holds `bytes`, what this program read
// from it or wrote there last.
bool LessonFileChangedSince(const QString& path, const QByteArray& bytes);

}  // namespace grafyx
