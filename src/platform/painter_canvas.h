#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"

class QPaintDevice;
class QPainter;

namespace grafyx {

// The canvas over QPainter on any paint device: a QImage, or a widget inside its paint
// event. Outside a drawing pass every operation opens its own painter, so the device is
// never left locked; within one, a single painter stays open until the pass ends.
class PainterCanvas : public Canvas {
 public:
  explicit PainterCanvas(QPaintDevice& device);
  ~PainterCanvas() override;
  PainterCanvas(const PainterCanvas&) = delete;
  PainterCanvas& operator=(const PainterCanvas&) = delete;

  int Width() const override;
  int Height() const override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void FillRect(const Rect& r) override;
  void Polygon(std::span<const Point> points) override;
  void Polyline(std::span<const Point> points) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  void CopyRect(const Rect& dest, const QImage& source, const Rect& src) override;
  void StretchDraw(const Rect& dest, const QImage& picture) override;
  void SetPixel(int x, int y, Color c) override;
  void BeginPass() override;
  void EndPass() override;
  void ClipTo(const Rect& area) override { clip_ = area; }
  void Unclip() override { clip_.reset(); }

  // The QFont that font describes; shared by the extents and the drawing.
  static QFont QtFont(const Font& font);

  // For a scalable device (a drawing file, a page): one-pixel pens get a real width of
  // one unit and strokes of odd width run through pixel centres, so that the device at
  // its own size shows what a picture shows and zooming thickens every line evenly.
  void SetScalable(bool scalable) { scalable_ = scalable; }

 protected:
  void DrawLine(Point from, Point to) override;
  void SetDevice(QPaintDevice& device);
  // Ends the painter a pass holds open, before the device itself is replaced or resized;
  // the pass's next drawing opens a new one.
  void ReleasePainter();
  // Called after every drawing operation with the touched area (device pixels).
  virtual void Touched(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {}

 private:
  void ApplyPen(QPainter& p) const;
  void ApplyBrush(QPainter& p) const;
  void CentreStroke(QPainter& p) const;
  // On a scalable device: the stroke of an open polyline and the fill of an area, cut to
  // the clip area by their geometry when one is set.
  QRectF StrokeArea() const;
  void StrokePolyline(QPainter& p, const QPolygonF& line) const;
  void FillArea(QPainter& p, const QPolygonF& area, Color color) const;
  bool CropToClip(Rect& dest, QImage& picture) const;
  void TouchedAll() { Touched(0, 0, Width(), Height()); }
  // The QFont of the current font state with its metrics, kept for the last few sizes
  // and weights: building a font and its metrics costs more than drawing a symbol, and a
  // data symbol is measured at one size and drawn at another.
  struct TextFont {
    int size;
    bool bold;
    QFont font;
    QFontMetrics metrics;
    // The texts last measured or drawn with their widths and glyphs: shaping a text
    // costs more than drawing its glyphs, and the same few texts come again and again.
    struct Shaped {
      std::optional<int> width;
      std::optional<QList<QGlyphRun>> glyphs;  // laid out with the baseline at the ascent
    };
    std::unordered_map<std::string, Shaped> shaped;
    Shaped& ShapedText(std::string_view text);
    int Width(std::string_view text);
    const QList<QGlyphRun>& Glyphs(std::string_view text);
  };
  TextFont& CurrentTextFont();
  class Painting;
  QPaintDevice* device_;
  std::unique_ptr<QPainter> held_;  // open while a pass runs and something was drawn
  int passes_ = 0;
  bool scalable_ = false;
  std::optional<Rect> clip_;
  std::vector<TextFont> textFonts_;  // the most recently used last
};

}  // namespace grafyx
