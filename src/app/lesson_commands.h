#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "output/lesson_file.h"

class QWidget;

namespace grafyx {

struct EvalContext;
struct WorldWindow;
struct FunctionTexts;
struct Appearance;
struct NumericSettings;
class AreaChoicesWindow;
class CommandConnection;
class DrawCommand;
class DrawSession;
class GraphWindow;
class Interaction;
class MainMenuWindow;
class ModeChoice;
class ParameterSlidersWindow;

// Save Lesson and Open Lesson in the graph window's File menu and on the main menu, and a
// lesson file dropped on the graph window.
class LessonCommands {
 public:
  // The parts of the state it works on.
  struct Parts {
    EvalContext& variables;
    WorldWindow& world;
    FunctionTexts& texts;
    Appearance& looks;
    NumericSettings& numeric;
  };

  struct Windows {
    GraphWindow& graph;
    MainMenuWindow& mainMenu;
    ParameterSlidersWindow& sliders;
    AreaChoicesWindow& areaChoices;
  };
  // An opened lesson chooses its mode through `modes` and is drawn by `draw`.
  LessonCommands(const Parts& parts, Interaction& ui, DrawSession& session, const Windows& windows,
                 ModeChoice& modes, DrawCommand& draw)
      : variables_(parts.variables),
        world_(parts.world),
        texts_(parts.texts),
        looks_(parts.looks),
        numeric_(parts.numeric),
        ui_(ui),
        session_(session),
        windows_(windows),
        modes_(modes),
        draw_(draw) {}

  // The graph window's commands and the drop.
  void Connect(const CommandConnection& connection);

  void OnSaveLesson();
  // Works from the main menu before the graph window is first shown.
  void OnOpenLesson();

  // The lesson the program holds now: its settings, texts, colours, slider limits and
  // Sequence menu choices.
  Lesson CurrentLesson() const;

  // Opens the lesson file: chooses its mode as the main menu does, applies its settings,
  // draws its function and names in one message the values that were corrected. A file
  // that cannot be read as a lesson changes nothing and is named in a message.
  void OpenLessonFile(const QString& path);

  // Before the program ends: a lesson opened or saved in this run whose settings changed
  // since is asked about, Yes saving it over its file. True when the program may end;
  // false after Cancel or when the lesson was not saved.
  bool SettleLessonBeforeQuit();

 private:
  // The lesson file opened or saved last, the bytes it held then and the lesson it held.
  struct SettledLesson {
    QString path;
    QByteArray fileBytes;
    Lesson lesson;
  };

  void ApplySettings(const Lesson& l);
  void DrawLesson();
  QWidget* DialogOwner() const;
  // Writes the current lesson to `path`; true when it is there.
  bool SaveLessonTo(const QString& path);
  // Saving over the settled file that another program changed since asks first.
  bool MayWriteOver(const QString& path);

  EvalContext& variables_;
  WorldWindow& world_;
  FunctionTexts& texts_;
  Appearance& looks_;
  NumericSettings& numeric_;
  Interaction& ui_;
  DrawSession& session_;
  Windows windows_;
  ModeChoice& modes_;
  DrawCommand& draw_;
  std::optional<SettledLesson> settled_;
};

}  // namespace grafyx
