// Opens Grafyx in a known state for screenshots of the documentation:
//   grafyx_scenes main-menu | rectangular | polar | parametric | data | integration
#include <QApplication>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "app/main_window.h"
#include "app/program.h"
#include "app/screen_window.h"
#include "graph/draw_command.h"
#include "platform/interaction.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: grafyx_scenes SCENE\n");
    return 2;
  }
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(grafyx::kApplicationTitle));
  grafyx::QtInteraction ui;
  grafyx::Program program(ui);
  program.Main1->show();

  // Chooses a mode and draws functions in it at full speed.
  auto draw = [&](void (grafyx::TMain1::*choose)(), std::string f, std::string x = "0", std::string y = "0") {
    (program.Main1.get()->*choose)();
    program.state.funcText = std::move(f);
    program.state.xFuncText = std::move(x);
    program.state.yFuncText = std::move(y);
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
  };
  const auto scene = scenes.find(argv[1]);
  if (scene == scenes.end()) {
    std::fprintf(stderr, "grafyx_scenes: no scene %s\n", argv[1]);
    return 2;
  }
  QTimer::singleShot(200, [&] { program.Guard(scene->second); });
  return QApplication::exec();
}
