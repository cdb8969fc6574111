#include "app/lesson_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QUrl>
#include <algorithm>

#include "app/command_connection.h"
#include "app/draw_command.h"
#include "app/reset_defaults.h"
#include "graph/draw_session.h"
#include "graph/parameter_caption.h"
#include "graph/tracer.h"
#include "graph/viewport.h"
#include "output/lesson_settings.h"
#include "platform/events.h"
#include "platform/interaction.h"
#include "state/appearance.h"
#include "state/eval_context.h"
#include "state/function_texts.h"
#include "state/numeric_settings.h"
#include "state/world_window.h"
#include "windows/area_choices_window.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"
#include "windows/parameter_sliders_window.h"

namespace grafyx {

namespace {

const QString kLessonFilter = QStringLiteral("Grafyx lessons (*.grafyx)");

// The one local lesson file a drag carries, if it carries exactly that.
QString DraggedLesson(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  return QFileInfo(path).suffix().compare(QStringLiteral("grafyx"), Qt::CaseInsensitive) == 0
             ? path
             : QString();
}

// The lesson is only read: a drop taken as a move would let the source delete the file.
void AcceptAsCopy(QDropEvent& event) {
  event.setDropAction(Qt::CopyAction);
  event.accept();
}

// Takes a lesson file dropped on the graph window; other drops are left to the window.
class LessonDrop final : public QObject {
 public:
  LessonDrop(LessonCommands& lessons, const CommandConnection& connection, QWidget& window)
      : QObject(&window), lessons_(lessons), connection_(connection) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::DragEnter) {
      auto* enter = static_cast<QDragEnterEvent*>(event);
      if (DraggedLesson(enter->mimeData()).isEmpty()) return false;
      AcceptAsCopy(*enter);
      return true;
    }
    if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = DraggedLesson(drop->mimeData());
      if (path.isEmpty()) return false;
      AcceptAsCopy(*drop);
      LessonCommands* lessons = &lessons_;
      connection_.GuardedStoppingDraw([lessons, path] { lessons->OpenLessonFile(path); })();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  LessonCommands& lessons_;
  const CommandConnection& connection_;
};

// The sliders take the lesson's limits, and each value the nearest whole number inside
// them; nothing is drawn meanwhile.
void ApplySliderLimits(ParameterSlidersWindow& sliders, const Lesson& lesson) {
  for (int i = 0; i < ParameterSlidersWindow::kSliders; ++i) {
    QSpinBox& spin = sliders.SpinEdit(i);
    const QSignalBlocker quiet(spin);
    const SliderLimits& limits = lesson.sliders.at(i);
    spin.setRange(limits.start, limits.end);
    const long double value =
        std::clamp<long double>(lesson.parameters.at(i), limits.start, limits.end);
    spin.setValue(static_cast<int>(Nearest(value)));
  }
}

void ApplySequenceOptions(GraphWindow& screen, const Lesson& lesson) {
  if (screen.PlotAsSequence() != lesson.plotAsSequence) screen.TogglePlotAsSequence();
  if (screen.JoinPoints() != lesson.joinPoints) screen.ToggleJoinPoints();
  if (lesson.dotSymbol) {
    screen.ChooseDotSymbol();
  } else {
    screen.ChooseRoundSymbol();
  }
}

// Draws without waiting while it lives; afterwards the draw-speed bar's delay holds again,
// however the drawing ended.
class DrawAtOnce {
 public:
  DrawAtOnce(DrawSession& session, GraphWindow& screen)
      : session_(session), screen_(screen), atOnce_(session.OverridePace(0)) {}
  ~DrawAtOnce() { session_.SetPace(DrawDelayForSpeed(screen_.DrawSpeedPosition())); }
  DrawAtOnce(const DrawAtOnce&) = delete;
  DrawAtOnce& operator=(const DrawAtOnce&) = delete;

 private:
  DrawSession& session_;
  GraphWindow& screen_;
  DrawSession::PaceOverride atOnce_;
};

bool SameFile(const QString& one, const QString& other) {
  const QString canonical = QFileInfo(one).canonicalFilePath();
  return !canonical.isEmpty() && canonical == QFileInfo(other).canonicalFilePath();
}

QString CorrectionsMessage(const std::vector<std::string>& corrected) {
  QStringList names;
  for (const std::string& name : corrected) names << QString::fromStdString(name);
  return QStringLiteral(
             "Some values of the lesson were corrected as the settings dialogs correct "
             "them: %1.")
      .arg(names.join(QStringLiteral(", ")));
}

}  // namespace

void LessonCommands::ApplySettings(const Lesson& l) {
  GraphWindow& screen = windows_.graph;
  // The settings the state holds; the windows below take the ones they keep.
  CopyLessonToState(l, LessonStateParts{texts_, world_, variables_, looks_, numeric_});
  // The texts are the drawn ones already in the history, and the colours are no change
  // to record there.
  texts_.newFunction = false;
  looks_.colorChanged = false;
  // The axes are erased in the background the colours window chose.
  looks_.axesEraseColor = looks_.prevBackColor;

  for (int i = 0; i < 6; ++i)
    screen.SetParameterCaption(i, ParameterCaption(i, variables_.paramValue[i]));
  if (std::ranges::any_of(variables_.paramValue, [](double v) { return v != 0; })) {
    screen.ShowParameterPanel();
  }
  ApplySliderLimits(windows_.sliders, l);
  ApplySequenceOptions(screen, l);
  screen.WindowCanvas().pen.color = looks_.graphColor;
  screen.WindowCanvas().font.color = looks_.fontColor;
  windows_.areaChoices.ShowRule(numeric_.areaMethod);
}

