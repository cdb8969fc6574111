// Opens Grafyx in a known state for screenshots of the documentation:
//   grafyx_scenes main-menu | rectangular | polar | parametric | data | integration
//   | tan | rose | lissajous | settings | axes-dialog | tiny-step | simpson | newton
//   | series | statistics | regression | data-plot
// Run it from the top of the source tree: the simpson scene opens an example lesson.
// With a folder after the scene, it saves the full graph there as graph.svg and
// graph.pdf and ends.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/data_commands.h"
#include "app/draw_command.h"
#include "app/graph_commands.h"
#include "app/lesson_commands.h"
#include "app/numeric_commands.h"
#include "app/program.h"
#include "app/reset_defaults.h"
#include "app/settings_dialogs.h"
#include "app/vector_graph_save.h"
#include "data/data_files.h"
#include "data/regression.h"
#include "state/plot_mode.h"
#include "support/program_view.h"
#include "windows/axes_dialog.h"
#include "windows/data_window.h"
#include "windows/entry_dialog.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"
#include "windows/parameters_dialog.h"
#include "windows/qt_interaction.h"
#include "windows/regression_dialog.h"
#include "windows/series_window.h"
#include "windows/two_field_dialog.h"

namespace {

// Types into the named entry of an open dialog, as a person would.
void Type(QDialog& dialog, const char* entryName, const char* text) {
  if (auto* entry = dialog.findChild<QLineEdit*>(QString::fromUtf8(entryName))) {
    entry->setText(QString::fromUtf8(text));
  }
}

// Hours of revision and exam marks of ten students: a table with a clear trend and some
// scatter, for the statistics, the regression and the plotted points.
const std::vector<std::pair<double, double>> kRevision = {
    {1, 38}, {2, 45}, {2, 52}, {3, 50}, {4, 61}, {5, 58}, {6, 70}, {7, 68}, {8, 81}, {9, 85}};

// The table as a text data file: one row a line, the two numbers apart.
QByteArray RevisionFile() {
  QByteArray text;
  for (const auto& [hours, mark] : kRevision) {
    text += QByteArray::number(hours) + ' ' + QByteArray::number(mark) + '\n';
  }
  return text;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: grafyx_scenes SCENE [FOLDER]\n");
    return 2;
  }
  QApplication app(argc, argv);
  grafyx::StyleApplication();
  grafyx::QtInteraction ui;
  grafyx::Program running(ui);
  grafyx::ProgramView program(running);
  program.mainMenu()->show();

