// Opens Grafyx in a known state for screenshots of the documentation:
//   grafyx_scenes main-menu | rectangular | polar | parametric | data | integration
//   | tan | rose | lissajous | settings | axes-dialog
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "app/draw_command.h"
#include "app/program.h"
#include "windows/domain_dialog.h"
#include "windows/function_entry_dialog.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"
#include "windows/parameters_dialog.h"
#include "windows/qt_interaction.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: grafyx_scenes SCENE\n");
    return 2;
  }
  QApplication app(argc, argv);
  grafyx::StyleApplication();
  grafyx::QtInteraction ui;
  grafyx::Program program(ui);
  program.Main1->show();

  // Chooses a mode and draws functions in it at full speed.
  auto draw = [&](void (grafyx::TMain1::*choose)(), std::string f, std::string x = "0",
                  std::string y = "0") {
    (program.Main1.get()->*choose)();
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
      dialog.done(grafyx::mrOK);
    });
  };
  // A cubic with parameters, a title and both axis captions, all set through the dialogs.
  auto settings = [&] {
    program.Main1->Btn1Click();
    grafyx::TScreen1& screen = *program.Screen1;
    answer(*program.ParamDlg, [&] {
      program.ParamDlg->Edit[0]->setText(QStringLiteral("0.25"));
      program.ParamDlg->Edit[1]->setText(QStringLiteral("-3"));
    });
    screen.Parameters1Click();
    answer(*program.Change1Dlg, [&] {
      program.Change1Dlg->Edit1->setText(QStringLiteral("A cubic and its parameters"));
    });
    screen.GraphTitle1Click();
    answer(*program.DomainDlg, [&] {
      program.DomainDlg->Edit1->setText(QStringLiteral("x in metres"));
      program.DomainDlg->Edit2->setText(QStringLiteral("y = a x^3 + b x"));
    });
    screen.LabelAxes1Click();
    program.state.funcText = "a*x^3+b*x";
    program.state.newFunction = true;
    program.state.drawDelay = 0;
    grafyx::DrawGraph(program);
  };
  using Scene = std::function<void()>;
  const std::map<std::string, Scene> scenes = {
      {"main-menu", [] {}},
      {"rectangular", [&] { program.Main1->Btn1Click(); }},
      {"polar", [&] { program.Main1->Btn2Click(); }},
      {"parametric", [&] { program.Main1->Btn3Click(); }},
      {"data", [&] { program.Main1->Btn4Click(); }},
      {"integration", [&] { program.Main1->Btn5Click(); }},
      {"tan", [&] { draw(&grafyx::TMain1::Btn1Click, "tan(x)"); }},
      {"rose", [&] { draw(&grafyx::TMain1::Btn2Click, "sin(3*t)"); }},
      {"lissajous", [&] { draw(&grafyx::TMain1::Btn3Click, "0", "cos(3*t)", "sin(2*t)"); }},
      {"settings", settings},
      {"axes-dialog",
       [&] {
         program.Main1->Btn1Click();
         program.Screen1->ChangeAxes1Click();
       }},
  };
  const auto scene = scenes.find(argv[1]);
  if (scene == scenes.end()) {
    std::fprintf(stderr, "grafyx_scenes: no scene %s\n", argv[1]);
    return 2;
  }
  QTimer::singleShot(200, [&] { program.Guard(scene->second); });
  return QApplication::exec();
}
