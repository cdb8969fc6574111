/*
 * Records the drawing calls made on a picture in a compact list and draws them again on another
 * canvas. Each public drawing method first passes the canvas state through KeepState, which
 * records pen, brush, font or copy mode only where they differ from the last recorded ones. It
 * then charges units against the fixed budget through Spend and appends a Call whose numbers may
 * index the point, text and picture pools. Going over the budget, or meeting a raster pen or copy
 * mode, calls GiveUp. GiveUp empties the list and marks it incomplete, so every later call is
 * refused until Reset. Replay walks the calls in order, setting recorded state on the target and
 * merging joined lines into polylines.
 */
#include "platform/drawing_list.h"

namespace grafyx {

namespace {

// One budget unit per 32 bytes of text, on top of the call's own unit: a 70-byte text costs 1 +
// 70/32 = 3 units.
constexpr std::size_t kTextBytesPerUnit = 32;
// One unit per 16 kept pixels, on top of the call's unit: a 40 by 40 copied part costs 1 + 1600/16
// = 101 units.
constexpr std::size_t kPixelsPerUnit = 16;

// Narrows pool sizes and indices to the 32-bit numbers a Call holds. The pools stay below the
// 2^20-unit budget, because each kept point, text and picture costs at least one unit.
std::int32_t ToInt(std::size_t n) {
  return static_cast<std::int32_t>(n);
}

}  // namespace

// shrink_to_fit hands back the memory a large drawing held. Clearing stateKept_ makes the next
// call record its state again, so a replay from the start sets pen, brush and font before using
// them. The new generation tells a stepwise copy that old call indices no longer hold.
void DrawingList::Reset() {
  calls_.clear();
  calls_.shrink_to_fit();
  points_.clear();
  points_.shrink_to_fit();
  texts_.clear();
  pictures_.clear();
  for (bool& kept : stateKept_) kept = false;
  used_ = 0;
  complete_ = true;
  ++generation_;
}

// Drops everything already kept, since a partial list would replay a different picture, and then
// marks the list incomplete. The Reset inside also advances the generation.
void DrawingList::GiveUp() {
  Reset();
  complete_ = false;
}

// Compares against the remaining budget rather than used_ + units, so a huge cost cannot overflow.
// With used_ = kBudget - 2, a cost of 2 fills the budget exactly, and a cost of 3 gives up the
// whole list.
bool DrawingList::Spend(std::size_t units) {
  if (!complete_) return false;
  if (units > kBudget - used_) {
    GiveUp();
    return false;
  }
  used_ += units;
  return true;
}

// Numbers a call does not use stay zero from the defaults.
void DrawingList::Add(Op op, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                      std::int32_t e) {
  calls_.push_back(Call{op, {a, b, c, d, e}});
}

// Returns false when the list is, or becomes, incomplete; every caller then skips its drawing.
bool DrawingList::KeepState(const Canvas& state, bool withPen, bool withBrush, bool withFont,
                            bool withCopyMode) {
  if (!complete_) return false;
  // Colours mixed with what lies under them cannot be drawn again on a page.
  if (withPen && state.pen.mode != PenMode::Copy) {
    GiveUp();
    return false;
  }
  if (withCopyMode && state.copyMode != CopyMode::SrcCopy &&
      state.copyMode != CopyMode::MergeCopy) {
    GiveUp();
    return false;
  }
  // Slots of stateKept_ are 0 pen, 1 brush, 2 font and 3 copy mode. A slot still false since Reset
  // forces a recording, even when the state equals the member's default.
  if (withPen && (!stateKept_[0] || state.pen != pen_)) {
    if (!Spend(1)) return false;
    pen_ = state.pen;
    stateKept_[0] = true;
    // The pen mode is not stored: only Copy gets past the check above, and Replay rebuilds the pen
    // with Copy.
    Add(Op::Pen, ToInt(pen_.color), pen_.width, static_cast<int>(pen_.style));
  }
  if (withBrush && (!stateKept_[1] || state.brush != brush_)) {
    if (!Spend(1)) return false;
    brush_ = state.brush;
    stateKept_[1] = true;
    Add(Op::Brush, ToInt(brush_.color), static_cast<int>(brush_.style));
  }
  if (withFont && (!stateKept_[2] || state.font != font_)) {
    if (!Spend(1)) return false;
    font_ = state.font;
    stateKept_[2] = true;
    // Bold is stored as 1 or 0 so it fits the integer numbers of a call.
    Add(Op::Font, ToInt(font_.color), font_.size, font_.orientation, font_.bold ? 1 : 0);
  }
  if (withCopyMode && (!stateKept_[3] || state.copyMode != copyMode_)) {
    if (!Spend(1)) return false;
    copyMode_ = state.copyMode;
    stateKept_[3] = true;
    Add(Op::CopyMode, static_cast<int>(copyMode_));
  }
  return true;
}

// Appends the points to the shared pool and returns where they start. The call keeps that start
// with the count, and Replay cuts the same subspan back out.
std::int32_t DrawingList::KeepPoints(std::span<const Point> points) {
  const auto start = ToInt(points_.size());
  points_.insert(points_.end(), points.begin(), points.end());
  return start;
}

// Returns the picture's pool index, which the call keeps as its fifth number.
std::int32_t DrawingList::KeepPicture(const QImage& picture) {
  pictures_.push_back(picture);
  return ToInt(pictures_.size() - 1);
}

void DrawingList::Line(const Canvas& state, Point from, Point to) {
  // State is recorded before the line is charged. If Spend then fails, GiveUp clears the recorded
  // state as well, so no half-recorded call survives.
  if (!KeepState(state, true, false, false, false) || !Spend(1)) return;
  Add(Op::Line, from.x, from.y, to.x, to.y);
}

void DrawingList::Rectangle(const Canvas& state, const Rect& r) {
  // A rectangle records the pen for its outline and the brush for its inside; FillRect below
  // records the brush alone.
  if (!KeepState(state, true, true, false, false) || !Spend(1)) return;
  Add(Op::Rectangle, r.left, r.top, r.right, r.bottom);
}

void DrawingList::FillRect(const Canvas& state, const Rect& r) {
  if (!KeepState(state, false, true, false, false) || !Spend(1)) return;
  Add(Op::FillRect, r.left, r.top, r.right, r.bottom);
}

void DrawingList::Polygon(const Canvas& state, std::span<const Point> points) {
  // One unit for the call plus one per point, so a 10 000-point polygon spends 10 001.
  if (!KeepState(state, true, true, false, false) || !Spend(1 + points.size())) return;
  Add(Op::Polygon, KeepPoints(points), ToInt(points.size()));
}

void DrawingList::Polyline(const Canvas& state, std::span<const Point> points) {
  if (!KeepState(state, true, false, false, false) || !Spend(1 + points.size())) return;
  Add(Op::Polyline, KeepPoints(points), ToInt(points.size()));
}

void DrawingList::Text(const Canvas& state, Point at, std::string_view text) {
  // Text records brush and font; a 10-byte text costs 1 unit, since 10/32 is 0.
  if (!KeepState(state, false, true, true, false) || !Spend(1 + text.size() / kTextBytesPerUnit))
    return;
  // The text is copied into the pool as a std::string, so the view need not outlive the call.
  texts_.emplace_back(text);
  Add(Op::Text, at.x, at.y, ToInt(texts_.size() - 1));
}

void DrawingList::CopyRect(const Canvas& state, const Rect& dest, const QImage& source,
                           const Rect& src) {
  // The part is cut out before the budget check, so that its own pixel count is charged; the
  // source picture is not kept.
  const QImage part = source.copy(src.left, src.top, src.Width(), src.Height());
  const auto pixels = static_cast<std::size_t>(part.width()) * part.height();
  // Brush and copy mode are recorded with the copy; a copy mode other than SrcCopy or MergeCopy
  // gives up the list.
  if (!KeepState(state, false, true, false, true) || !Spend(1 + pixels / kPixelsPerUnit)) return;
  // On replay, the kept part is drawn whole into dest, so src no longer matters.
  Add(Op::Copy, dest.left, dest.top, dest.right, dest.bottom, KeepPicture(part));
}

// No canvas state is recorded for a stretched picture, only its cost and the picture itself.
void DrawingList::StretchDraw(const Rect& dest, const QImage& picture) {
  const auto pixels = static_cast<std::size_t>(picture.width()) * picture.height();
  if (!Spend(1 + pixels / kPixelsPerUnit)) return;
  Add(Op::Stretch, dest.left, dest.top, dest.right, dest.bottom, KeepPicture(picture));
}

// The colour travels in the call itself, apart from the pen.
void DrawingList::SetPixel(Point at, Color c) {
  if (!Spend(1)) return;
  Add(Op::Pixel, at.x, at.y, ToInt(c));
}

// A run of lines each starting where the one before ended, with nothing between them,
// goes over as one polyline.
void DrawingList::ReplayLineRun(Canvas& target, std::size_t& index) const {
  // index enters at a Line call and leaves at the last line merged, so Replay's ++i steps past the
  // whole run. For example, lines (0,0)-(5,0) and (5,0)-(5,5) give the polyline (0,0),(5,0),(5,5).
  std::vector<Point> run;
  const Call& first = calls_[index];
  run.push_back({first.v[0], first.v[1]});
  run.push_back({first.v[2], first.v[3]});
  while (index + 1 < calls_.size()) {
    const Call& next = calls_[index + 1];
    // A state call, any other drawing, or a line not starting at the previous end closes the run;
    // so a pen change between lines splits it.
    if (next.op != Op::Line || next.v[0] != run.back().x || next.v[1] != run.back().y) break;
    run.push_back({next.v[2], next.v[3]});
    ++index;
  }
  // A lone line is drawn with MoveTo and LineTo rather than as a two-point polyline.
  if (run.size() == 2) {
    target.MoveTo(run[0].x, run[0].y);
    target.LineTo(run[1].x, run[1].y);
  } else {
    target.Polyline(run);
  }
}

void DrawingList::Replay(Canvas& target, std::size_t fromCall) const {
  // Every call is drawn while this one DrawingPass on the target exists, that is, until Replay
  // returns.
  DrawingPass pass(target);
  for (std::size_t i = fromCall; i < calls_.size(); ++i) {
    const Call& call = calls_[i];
    const std::int32_t* v = call.v;
    // Built from the first four numbers for every call, but used only by the calls whose numbers
    // are a rectangle.
    const Rect rect{v[0], v[1], v[2], v[3]};
    switch (call.op) {
      case Op::Pen:
        // The pen mode is always rebuilt as Copy, the only mode KeepState lets into the list.
        target.pen =
            Pen{static_cast<Color>(v[0]), v[1], static_cast<PenStyle>(v[2]), PenMode::Copy};
        break;
      case Op::Brush:
        target.brush = Brush{static_cast<Color>(v[0]), static_cast<BrushStyle>(v[1])};
        break;
      case Op::Font: target.font = Font{static_cast<Color>(v[0]), v[1], v[2], v[3] != 0}; break;
      case Op::CopyMode: target.copyMode = static_cast<CopyMode>(v[0]); break;
      case Op::Line: ReplayLineRun(target, i); break;
      case Op::Rectangle: target.Rectangle(v[0], v[1], v[2], v[3]); break;
      case Op::FillRect: target.FillRect(rect); break;
      case Op::Polygon:
        // v[0] and v[1] are the pool start and count that KeepPoints gave.
        target.Polygon(std::span<const Point>(points_).subspan(static_cast<std::size_t>(v[0]),
                                                               static_cast<std::size_t>(v[1])));
        break;
      case Op::Polyline:
        target.Polyline(std::span<const Point>(points_).subspan(static_cast<std::size_t>(v[0]),
                                                                static_cast<std::size_t>(v[1])));
        break;
      case Op::Text: target.TextOut(v[0], v[1], texts_[static_cast<std::size_t>(v[2])]); break;
      case Op::Copy: {
        const QImage& part = pictures_[static_cast<std::size_t>(v[4])];
        // The whole kept part is copied, since only the src area of the source was kept.
        target.CopyRect(rect, part, {0, 0, part.width(), part.height()});
        break;
      }
      case Op::Stretch: target.StretchDraw(rect, pictures_[static_cast<std::size_t>(v[4])]); break;
      case Op::Pixel: target.SetPixel(v[0], v[1], static_cast<Color>(v[2])); break;
    }
  }
}

}  // namespace grafyx
