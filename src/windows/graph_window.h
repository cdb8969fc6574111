#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "graph/axes.h"
#include "platform/recorded_image_canvas.h"
#include "windows/graph_window_parts.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QTimer;

namespace grafyx {

class ImageView;
class Interaction;
struct IntegralPanel;

// What the user can ask of the graph window, through its menu and its controls. The
// program connects each one to its handler.
enum class GraphCommand {
  ListFunctionValues,
  PreviousFunctions,
  OpenGraph,
  SaveFullGraph,
  SaveInsideRectangle,
  SaveLesson,
  OpenLesson,
  PrintGraph,
  PrinterSetUp,
  Exit,
  CopyGraph,
  PasteGraph,
  Parameters,
  Domain,
  StepSize,
  Colors,
  GraphTitle,
  ClearScreen,
  Function,
  PlotAsSequence,
  JoinPoints,
  RoundSymbol,
  DotSymbol,
  ChangeAxes,
  DrawAxes,
  LabelAxes,
  VerticalLine,
  Ray,
  PlotData,
  DataTable,
  Features,
  Subintervals,
  AreaType,
  Zeros,
  Calculator,
  Series,
  MathSite,
  Sliders,
  Help,
  Draw,        // the Draw button (and Enter)
  CancelDraw,  // the Cancel Draw button
  DrawSpeed,   // the draw-speed track bar moved
  Resized,     // the user gave the window a new size, which the graph is laid out for
};

// The graph window: the one place where graphs are drawn. It draws in three layers:
// its own surface (frame, outer ticks, tick labels, drawn whole by the paint event),
// the graph image (curves, axes, inner ticks; kept until Clear Screen) and the caption
// strip left of it (the rotated y caption). The computing is in graph/ and the
// commands are the program's; this class places, shows and wires.
class GraphWindow final : public QMainWindow {
  Q_OBJECT

 public:
  GraphWindow(const GraphWindowParts& state, Interaction& ui);
  ~GraphWindow() override;

  // Connects a menu item or control to its handler, behind the command boundary.
  void OnCommand(GraphCommand command, std::function<void()> handler);

  // The show handler: lays the window out for the current mode and draws the empty graph.
  void ShowForMode();
  // Runs each time the window is laid out for a mode, before the graph is cleared.
  void OnModeShown(std::function<void()> handler);
  // Runs at the start of every Clear Screen.
  void OnClearScreen(std::function<void()> handler);
  // The name of the current data file, shown in data mode.
  void SetDataFileCaption(const std::string& text);
  // Puts the controls back to their start: the always-hidden menu items hidden, the
  // parameter panel hidden, title and x caption empty, the draw speed at position 1.
  void ResetControls();

  // The graph surface.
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
  // A fresh caption strip, outlined in the background colour, with the y caption.
  void RedrawYCaption();
  // The window canvas: its pen, brush and font persist between drawings.
  Canvas& WindowCanvas();
  RecordedImageCanvas& GraphImage();
  // Where the graph image sits on the window surface.
  Point GraphImageOrigin() const;
  // Draws the window's own layer and its captions as a full-graph picture shows them, on
  // any canvas in surface coordinates: the frame, outer ticks and tick labels, the
  // caption strip with the y caption, the title, the x caption, the function caption and
  // the parameter captions. The graph image itself is left to the caller.
  void DrawSurfaceAndCaptions(Canvas& target);

  // Hides a menu item for drawDelay milliseconds and shows it again.
  void BlinkItem(GraphCommand command);
  // Runs a menu command as if its item were chosen (other windows share some).
  void RunCommand(GraphCommand command);

  // Captions.
  void SetFunctionCaption(const std::string& text);
  // The title and the x caption, in fontColor and fontSize.
  void ShowTitle(const std::string& text);
  void ShowXAxisCaption(const std::string& text);
  void SetParameterCaption(int index, const std::string& text);
  void ShowParameterPanel();
  // Blanks the function caption, the integration results and the title.
  void ClearResultCaptions();
  // The results panel after an integration: its heading, the two sums, what the rule
  // used and how many.
  void ShowIntegralResults(const IntegralPanel& panel);

