#include "graph/tracer.h"

#include <algorithm>
#include <cmath>

#include "expr/compiled_expression.h"
#include "expr/eval_entry.h"
#include "graph/value_rows.h"
#include "graph/viewport.h"
#include "platform/canvas.h"
#include "platform/number_format.h"

namespace grafyx {

namespace {

// v := v + d, worked in extended precision and stored as a double, as every change
// of the tracer's variable is.
void Advance(double& v, long double d) {
  v = static_cast<double>(v + d);
}

// The points of a range: after k steps the variable is a + k*step, worked in extended
// precision and stored as a double, so that rounding does not pile up from step to step
// and the x listed is the x evaluated (int(x) at -4 lists -4, not -5 for -4 - 4e-15).
class RangeSteps {
 public:
  RangeSteps(double& v, double from, long double step, double to)
      : v_(v), from_(from), step_(step), to_(to) {
    v_ = from;
  }

  // Where the next step lands.
  double Next() const { return At(taken_ + 1); }

  // Moves the variable one step on; false, leaving it, when the step no longer changes it.
  bool StepOn() {
    const double next = Next();
    if (next == v_) return false;
    v_ = next;
    ++taken_;
    return true;
  }

 private:
  double At(long double k) const {
    const double v = static_cast<double>(from_ + k * step_);
    // Within a billionth of a step of zero the point is zero itself (-5 + 50*0.1 leaves
    // 2.8e-16, where ln(x) has a value); within a millionth of a step of the end, by
    // rounding alone, it is the end.
    if (std::fabs(v) <= 1e-9L * step_) return 0;
    if (std::fabs(static_cast<long double>(to_) - v) <= 1e-6L * step_) return to_;
    return v;
  }

  double& v_;
  double from_;
  long double step_;
  double to_;
  long double taken_ = 0;  // whole steps, exact up to 2^64
};

// How a trace ended: at the end of its range, stopped early (syntax error, Cancel Draw,
// a gap to the end), or on a step too small to move its variable.
enum class Ending { AtEnd, Stopped, Stalled };

// The mode's texts are compiled once per trace. The events a trace lets run may change
// a text: it is then compiled again, so every point evaluates the text in force.
void Follow(CompiledExpression& compiled, const std::string& text) {
  if (compiled.Source() != text) compiled = Compile(text);
}

// The curve of each mode, for the frame that rectangular, polar and parametric
// tracing share: how to evaluate a point, how to test for a jump, how to list it.
class Curve {
 public:
  Curve(const TraceParts& s, DrawSession& session, TraceHost& host)
      : s_(s), session_(session), host_(host) {}
  virtual ~Curve() = default;

  virtual double& Var() = 0;
  virtual double From() const = 0;
  virtual double To() const = 0;
  // Evaluates the current point, keeping whether it is undefined or fatal (Keep).
  virtual void Evaluate() = 0;
  virtual void MoveToPoint() = 0;
  // Draws to the current point, or lifts the pen when the curve jumps.
  virtual void JumpTest() = 0;
  virtual void LineToPoint() = 0;
  virtual ValueRow Row(bool first) = 0;
  // Whether a gap reaching v stops the trace: beyond the end, or at it.
  virtual bool GapEndsTrace(double v, double b) const = 0;
  virtual bool HasFinalPoint() const = 0;
  virtual bool KeepsListingOnSliderRedraw() const { return false; }
  virtual void FollowTexts() = 0;

  Ending Trace();
  // What a trace that ended on Ending::Stalled hands its caller.
  StepTooSmall Stall() const { return {s_.world.stepSize, From(), To()}; }

 protected:
  bool Undefined() const { return undefined_; }
  bool Fatal() const { return fatal_; }
  void Keep(const Evaluation& point) {
    undefined_ = point.undefined;
    fatal_ = point.error;
  }
  void ListRow(bool first) {
    if (session_.Flow().sliderRedraw) return;
    const ValueRow row = Row(first);
    if (Listable(row)) host_.AddRow(row);  // a dropped row leaves no blank line
  }

  const TraceParts& s_;
  DrawSession& session_;
  TraceHost& host_;
  bool penPlaced_ = false;

