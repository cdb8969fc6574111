// Opens Grafyx in a known state for screenshots of the documentation:
//   grafyx_scenes main-menu | rectangular | polar | parametric | data | integration
//   | tan | rose | lissajous | settings | axes-dialog | tiny-step
// With a folder after the scene, it saves the full graph there as graph.svg and
// graph.pdf and ends.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "app/draw_command.h"
#include "app/graph_commands.h"
#include "app/program.h"
#include "app/reset_defaults.h"
#include "app/settings_dialogs.h"
#include "app/vector_graph_save.h"
#include "state/plot_mode.h"
#include "windows/axes_dialog.h"
#include "windows/entry_dialog.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"
#include "windows/parameters_dialog.h"
#include "windows/qt_interaction.h"
#include "windows/two_field_dialog.h"

namespace {

// Types into the named entry of an open dialog, as a person would.
void Type(QDialog& dialog, const char* entryName, const char* text) {
  if (auto* entry = dialog.findChild<QLineEdit*>(QString::fromUtf8(entryName))) {
    entry->setText(QString::fromUtf8(text));
  }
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
  grafyx::Program program(ui);
  program.mainMenu->show();

  // Chooses a mode and draws functions in it at full speed.
  auto choose = [&](char mode) { grafyx::ChooseMode(program, mode); };
  auto draw = [&](char mode, std::string f, std::string x = "0", std::string y = "0") {
    choose(mode);
    program.state.funcText = std::move(f);
    program.state.xFuncText = std::move(x);
    program.state.yFuncText = std::move(y);
    program.state.newFunction = true;
    program.state.drawDelay = 0;
    grafyx::DrawGraph(program);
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
    choose(grafyx::kRectangular);
    QDialog& parameters = *program.parametersDialog;
    answer(parameters, [&] {
      Type(parameters, "Edit1", "0.25");
      Type(parameters, "Edit2", "-3");
    });
    grafyx::EditParameters(program);
    QDialog& entry = *program.entryDialog;
    answer(entry, [&] { Type(entry, "Edit1", "A cubic and its parameters"); });
    grafyx::OnGraphTitle(program);
    QDialog& labels = *program.twoFieldDialog;
    answer(labels, [&] {
      Type(labels, "Edit1", "x in metres");
      Type(labels, "Edit2", "y = a x^3 + b x");
    });
    grafyx::OnLabelAxes(program);
    program.state.funcText = "a*x^3+b*x";
    program.state.newFunction = true;
    program.state.drawDelay = 0;
    grafyx::DrawGraph(program);
  };
  using Scene = std::function<void()>;
  const std::map<std::string, Scene> scenes = {
      {"main-menu", [] {}},
      {"rectangular", [&] { choose(grafyx::kRectangular); }},
      {"polar", [&] { choose(grafyx::kPolar); }},
      {"parametric", [&] { choose(grafyx::kParametric); }},
      {"data", [&] { choose(grafyx::kDataPoints); }},
      {"integration", [&] { choose(grafyx::kIntegration); }},
      {"tan", [&] { draw(grafyx::kRectangular, "tan(x)"); }},
      {"rose", [&] { draw(grafyx::kPolar, "sin(3*t)"); }},
      {"lissajous", [&] { draw(grafyx::kParametric, "0", "cos(3*t)", "sin(2*t)"); }},
      {"settings", settings},
      // A step so small that the listing would grow without end: for memory readings.
      {"tiny-step",
       [&] {
         choose(grafyx::kRectangular);
         program.state.funcText = "x";
         program.state.stepSize = 0.0000001;
         program.state.drawDelay = 0;
         grafyx::DrawGraph(program);
       }},
      {"axes-dialog",
       [&] {
         choose(grafyx::kRectangular);
         grafyx::OnChangeAxes(program);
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
    program.graphWindow->CaptureGraph();
    for (const auto& [name, format] : {std::pair{"/graph.svg", grafyx::VectorFormat::Svg},
                                       std::pair{"/graph.pdf", grafyx::VectorFormat::Pdf}}) {
      const grafyx::VectorSave saved = grafyx::SaveGraphAsVector(
          program, grafyx::GraphPart::Full, format, folder + QString::fromLatin1(name));
      if (!saved.error.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(saved.error));
    }
    QApplication::quit();
  });
  return QApplication::exec();
}
