#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace grafyx {

// The drawing calls made on a picture, in order, kept compactly so that the picture can
// be drawn again on a scalable device with its lines as lines. Pen, brush, font and copy
// mode are kept only when they change. The list has a fixed budget; once a drawing goes
// past it, or mixes colours with what is under it (raster pen and copy modes, which a
// scalable device cannot reproduce), the list gives up and only says so.
class DrawingList {
 public:
  // Budget in units: one per call, one per polygon point, one per 32 bytes of text and
  // one per 16 pixels of a kept picture. A 10 001-point curve takes about 10 001.
  static constexpr std::size_t kBudget = std::size_t{1} << 20;

  // Forgets every call; the list is complete again.
  void Reset();
  // Changes at every Reset, so that a copy drawn from the calls in steps knows when the
  // list started over.
  std::uint64_t Generation() const { return generation_; }
  bool Complete() const { return complete_; }
  bool Empty() const { return calls_.empty(); }
  std::size_t CallCount() const { return calls_.size(); }
  std::size_t Used() const { return used_; }

  // Each drawing call is kept with the state of the canvas that makes it.
  void Line(const Canvas& state, Point from, Point to);
  void Rectangle(const Canvas& state, const Rect& r);
  void FillRect(const Canvas& state, const Rect& r);
  void Polygon(const Canvas& state, std::span<const Point> points);
  void Polyline(const Canvas& state, std::span<const Point> points);
  void Text(const Canvas& state, Point at, std::string_view text);
  // Only the copied part of the source is kept.
  void CopyRect(const Canvas& state, const Rect& dest, const QImage& source, const Rect& src);
  void StretchDraw(const Rect& dest, const QImage& picture);
  void SetPixel(Point at, Color c);

  // Draws the calls again, in order, on another canvas. Runs of joined lines in one pen
  // go over as one polyline, which a scalable device keeps as one path. From a later
  // call, the target must hold the pen, brush and font the calls before it left.
  void Replay(Canvas& target, std::size_t fromCall = 0) const;

 private:
  enum class Op : std::uint8_t {
    Pen,
    Brush,
    Font,
    CopyMode,
    Line,
    Rectangle,
    FillRect,
    Polygon,
    Polyline,
    Text,
    Copy,
    Stretch,
    Pixel,
  };
  // 24 bytes: the kind and up to five numbers; points, texts and pictures live in pools.
  struct Call {
    Op op;
    std::int32_t v[5];
  };

  bool Spend(std::size_t units);
  void Add(Op op, std::int32_t a = 0, std::int32_t b = 0, std::int32_t c = 0, std::int32_t d = 0,
           std::int32_t e = 0);
  // Keeps the pen, brush, font and copy mode the next call draws with, where they changed.
  bool KeepState(const Canvas& state, bool withPen, bool withBrush, bool withFont,
                 bool withCopyMode);
  void GiveUp();
  std::int32_t KeepPoints(std::span<const Point> points);
  std::int32_t KeepPicture(const QImage& picture);
  void ReplayLineRun(Canvas& target, std::size_t& index) const;

  std::vector<Call> calls_;
  std::vector<Point> points_;
  std::vector<std::string> texts_;
  std::vector<QImage> pictures_;
  Pen pen_;
  Brush brush_;
  Font font_;
  CopyMode copyMode_ = CopyMode::SrcCopy;
  bool stateKept_[4] = {false, false, false, false};
  std::size_t used_ = 0;
  std::uint64_t generation_ = 0;
  bool complete_ = true;
};

}  // namespace grafyx