 private:
  // What the evaluation of the current point said; the probes of the jump test and the
  // listing's evaluations leave it alone.
  bool undefined_ = false;
  bool fatal_ = false;
};

Ending Curve::Trace() {
  if (!(session_.Flow().sliderRedraw && KeepsListingOnSliderRedraw())) host_.ClearRows();
  s_.results.evalFailed = false;
  const double b = To();
  double& v = Var();
  RangeSteps steps(v, From(), static_cast<long double>(s_.world.stepSize), b);

  Evaluate();
  if (Fatal()) {
    s_.results.evalFailed = true;
    return Ending::Stopped;
  }
  while (Undefined() && steps.Next() <= b) {
    if (!steps.StepOn()) return Ending::Stalled;
    Evaluate();
  }
  bool endListed = false;  // the end's point is drawn and listed once only
  if (!Undefined()) {
    MoveToPoint();
    penPlaced_ = true;
    ListRow(true);
    endListed = v == b;
  }
  if (!steps.StepOn()) return Ending::Stalled;

  while (v <= b && session_.Flow().drawing) {
    if (!session_.Continue(host_)) return Ending::Stopped;
    FollowTexts();
    Evaluate();
    if (Fatal()) {
      s_.results.evalFailed = true;
      return Ending::Stopped;
    }
    if (Undefined()) {
      while (Undefined() && steps.Next() <= b) {
        if (!steps.StepOn()) return Ending::Stalled;
        Evaluate();
      }
      if (Undefined() || GapEndsTrace(v, b)) return Ending::Stopped;
      MoveToPoint();  // the curve resumes without a line across the gap
      penPlaced_ = true;
    } else {
      JumpTest();
      penPlaced_ = true;
    }
    ListRow(false);
    endListed = v == b;
    if (!steps.StepOn()) return Ending::Stalled;
  }
  // Stopped before the end, or started after a stop: the end point would be joined to
  // the last one drawn by a straight line across the graph.
  if (!session_.Flow().drawing) return Ending::Stopped;

  if (HasFinalPoint() && !endListed) {
    v = b;
    Evaluate();
    if (!Undefined() && !Fatal()) {
      // A trace that never found a defined point has no pen position of its own to
      // join from: the end point then starts the curve instead of a stray segment.
      if (penPlaced_) {
        LineToPoint();
      } else {
        MoveToPoint();
      }
      ListRow(false);
    }
  }
  return Ending::AtEnd;
}

bool Crosses(const WorldWindow& world, double before, double after) {
  return (before < world.yMin && after > world.yMax) || (before > world.yMax && after < world.yMin);
}

class RectangularCurve final : public Curve {
 public:
  RectangularCurve(const TraceParts& s, DrawSession& session, TraceHost& host)
      : Curve(s, session, host),
        h_(static_cast<double>(0.01L * s.world.stepSize)),
        f_(Compile(s.texts.funcText)) {}

  double& Var() override { return s_.context.curX; }
  double From() const override { return s_.world.domainStart; }
  double To() const override { return s_.world.domainEnd; }
  void FollowTexts() override { Follow(f_, s_.texts.funcText); }
  void Evaluate() override {
    const Evaluation point = EvalF(s_.context.curX, f_, s_.context);
    y_ = point.value;
    Keep(point);
  }
  void MoveToPoint() override { MoveToWorld(s_.View(), s_.looks, host_, s_.context.curX, y_); }
  void LineToPoint() override {
    LineToWorld(s_.View(), s_.looks, session_, host_, s_.context.curX, y_);
  }
  bool GapEndsTrace(double v, double b) const override { return v > b; }
  bool HasFinalPoint() const override { return true; }
  bool KeepsListingOnSliderRedraw() const override { return true; }

  // Samples just before the previous point and just after this one: a curve that
  // leaves through the top or bottom between them (a pole) is not joined.
  void JumpTest() override {
    const long double step = s_.world.stepSize;
    double& x = s_.context.curX;
    const double x0 = x;
    x = static_cast<double>(x - step - h_);
    const double yPrev = EvalF(x, f_, s_.context).value;
    x = static_cast<double>((step + x) + 2.0L * h_);
    const double yNext = EvalF(x, f_, s_.context).value;
    // Given back exactly, not worked back from the probes: the point is drawn and
    // listed with its own value (int(x) at 2 - 2.2e-16 would list 1 for 2).
    x = x0;
    const bool bothBelow = yPrev < s_.world.yMin && yNext < s_.world.yMin;
    const bool bothAbove = yPrev > s_.world.yMax && yNext > s_.world.yMax;
    if (Crosses(s_.world, yPrev, yNext) || bothBelow || bothAbove) {
      MoveToWorld(s_.View(), s_.looks, host_, x, yNext);
    } else {
      LineToWorld(s_.View(), s_.looks, session_, host_, x, EvalF(x, f_, s_.context).value);
    }
  }

