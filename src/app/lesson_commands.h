#pragma once

#include <QString>

#include "output/lesson_file.h"

namespace grafyx {

class Program;

// Save Lesson and Open Lesson in the graph window's File menu, and a lesson file
// dropped on the graph window.
void ConnectLessonCommands(Program& program);
// Open Lesson on the main menu, which works before the graph window is first shown.
void ConnectLessonButton(Program& program);

void OnSaveLesson(Program& program);
void OnOpenLesson(Program& program);

// The lesson the program holds now: its settings, texts, colours, slider limits and
// Sequence menu choices.
Lesson CurrentLesson(Program& program);

// Opens the lesson file: chooses its mode as the main menu does, applies its settings,
// draws its function and names in one message the values that were corrected. A file
// that cannot be read as a lesson changes nothing and is named in a message.
void OpenLessonFile(Program& program, const QString& path);

// Opens the lesson named on the command line once the event loop runs.
void OpenLessonAtStart(Program& program, const QString& path);

}  // namespace grafyx
