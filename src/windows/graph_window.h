#pragma once

#include <QMainWindow>
#include <functional>

#include "platform/image_canvas.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;

namespace grafyx {

class ImageView;
class Program;

// The graph window: the one place where graphs are drawn. It draws in three layers:
// its own surface (frame, outer ticks, tick labels, drawn whole by the paint event),
// the graph image Image1 (curves, axes, inner ticks; kept until Clear Screen) and the
// caption strip Image2. The computing is in graph/; this class places and wires.
class TScreen1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TScreen1(Program& program);
  ~TScreen1() override;

  // Handlers of the window.
  void FormCreate();
  void FormShow();
  void Screen1Paint(grafyx::Canvas& surface);
  void Exit1Click();
  void ClearScreen1Click();
  void DrawAxes1Click();
  void Domain1Click();
  void ChangeAxes1Click();
  void Stepsize1Click();
  void GraphTitle1Click();
  void LabelAxes1Click();
  void Parameters1Click();
  void Plotsequence1Click();
  void Joinpoints1Click();
  void N0Symbol1Click();
  void Symbol1Click();
  void Draw2BtnClick();
  void DrawBtnClick();
  void TrackBar1Change();
  void Function1Click();
  void Vert1Click();
  void Ray1Click();
  void PreviousFunctions1Click();
  void ListFunctionvalues1Click();
  void Image1MouseMove(int X, int Y);

  // Graph surface routines used by the other windows.
  void LayoutGraph();
  void PlaceGraphImage();
  void ClearScreen();
  void CaptureGraph();
  void DrawFrame();
  void DrawAxes();
  void DrawImageTicks();
  // Asks the window surface to repaint its outer ticks and labels.
  void DrawTickLabels();
  void DrawYCaption(const std::string& caption, Color color);
  // Hides a menu item for drawDelay milliseconds and shows it again.
  void BlinkItem(QAction* item);

  // The window canvas: its pen, brush and font persist between drawings.
  grafyx::Canvas& WindowCanvas();
  grafyx::ImageCanvas& GraphImage();
  QAction* Item(const char* name) const;

  // Controls, by their names.
  ImageView* Image1 = nullptr;
  ImageView* Image2 = nullptr;
  QPushButton* Draw2Btn = nullptr;
  QPushButton* DrawBtn = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Panel2 = nullptr;
  QLabel* Panel9 = nullptr;
  QFrame* Panel3 = nullptr;
  QFrame* Panel4 = nullptr;
  QFrame* Panel5 = nullptr;
  QFrame* Panel6 = nullptr;
  QFrame* Panel7 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label18 = nullptr;
  QLabel* Label19 = nullptr;
  QFrame* Panel8 = nullptr;
  QSlider* TrackBar1 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QFrame* Panel10 = nullptr;
  QLabel* ParamLabel[6] = {};  // Label12 .. Label17
  QLabel* StatusBar1 = nullptr;
  QLabel* Label2 = nullptr;
  QWidget* Surface = nullptr;  // the client area

  // Menu items.
  QAction* ListFunctionvalues1 = nullptr;
  QAction* PreviousFunctions1 = nullptr;
  QAction* OpenGraph1 = nullptr;
  QAction* SaveGraph1 = nullptr;
  QAction* IncludeAxisLabels1 = nullptr;
  QAction* SaveInsideRectangle = nullptr;
  QAction* PrintGraph1 = nullptr;
  QAction* PrinterSetUp1 = nullptr;
  QAction* Exit1 = nullptr;
  QAction* CopyGraph1 = nullptr;
  QAction* PasteGraph1 = nullptr;
  QAction* Parameters1 = nullptr;
  QAction* Domain1 = nullptr;
  QAction* Stepsize1 = nullptr;
  QAction* Colors1 = nullptr;
  QAction* GraphTitle = nullptr;
  QAction* Graphsize1 = nullptr;
  QAction* Graph1 = nullptr;
  QAction* Select1 = nullptr;
  QAction* Zoom1 = nullptr;
  QAction* ClearScreen1 = nullptr;
  QAction* Function1 = nullptr;
  QAction* Draw1 = nullptr;
  QAction* Sequence1 = nullptr;
  QAction* Plotsequence1 = nullptr;
  QAction* Joinpoints1 = nullptr;
  QAction* N0Symbol1 = nullptr;
  QAction* Symbol1 = nullptr;
  QAction* ChangeAxes1 = nullptr;
  QAction* DrawAxes1 = nullptr;
  QAction* LabelAxes1 = nullptr;
  QAction* Vert1 = nullptr;
  QAction* Ray1 = nullptr;
  QAction* PlotData1 = nullptr;
  QAction* DataTable1 = nullptr;
  QAction* Features1 = nullptr;
  QAction* Subintervals1 = nullptr;
  QAction* AreaType1 = nullptr;
  QAction* Zeros1 = nullptr;
  QAction* Calc1 = nullptr;
  QAction* Series1 = nullptr;
  QAction* MathSite1 = nullptr;
  QAction* Sliders1 = nullptr;
  QAction* GrafyxHelp1 = nullptr;

  // Connects a menu item to a command, behind the arithmetic-error boundary.
  void OnTriggered(QAction* item, std::function<void()> command);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void BuildMenu();
  void ApplyModeTable();
  void PlacePanels();
  void SetUpCaptionStrip(int width);

  Program& program_;
  ImageCanvas windowCanvas_{1, 1};
  Color frameColor_ = 0;
  bool frameShown_ = false;
};

}  // namespace grafyx