  // The row is listed at the point just evaluated, whose value is kept: evaluating it
  // again would give the same, at the cost of a fourth evaluation.
  ValueRow Row(bool first) override {
    return {first ? ValueRow::Form::RectangularFirst : ValueRow::Form::Rectangular, s_.context.curX,
            y_};
  }

 private:
  double h_;
  CompiledExpression f_;
  double y_ = 0;
};

// Polar and parametric curves step t over tStart..tEnd; a gap reaching the end stops them.
class CurveInT : public Curve {
 public:
  using Curve::Curve;
  double& Var() override { return s_.context.curT; }
  double From() const override { return s_.world.tStart; }
  double To() const override { return s_.world.tEnd; }
  bool GapEndsTrace(double v, double b) const override { return v >= b; }
};

class PolarCurve final : public CurveInT {
 public:
  using CurveInT::CurveInT;

  void FollowTexts() override { Follow(rText_, s_.texts.funcText); }
  void Evaluate() override {
    const Evaluation point = EvalR(s_.context.curT, rText_, s_.context);
    r_ = point.value;
    Keep(point);
  }
  void MoveToPoint() override { MoveToWorld(s_.View(), s_.looks, host_, X(r_), Y(r_)); }
  void LineToPoint() override { LineToWorld(s_.View(), s_.looks, session_, host_, X(r_), Y(r_)); }
  bool HasFinalPoint() const override { return true; }

  void JumpTest() override {
    const long double step = s_.world.stepSize;
    const double t0 = s_.context.curT;
    Advance(s_.context.curT, -step);
    const double rPrev = EvalR(s_.context.curT, rText_, s_.context).value;
    s_.context.curT = t0;  // exactly back, not worked back
    r_ = EvalR(s_.context.curT, rText_, s_.context).value;
    if (Crosses(s_.world, rPrev, r_)) {
      MoveToPoint();
    } else {
      LineToPoint();
    }
  }

  ValueRow Row(bool) override {
    return {ValueRow::Form::Polar, s_.context.curT,
            EvalR(s_.context.curT, rText_, s_.context).value};
  }

 private:
  double X(double r) const {
    return static_cast<double>(r * std::cos(static_cast<long double>(s_.context.curT)));
  }
  double Y(double r) const {
    return static_cast<double>(r * std::sin(static_cast<long double>(s_.context.curT)));
  }
  CompiledExpression rText_ = Compile(s_.texts.funcText);
  double r_ = 0;
};

class ParametricCurve final : public CurveInT {
 public:
  using CurveInT::CurveInT;

  void FollowTexts() override {
    Follow(xText_, s_.texts.xFuncText);
    Follow(yText_, s_.texts.yFuncText);
  }

  // The point is undefined, or fatal, when either evaluation says so.
  void Evaluate() override {
    const Evaluation x = EvalX(s_.context.curT, xText_, s_.context);
    const Evaluation y = EvalY(s_.context.curT, yText_, s_.context);
    x_ = x.value;
    y_ = y.value;
    Keep({.error = x.error || y.error, .undefined = x.undefined || y.undefined});
  }
  void MoveToPoint() override { MoveToWorld(s_.View(), s_.looks, host_, x_, y_); }
  void LineToPoint() override { LineToWorld(s_.View(), s_.looks, session_, host_, x_, y_); }
  bool HasFinalPoint() const override { return false; }

  void JumpTest() override {
    const long double step = s_.world.stepSize;
    const double t0 = s_.context.curT;
    Advance(s_.context.curT, -step);
    const double yPrev = EvalY(s_.context.curT, yText_, s_.context).value;
    s_.context.curT = t0;  // exactly back, not worked back
    const double y = EvalY(s_.context.curT, yText_, s_.context).value;
    const double px = EvalX(s_.context.curT, xText_, s_.context).value;
    const double py = EvalY(s_.context.curT, yText_, s_.context).value;
    if (Crosses(s_.world, yPrev, y)) {
      MoveToWorld(s_.View(), s_.looks, host_, px, py);
    } else {
      LineToWorld(s_.View(), s_.looks, session_, host_, px, py);
    }
  }