  // While a drawing runs, Cancel Draw shows.
  void ShowDrawing(bool running);
  // A saved or printed full graph leaves out Draw, Cancel Draw, the speed panel and the
  // status bar; shown again, Cancel Draw stays hidden.
  void ShowGraphControls(bool shown);
  // The draw-speed track bar's position, 0 (slow) .. 3 (fast).
  int DrawSpeedPosition() const;
  // Moves the track bar, which runs the draw-speed command as the user's move does.
  void SetDrawSpeedPosition(int position);
  // The status area beside the graph, where the pointer readout shows: a longer text
  // wraps onto as many lines as it needs.
  void ShowStatus(const std::string& text);
  // Why the graph just drawn is empty or surprising; it stays until the pointer moves over
  // the graph, and an empty reason takes the last one away.
  void ShowDrawReason(const std::string& reason);
  // Where a companion window beside the graph goes, on the screen: 40 pixels below the
  // graph image's top, at the left edge of the Cancel Draw button.
  QPoint CompanionWindowPlace() const;
  // What a companion window must leave in sight, on the screen: the menu bar, the
  // integration results while they show, and the status area with the pointer readout.
  std::vector<QRect> PartsToKeepInSight() const;

  // The Sequence menu's check marks.
  bool PlotAsSequence() const;
  bool JoinPoints() const;
  bool RoundSymbol() const;  // " 0 Symbol"
  bool DotSymbol() const;    // ". Symbol"
  void TogglePlotAsSequence();
  void ToggleJoinPoints();
  void ChooseRoundSymbol();
  void ChooseDotSymbol();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateControls();
  void BuildMenu();
  QAction* AddItem(QMenu* menu, GraphCommand command, const char* name, const char* caption);
  QAction* AddBarItem(GraphCommand command, const char* name, const char* caption);
  QAction* Item(GraphCommand command) const;
  void ApplyModeTable();
  // The rectangle made smaller where the window has no room for the controls around it.
  Rect RoomForControls(Rect rectangle) const;
  int RightRoom(const TickLabelRoom& labels) const;
  int BottomRoom(const TickLabelRoom& labels) const;
  static int LeftmostGraph(const TickLabelRoom& labels);
  int TopmostGraph(const TickLabelRoom& labels) const;
  QSize SmallestSize(const TickLabelRoom& labels) const;
  void PlacePanels();
  void SetUpCaptionStrip(int width);
  void PaintSurface(Canvas& surface);
  void DrawLabel(Canvas& target, const QLabel& label) const;
  void DrawPanelEdges(Canvas& target, const QFrame& panel) const;
  void ShowPointerPosition(int x, int y);
  void ShowCaption(QLabel& label, const std::string& text);
  void Guard(const std::function<void()>& command);

  GraphWindowParts state_;
  Interaction& ui_;
  ImageCanvas windowCanvas_{1, 1};
  Color frameColor_ = 0;
  bool frameShown_ = false;

  QWidget* surface_ = nullptr;  // the client area
  ImageView* graphImage_ = nullptr;
  ImageView* captionStrip_ = nullptr;
  QPushButton* drawButton_ = nullptr;
  QPushButton* cancelDrawButton_ = nullptr;
  QFrame* functionPanel_ = nullptr;
  QLabel* functionCaption_ = nullptr;
  QLabel* titleCaption_ = nullptr;
  QLabel* xAxisCaption_ = nullptr;
  QFrame* resultsPanel_ = nullptr;
  std::array<QLabel*, 4> resultHeadings_{};  // results, integral, area, subintervals
  std::array<QLabel*, 3> resultValues_{};    // integral, area, subintervals
  QFrame* speedPanel_ = nullptr;
  QSlider* speedSlider_ = nullptr;
  QFrame* parameterPanel_ = nullptr;
  std::array<QLabel*, 6> parameterCaptions_{};
  QLabel* pointerReadout_ = nullptr;
  QString drawReason_;  // the reason the status area shows for the last draw
  QLabel* dataFileCaption_ = nullptr;

  QSize laidOutSize_;            // the window size the graph was last laid out for
  TickLabelRoom laidOutLabels_;  // and the room its tick labels took then
  // A new size is laid out once the user has stopped resizing.
  QTimer* relayoutTimer_ = nullptr;

  std::map<GraphCommand, QAction*> items_;
  std::vector<std::function<void()>> modeShownHandlers_;
  std::vector<std::function<void()>> clearScreenHandlers_;
  std::array<QAction*, 4> unusedItems_{};  // Graph Size, Graph, Select, Zoom: never shown
  QAction* sequenceMenu_ = nullptr;
};

}  // namespace grafyx
