#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"

class QImage;

namespace grafyx {

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
// How the pen combines with what is already there.
enum class PenMode { Copy, Xor, NotXor, Not };
enum class BrushStyle { Solid, Clear };
// How CopyRect combines the source with the destination: MergeCopy is source AND brush.
enum class CopyMode { SrcCopy, MergeCopy, SrcAnd, SrcPaint, SrcInvert };

struct Pen {
  Color color = 0x000000;
  int width = 1;
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;
  friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
  Color color = 0xFFFFFF;
  BrushStyle style = BrushStyle::Solid;
  friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
  Color color = 0x000000;
  int size = 12;        // points, at 96 dots per inch
  int orientation = 0;  // tenths of a degree, counter-clockwise; 900 reads upward
  bool bold = false;
  friend bool operator==(const Font&, const Font&) = default;
};

// A drawing surface in the manner of the classic desktop canvases: public pen, brush
// and font state, a current pen position, and operations that use that state.
// Texts are UTF-8.
class Canvas {
 public:
  virtual ~Canvas() = default;

  Pen pen;
  Brush brush;
  Font font;
  CopyMode copyMode = CopyMode::SrcCopy;

  Point PenPos() const { return penPos_; }
  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  // A line from the pen position to (x, y), which becomes the pen position. As on the
  // classic canvases the end point itself is not painted.
  void LineTo(int x, int y) {
    DrawLine(penPos_, {x, y});
    penPos_ = {x, y};
  }

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // Outline in the pen, filled with the brush unless the brush is clear. The right and
  // bottom edges are excluded, as on the classic canvases.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void FillRect(const Rect& r) = 0;
  virtual void Polygon(std::span<const Point> points) = 0;
  virtual void Polyline(std::span<const Point> points) = 0;
  // Text with its cell's top-left corner at (x, y) before rotation by font.orientation;
  // on an opaque brush background unless the brush is clear.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  virtual int TextWidth(std::string_view text) = 0;
  virtual int TextHeight(std::string_view text) = 0;
  // Copies source pixels from src into dest (scaling if the sizes differ) with copyMode.
  virtual void CopyRect(const Rect& dest, const QImage& source, const Rect& src) = 0;
  virtual void StretchDraw(const Rect& dest, const QImage& picture) = 0;
  virtual void SetPixel(int x, int y, Color c) = 0;

  // A drawing pass (a whole curve, say) brackets its many small drawings with these, so
  // that a canvas which prepares its device for every drawing prepares it once. Passes
  // may nest; DrawingPass pairs the calls.
  virtual void BeginPass() {}
  virtual void EndPass() {}

  // Keeps the drawings that follow inside an area, until Unclip: a picture drawn again
  // at its place on a larger page stays within its own bounds.
  virtual void ClipTo(const Rect& /*area*/) {}
  virtual void Unclip() {}

 protected:
  virtual void DrawLine(Point from, Point to) = 0;

 private:
  Point penPos_;
};

class DrawingPass {
 public:
  explicit DrawingPass(Canvas& canvas) : canvas_(canvas) { canvas_.BeginPass(); }
  ~DrawingPass() { canvas_.EndPass(); }
  DrawingPass(const DrawingPass&) = delete;
  DrawingPass& operator=(const DrawingPass&) = delete;

 private:
  Canvas& canvas_;
};

}  // namespace grafyx