  // Chooses a mode and draws functions in it at full speed.
  auto choose = [&](grafyx::PlotMode mode) { program.modes().ChooseMode(mode); };
  auto draw = [&](grafyx::PlotMode mode, std::string f, std::string x = "0", std::string y = "0") {
    choose(mode);
    program.state().funcText = std::move(f);
    program.state().xFuncText = std::move(x);
    program.state().yFuncText = std::move(y);
    program.state().newFunction = true;
    program.drawSession().SetPace(0);
    program.drawCommand().DrawGraph();
  };
  // Fills a dialog and presses OK once it is open, as a person would.
  auto answer = [](QDialog& dialog, std::function<void()> fill) {
    QTimer::singleShot(300, &dialog, [&dialog, fill = std::move(fill)] {
      fill();
      dialog.done(static_cast<int>(grafyx::ModalResult::Ok));
    });
  };
  // A cubic with parameters, a title and both axis captions, all set through the dialogs.
  auto settings = [&] {
    choose(grafyx::PlotMode::kRectangular);
    QDialog& parameters = *program.parametersDialog();
    answer(parameters, [&] {
      Type(parameters, "Edit1", "0.25");
      Type(parameters, "Edit2", "-3");
    });
    program.settings().EditParameters();
    QDialog& entry = *program.entryDialog();
    answer(entry, [&] { Type(entry, "Edit1", "A cubic and its parameters"); });
    program.graphCommands().OnGraphTitle();
    QDialog& labels = *program.twoFieldDialog();
    answer(labels, [&] {
      Type(labels, "Edit1", "x in metres");
      Type(labels, "Edit2", "y = a x^3 + b x");
    });
    program.graphCommands().OnLabelAxes();
    program.state().funcText = "a*x^3+b*x";
    program.state().newFunction = true;
    program.drawSession().SetPace(0);
    program.drawCommand().DrawGraph();
  };
  // New axes through the Change Axes dialog, with the graph cleared to them.
  auto axes = [&](const char* xMin, const char* xMax, const char* yMin, const char* yMax) {
    QDialog& dialog = *program.axesDialog();
    answer(dialog, [&dialog, xMin, xMax, yMin, yMax] {
      Type(dialog, "Edit1", xMin);
      Type(dialog, "Edit2", xMax);
      Type(dialog, "Edit3", yMin);
      Type(dialog, "Edit4", yMax);
    });
    program.graphCommands().OnChangeAxes();
  };
  // The revision table opened from a file as the data window's Open does, and the data
  // window shown over the graph window.
  QTemporaryDir folderForData;
  auto openTable = [&] {
    // The data mode greets the student with a message; OK it as a person would.
    QTimer::singleShot(300, [] {
      if (auto* message = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        message->accept();
      }
    });
    choose(grafyx::PlotMode::kDataPoints);
    const QString path = folderForData.filePath(QStringLiteral("revision.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(RevisionFile()) < 0) return;
    file.close();
    grafyx::DataWindow& window = *program.dataWindow();
    grafyx::OpenDataFile(program.table(), path.toStdString(), program.state());
    program.dataCommands().OnDataTable();
    window.ShowTable();
  };
  // Marks against hours as symbols, under the least-squares line drawn as a function.
  auto dataPlot = [&] {
    openTable();
    program.dataWindow()->hide();
    axes("0", "10", "0", "100");
    program.dataCommands().OnPlotData();
    const auto line = grafyx::FitLine(kRevision);
    if (!line) return;
    program.state().funcText = QStringLiteral("%1*x+%2")
                                   .arg(line->slope, 0, 'f', 4)
                                   .arg(line->intercept, 0, 'f', 4)
                                   .toStdString();
    program.state().newFunction = true;
    program.drawSession().SetPace(0);
    program.state().graphColor = 0x0000FF;  // red, apart from the blue symbols
    program.drawCommand().DrawGraph();
  };
  using Scene = std::function<void()>;
  const std::map<std::string, Scene> scenes = {
      {"main-menu", [] {}},
      {"rectangular", [&] { choose(grafyx::PlotMode::kRectangular); }},
      {"polar", [&] { choose(grafyx::PlotMode::kPolar); }},
      {"parametric", [&] { choose(grafyx::PlotMode::kParametric); }},
      {"data", [&] { choose(grafyx::PlotMode::kDataPoints); }},
      {"integration", [&] { choose(grafyx::PlotMode::kIntegration); }},
      {"tan", [&] { draw(grafyx::PlotMode::kRectangular, "tan(x)"); }},
      {"rose", [&] { draw(grafyx::PlotMode::kPolar, "sin(3*t)"); }},
      {"lissajous", [&] { draw(grafyx::PlotMode::kParametric, "0", "cos(3*t)", "sin(2*t)"); }},
      {"settings", settings},
      // A step so small that the listing would grow without end: for memory readings.
      {"tiny-step",
       [&] {
         choose(grafyx::PlotMode::kRectangular);
         program.state().funcText = "x";
         program.state().stepSize = 0.0000001;
         program.drawSession().SetPace(0);
         program.drawCommand().DrawGraph();
       }},
      // Simpson's rule on sin(x), shaded: the example lesson, opened as a teacher would.
      {"simpson",
       [&] { program.lessons().OpenLessonFile(QStringLiteral("examples/simpson-sine.grafyx")); }},
      // The zero of x^3 - 2x - 5 from a start of 2, with the iterations listed.
      {"newton",
       [&] {
         choose(grafyx::PlotMode::kRectangular);
         program.state().funcText = "x^3-2*x-5";
         program.state().newFunction = true;
         program.drawSession().SetPace(0);
         program.drawCommand().DrawGraph();
         QDialog& entry = *program.entryDialog();
         answer(entry, [&] { Type(entry, "Edit1", "2"); });
         program.numeric().OnZeros();
       }},
      // The series of 1/k^2 for k = 1..12, with the partial sums approaching pi^2/6.
      {"series",
       [&] {
         choose(grafyx::PlotMode::kRectangular);
         program.numeric().OnSeries();
         QDialog& entry = *program.entryDialog();
         answer(entry, [&] { Type(entry, "Edit1", "1/k^2"); });
         program.numeric().OnKthTerm();
         program.numeric().OnSeriesBoundEdited(grafyx::SeriesBound::End, QStringLiteral("12"));
         program.numeric().OnSeriesBoundLeft(grafyx::SeriesBound::End);
         program.numeric().OnComputeSeries();
       }},
      {"statistics",
       [&] {
         openTable();
         program.dataCommands().OnDescriptive();
       }},
      // Marks (column 2) on hours (column 1), the columns the dialog offers first.
      {"regression",
       [&] {
         openTable();
         program.dataCommands().OnLinearRegression();
         program.regressionDialog()->hide();
         program.dataCommands().OnRegress();
       }},
      {"data-plot", dataPlot},
      {"axes-dialog",
       [&] {
         choose(grafyx::PlotMode::kRectangular);
         program.graphCommands().OnChangeAxes();
       }},
  };
  const auto scene = scenes.find(argv[1]);
  if (scene == scenes.end()) {
    std::fprintf(stderr, "grafyx_scenes: no scene %s\n", argv[1]);
    return 2;
  }
  const QString folder = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
  QTimer::singleShot(200, [&] {
    program.Guard(scene->second);
    if (folder.isEmpty()) return;
    program.graphWindow()->CaptureGraph();
    for (const auto& [name, format] : {std::pair{"/graph.svg", grafyx::VectorFormat::Svg},
                                       std::pair{"/graph.pdf", grafyx::VectorFormat::Pdf}}) {
      const grafyx::VectorSave saved = grafyx::SaveGraphAsVector(
          *program.graphWindow(), program.state().fullRect, grafyx::GraphPart::Full, format,
          folder + QString::fromLatin1(name));
      if (!saved.error.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(saved.error));
    }
    QApplication::quit();
  });
  return QApplication::exec();
}
