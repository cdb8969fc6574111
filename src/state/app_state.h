#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/image_canvas.h"
#include "state/plot_mode.h"

namespace grafyx {

// One previous function: its text and the colour it was drawn in.
struct FuncRec {
  std::string text = "0";
  Color color = 0xFF0000;
  friend bool operator==(const FuncRec&, const FuncRec&) = default;
};

// The five most recent functions of one kind; element 0 is entry 1, the newest.
using FuncArray = std::array<FuncRec, 5>;

// The program-wide state: one instance for the whole run, read and written by every
// window. Reals are doubles in storage; arithmetic on them runs in long double.
struct AppState {
  AppState() = default;
  AppState(const AppState&) = delete;
  AppState& operator=(const AppState&) = delete;

  // Mode and function texts.
  char plotMode = kRectangular;
  std::string funcText = "0";
  std::string xFuncText = "0";
  std::string yFuncText = "0";
  std::string termText = "0";
  bool newFunction = false;
  bool colorChanged = false;

  // World bounds, domain and step.
  double xMin = -5, xMax = 5, yMin = -5, yMax = 5;
  double domainStart = -5, domainEnd = 5;
  double tStart = 0, tEnd = 6.3;
  double stepSize = 0.1;
  bool axesChanged = false;  // the axes dialog changed a bound
  double curX = 0;
  double curT = 0;

  // Parameters a..f: element 0 is a. They carry from one mode to the next.
  std::array<double, 6> paramValue{};

  // Colours and text.
  Color graphColor = 0xFF0000;
  Color axesColor = 0xFF00FF;
  Color tickColor = 0xFF0000;
  Color fontColor = 0xFF0000;
  Color backColor = 0xFFFFFF;
  Color prevBackColor = 0xFFFFFF;
  Color axesEraseColor = 0xFFFFFF;
  std::array<Color, 6> choiceColor{0xFF0000, 0x008000, 0x800080, 0x0000FF, 0x00FF00, 0xFFFFFF};
  std::int32_t fontSize = 12;
  std::string xAxisLabel;
  std::string yAxisLabel;
  std::string graphTitle;  // at most 50 characters

  // Drawing flow.
  bool drawing = false;
  std::int32_t drawDelay = 40;
  bool evalFailed = false;
  bool sliderRedraw = false;
  bool graphDrawn = false;
  bool frameErase = false;
  bool valuesListed = false;
  bool newtonListed = false;
  bool seriesListed = false;

  // History.
  FuncArray funcHistory;
  FuncArray xHistory;
  FuncArray yHistory;
  std::int32_t historyChoice = 1;
  double verticalLineX = 0;  // x of the last vertical line

  // Numerical methods and data.
  std::int32_t subintervals = 10;
  char areaMethod = '4';
  Color areaBrushColor = 0xFFFFFF;
  Color areaPenColor = 0xFF0000;
  Color areaFillColor = 0xFF00FF;
  std::int32_t seriesFrom = 1, seriesTo = 10;
  bool seriesFailed = false;  // the last sum stopped on a term that is not an expression
  double newtonStart = 0;     // the Newton-Raphson start, and afterwards its last iterate
  std::int32_t plotXColumn = 1, plotYColumn = 2;
  std::int32_t regressYColumn = 2, regressXColumn = 1;
  std::int32_t dataSymbol = 1;
  bool dataConnect = false;
  bool statsShown = false, regressShown = false;
  double rootN = 1.0;
  std::int32_t seriesK = 0;

  // Evaluator flags: not a valid expression; no value at this point.
  bool evalError = false;
  bool evalUndefined = false;

  // Geometry of the graph rectangle, in client pixels of the graph window.
  std::int32_t graphLeft = 0, graphTop = 0, graphRight = 0, graphBottom = 0;
  std::int32_t screenWidth = 0, screenHeight = 0;
  std::int32_t labelMargin = 0;
  std::int32_t menuHeight = 0;
  Rect imageRect, clearRect, fullRect;
  ImageCanvas graphBitmap;
  ImageCanvas fullBitmap;
};

// The six standard colours and the integration colours; backColor becomes white.
void SetStandardColors(AppState& state);

}  // namespace grafyx