  ValueRow Row(bool) override {
    const double x = EvalX(s_.context.curT, xText_, s_.context).value;
    const double y = EvalY(s_.context.curT, yText_, s_.context).value;
    return {ValueRow::Form::Parametric, s_.context.curT, x, y};
  }

 private:
  CompiledExpression xText_ = Compile(s_.texts.xFuncText);
  CompiledExpression yText_ = Compile(s_.texts.yFuncText);
  double x_ = 0;
  double y_ = 0;
};

// One term of a sequence: a bar from n to n + 1 when joining, a symbol otherwise.
void DrawTerm(const TraceParts& s, DrawSession& session, TraceHost& host, double n, double y) {
  if (host.JoinPoints()) {
    MoveToWorld(s.View(), s.looks, host, n, y > s.world.yMax ? s.world.yMax : y);
    LineToWorld(s.View(), s.looks, session, host, n + 1, y);
  } else {
    PlotSymbol(s.View(), s.looks, session, host, n, y > s.world.yMax ? s.world.yMax + 3 : y);
  }
}

// n := n + 1; false, leaving n, where n is too large for 1 to change it.
bool StepToNextTerm(double& n) {
  const double next = static_cast<double>(n + 1.0L);
  if (next == n) return false;
  n = next;
  return true;
}

// Steps n over undefined terms while a next term lies in the domain, leaving in y the
// term at the last n; false when n can no longer be stepped.
bool SkipSequenceGap(const TraceParts& s, const CompiledExpression& f, double& n, Evaluation& y) {
  while (y.undefined && n + 1 <= s.world.domainEnd) {
    if (!StepToNextTerm(n)) return false;
    y = EvalF(n, f, s.context);
  }
  return true;
}

void ListTerm(const TraceParts& s, const CompiledExpression& f, TraceHost& host) {
  host.AddRow(
      {ValueRow::Form::Sequence, s.context.curX, EvalF(s.context.curX, f, s.context).value});
}

}  // namespace

// Each trace keeps one painter open on the graph image while it draws.
std::optional<StepTooSmall> TraceRectangular(const TraceParts& s, DrawSession& session,
                                             TraceHost& host) {
  DrawingPass pass(host.GraphCanvas());
  RectangularCurve curve(s, session, host);
  const Ending ending = curve.Trace();
  if (ending == Ending::AtEnd) host.HideValues();
  if (ending == Ending::Stalled) return curve.Stall();
  return std::nullopt;
}

std::optional<StepTooSmall> TracePolar(const TraceParts& s, DrawSession& session, TraceHost& host) {
  DrawingPass pass(host.GraphCanvas());
  PolarCurve curve(s, session, host);
  if (curve.Trace() == Ending::Stalled) return curve.Stall();
  return std::nullopt;
}

std::optional<StepTooSmall> TraceParametric(const TraceParts& s, DrawSession& session,
                                            TraceHost& host) {
  DrawingPass pass(host.GraphCanvas());
  ParametricCurve curve(s, session, host);
  if (curve.Trace() == Ending::Stalled) return curve.Stall();
  return std::nullopt;
}

std::optional<StepTooSmall> TraceSequence(const TraceParts& s, DrawSession& session,
                                          TraceHost& host) {
  DrawingPass pass(host.GraphCanvas());
  host.ClearRows();
  s.results.evalFailed = false;
  const StepTooSmall stall{1, s.world.domainStart, s.world.domainEnd};
  CompiledExpression f = Compile(s.texts.funcText);
  double& n = s.context.curX;
  n = static_cast<double>(Nearest(s.world.domainStart));
  Evaluation y = EvalF(n, f, s.context);
  if (y.error) {
    s.results.evalFailed = true;
    return std::nullopt;
  }
  if (y.undefined) {
    if (!SkipSequenceGap(s, f, n, y)) return stall;
    if (n >= s.world.domainStart + 1) Advance(n, -1);
  } else {
    DrawTerm(s, session, host, n, y.value);
    ListTerm(s, f, host);
  }
  if (!StepToNextTerm(n)) return stall;
  while (n <= s.world.domainEnd && session.Flow().drawing) {
    if (!session.Continue(host)) return std::nullopt;
    Follow(f, s.texts.funcText);
    y = EvalF(n, f, s.context);
    if (y.error) {
      s.results.evalFailed = true;
      return std::nullopt;
    }
    if (y.undefined) {
      if (!SkipSequenceGap(s, f, n, y)) return stall;
      if (y.undefined || !(n < s.world.domainEnd)) return std::nullopt;
      continue;  // the first defined term after the gap is drawn next, at this n
    }
    DrawTerm(s, session, host, n, y.value);
    ListTerm(s, f, host);
    if (!StepToNextTerm(n)) return stall;
  }
  return std::nullopt;
}

// Liang and Barsky's clipping: the part of the segment within each edge's half-plane
// narrows [t0, t1]; the segment meets the rectangle while some of it is left.
bool ReachesImage(const Canvas& image, Point from, Point to, int reach) {
  const long double x0 = from.x, y0 = from.y;
  const long double dx = static_cast<long double>(to.x) - from.x;
  const long double dy = static_cast<long double>(to.y) - from.y;
  const long double left = -reach, top = -reach;
  const long double right = image.Width() - 1 + reach, bottom = image.Height() - 1 + reach;
  long double t0 = 0, t1 = 1;
  // Keeps the part of the segment where p*t <= q.
  auto within = [&t0, &t1](long double p, long double q) {
    if (p == 0) return q >= 0;
    const long double t = q / p;
    if (p < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    return t0 <= t1;
  };
  return within(-dx, x0 - left) && within(dx, right - x0) && within(-dy, y0 - top) &&
         within(dy, bottom - y0);
}

void MoveToWorld(const Viewport& view, const Appearance& look, TraceHost& host, double x,
                 double y) {
  Canvas& image = host.GraphCanvas();
  const Point p = WorldToImage(view, x, y);
  image.pen.color = look.graphColor;
  image.MoveTo(p.x, p.y);
  image.LineTo(p.x, p.y);  // a zero-length line leaves no mark
  host.NoteMark(ReachesImage(image, p, p, 0));
}

void LineToWorld(const Viewport& view, const Appearance& look, const DrawSession& session,
                 TraceHost& host, double x, double y) {
  session.Pause(host);
  Canvas& image = host.GraphCanvas();
  const Point p = WorldToImage(view, x, y);
  host.NoteMark(ReachesImage(image, image.PenPos(), p, 1));  // the pen is two pixels wide
  image.pen.color = look.graphColor;
  image.pen.width = 2;
  image.pen.style = PenStyle::Solid;
  image.LineTo(p.x, p.y);
  image.pen.width = 1;
}

void PlotSymbol(const Viewport& view, const Appearance& look, const DrawSession& session,
                TraceHost& host, double x, double y) {
  session.Pause(host);
  Canvas& image = host.GraphCanvas();
  const Point p = WorldToImage(view, x, y);
  image.MoveTo(p.x, p.y);
  image.pen.color = look.graphColor;
  image.font.color = look.fontColor;
  auto at = [](int base, long double factor, int extent) {
    return base - static_cast<int>(Nearest(factor * extent));
  };
  int reach = 0;  // how far the symbol's text reaches from the point
  if (host.RoundSymbol()) {
    image.font.size = 12;
    const int w = image.TextWidth("o"), h = image.TextHeight("o");
    image.TextOut(at(p.x, 0.4L, w), at(p.y, 0.6L, h), "o");
    image.font.size = look.fontSize;
    reach = std::max({reach, w, h});
  }
  if (host.DotSymbol()) {
    image.font.size = 22;
    if (static_cast<long double>(view.xMax) - view.xMin < 1000) {
      const int w = image.TextWidth("."), h = image.TextHeight(".");
      image.TextOut(at(p.x, 0.4L, w), at(p.y, 0.7L, h), ".");
      reach = std::max({reach, w, h});
    } else {
      image.font.size = look.fontSize;
      const int w = image.TextWidth("."), h = image.TextHeight(".");
      image.TextOut(at(p.x, 0.3L, w), at(p.y, 0.7L, h), ".");
      reach = std::max({reach, w, h});
    }
  }
  host.NoteMark(ReachesImage(image, p, p, reach));
}

std::string StepTooSmallMessage(const StepTooSmall& stall) {
  return "The step " + ShortestText(stall.step) + " is too small for the range " +
         ShortestText(stall.from) + " to " + ShortestText(stall.to) + ".";
}

int DrawDelayForSpeed(int position) {
  switch (position) {
    case 0: return 80;
    case 1: return 40;
    case 2: return 5;
    default: return 0;
  }
}

}  // namespace grafyx