// The lesson's picture: the empty graph in its colours and captions, then its function,
// drawn at once rather than at the speed a student watches.
void LessonCommands::DrawLesson() {
  GraphWindow& screen = windows_.graph;
  screen.ClearScreen();
  // The labels beside the graph follow the lesson's axes, as after Change Axes; no
  // window manager's resize may be counted on to repaint them.
  screen.DrawTickLabels();
  screen.ShowTitle(looks_.graphTitle);
  screen.ShowXAxisCaption(looks_.xAxisLabel);
  const DrawAtOnce atOnce(session_, screen);
  draw_.DrawGraph();
}

QWidget* LessonCommands::DialogOwner() const {
  if (windows_.graph.isVisible()) return &windows_.graph;
  return &windows_.mainMenu;
}

void LessonCommands::Connect(const CommandConnection& connection) {
  connection.Graph(windows_.graph, GraphCommand::SaveLesson, [this] { OnSaveLesson(); });
  connection.Graph(windows_.graph, GraphCommand::OpenLesson, [this] { OnOpenLesson(); });
  new LessonDrop(*this, connection, windows_.graph);
}

Lesson LessonCommands::CurrentLesson() const {
  const GraphWindow& screen = windows_.graph;
  Lesson l;
  CopyStateToLesson(LessonStateView{texts_, world_, variables_, looks_, numeric_}, l);
  for (int i = 0; i < ParameterSlidersWindow::kSliders; ++i) {
    l.sliders.at(i) = {windows_.sliders.Minimum(i), windows_.sliders.Maximum(i)};
  }
  l.plotAsSequence = screen.PlotAsSequence();
  l.joinPoints = screen.JoinPoints();
  l.dotSymbol = screen.DotSymbol();
  return l;
}

void LessonCommands::OnSaveLesson() {
  FileDialogRequest request;
  request.caption = QStringLiteral("Save Lesson");
  request.filters = {kLessonFilter};
  request.filterSuffixes = {QStringLiteral("grafyx")};
  request.defaultSuffix = QStringLiteral("grafyx");
  const QString name = ui_.SaveFileName(&windows_.graph, request);
  if (name.isEmpty()) return;
  SaveLessonTo(name);
  ProcessEvents();
}

bool LessonCommands::SaveLessonTo(const QString& path) {
  if (!MayWriteOver(path)) return false;
  const Lesson lesson = CurrentLesson();
  const QString error = WriteLessonFile(path, lesson);
  if (!error.isEmpty()) {
    ui_.ShowError(error);
    return false;
  }
  settled_ = SettledLesson{path, LessonJson(lesson), lesson};
  return true;
}

bool LessonCommands::MayWriteOver(const QString& path) {
  if (!settled_ || !SameFile(path, settled_->path) ||
      !LessonFileChangedSince(path, settled_->fileBytes)) {
    return true;
  }
  const QString question =
      QCoreApplication::translate("grafyx",
                                  "The file %1 was changed by another program since it was "
                                  "opened here.\nSave over it anyway?")
          .arg(QDir::toNativeSeparators(path));
  return ui_.Ask(question, MessageKind::Warning, Buttons({ModalResult::Yes, ModalResult::No}),
                 ModalResult::No) == ModalResult::Yes;
}

bool LessonCommands::SettleLessonBeforeQuit() {
  if (!settled_ || CurrentLesson() == settled_->lesson) return true;
  const QString path = settled_->path;
  const QString question =
      QCoreApplication::translate("grafyx", "Save the changes to the lesson %1?")
          .arg(QDir::toNativeSeparators(path));
  switch (ui_.Ask(question, MessageKind::Confirmation,
                  Buttons({ModalResult::Yes, ModalResult::No, ModalResult::Cancel}),
                  ModalResult::Yes)) {
    case ModalResult::Yes: return SaveLessonTo(path);
    case ModalResult::No: return true;
    default: return false;
  }
}

void LessonCommands::OnOpenLesson() {
  FileDialogRequest request;
  request.caption = QStringLiteral("Open Lesson");
  request.filters = {kLessonFilter, QStringLiteral("All files (*)")};
  const QString name = ui_.OpenFileName(DialogOwner(), request);
  if (!name.isEmpty()) OpenLessonFile(name);
}

void LessonCommands::OpenLessonFile(const QString& path) {
  const LessonReading reading = ReadLessonFile(path);
  if (!reading.Ok()) {
    ui_.ShowMessage(QStringLiteral("The lesson %1 was not opened.\n%2")
                        .arg(QFileInfo(path).fileName(), reading.error));
    return;
  }
  modes_.ChooseMode(reading.lesson.mode);
  ApplySettings(reading.lesson);
  // Settled before the drawing, after which a command kept meanwhile may save it.
  settled_ = SettledLesson{path, reading.fileBytes, CurrentLesson()};
  DrawLesson();
  if (!reading.corrected.empty()) {
    ui_.ShowMessage(CorrectionsMessage(reading.corrected));
    // The message may belong to the main menu, which came forward with it.
    windows_.graph.raise();
    windows_.graph.activateWindow();
  }
}

}  // namespace grafyx
