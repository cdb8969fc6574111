/*
 * Draws the canvas operations with QPainter on any paint device, in two ways: on a scalable
 * device, strokes and fills are cut to the clip area by their geometry and moved onto pixel
 * centres; elsewhere Qt's pixel primitives draw them inside the painter's clip. Every operation
 * opens a Painting, which lends the pass's held painter or opens one of its own, sets the clip and
 * gives the painter state back at its end. Each operation that paints then reports its area
 * through Touched, or the whole device when it works out no box. A small cache keeps fonts,
 * metrics, text widths and shaped glyphs by size and weight, so text is measured and drawn with
 * the same QFont.
 */
#include "platform/painter_canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/clip_geometry.h"

namespace grafyx {

namespace {

Qt::PenStyle QtPenStyle(PenStyle style) {
  switch (style) {
    case PenStyle::Solid: return Qt::SolidLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::DashDotDot: return Qt::DashDotDotLine;
    case PenStyle::Clear: return Qt::NoPen;
  }
  // Any value outside the six named styles falls back to a solid line.
  return Qt::SolidLine;
}

QPainter::CompositionMode QtPenMode(PenMode mode) {
  switch (mode) {
    // Copy paints over the destination; the other three modes are raster operations on the
    // destination's bits.
    case PenMode::Copy: return QPainter::CompositionMode_SourceOver;
    case PenMode::Xor: return QPainter::RasterOp_SourceXorDestination;
    case PenMode::NotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case PenMode::Not: return QPainter::RasterOp_NotDestination;
  }
  return QPainter::CompositionMode_SourceOver;
}

QString Utf8(std::string_view text) {
  // The size is passed along, so a view that is not null-terminated converts only its own bytes.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPolygonF ToPolygonF(std::span<const Point> points, bool closed = false) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()) + 1);
  for (const Point& p : points) polygon << QPointF(p.x, p.y);
  // With closed set and at least one point, the first point is added again so that drawPolyline
  // draws the closing edge; an empty span gives an empty polygon.
  if (closed && !points.empty()) polygon << QPointF(points.front().x, points.front().y);
  return polygon;
}

QPolygon ToPolygon(std::span<const Point> points) {
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const Point& p : points) polygon << QPoint(p.x, p.y);
  return polygon;
}

bool Drawable(const QPaintDevice* device) {
  // Every drawing operation checks this first and returns before opening a painter on a device
  // with no width or height.
  return device->width() > 0 && device->height() > 0;
}

}  // namespace

// The painter of one drawing operation. Within a pass it is the held painter, its state
// saved before the operation and given back after, so that no pen, composition mode or
// rotation carries over to the next; otherwise a painter of its own.
class PainterCanvas::Painting {
 public:
  explicit Painting(PainterCanvas& canvas) {
    if (canvas.passes_ > 0) {
      // The held painter is created by the first drawing of a pass and stays open until EndPass or
      // ReleasePainter.
      if (!canvas.held_) canvas.held_ = std::make_unique<QPainter>(canvas.device_);
      painter_ = canvas.held_.get();
      // This save pairs with the restore in the destructor, and the clip set below is part of the
      // saved state, so the clip is undone as well.
      painter_->save();
    } else {
      // Outside a pass the painter lives in own_ and ends when the Painting is destroyed, so the
      // device is free after each operation.
      painter_ = &own_.emplace(canvas.device_);
    }
    if (canvas.clip_) {
      const Rect& r = *canvas.clip_;
      painter_->setClipRect(r.left, r.top, r.Width(), r.Height());
    }
  }
  ~Painting() {
    // Only a borrowed painter is restored; an own one simply ends with own_.
    if (!own_) painter_->restore();
  }
  Painting(const Painting&) = delete;
  Painting& operator=(const Painting&) = delete;

  QPainter* operator->() const { return painter_; }
  QPainter& operator*() const { return *painter_; }

 private:
  std::optional<QPainter> own_;
  QPainter* painter_;
};

PainterCanvas::PainterCanvas(QPaintDevice& device) : device_(&device) {}

PainterCanvas::~PainterCanvas() = default;

void PainterCanvas::SetDevice(QPaintDevice& device) {
  // The held painter is bound to the old device, so it ends before the pointer changes.
  ReleasePainter();
  device_ = &device;
}

void PainterCanvas::ReleasePainter() {
  held_.reset();
}

void PainterCanvas::BeginPass() {
  ++passes_;
}

void PainterCanvas::EndPass() {
  // An EndPass without a matching BeginPass leaves the count at zero; nested passes keep the
  // painter until the outermost one ends.
  if (passes_ > 0 && --passes_ == 0) ReleasePainter();
}

QFont PainterCanvas::QtFont(const Font& font) {
  // The family is fixed, and only size and weight come from font: 12 points become lround(12 * 96
  // / 72) = 16 pixels, and a size of 0 or less still gets 1 pixel.
  QFont f(QStringLiteral("DejaVu Sans"));
  // Point sizes are taken at 96 dots per inch whatever the device says, so that the
  // same drawing comes out the same on screen, in bitmaps and in tests.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 96.0 / 72.0))));
  f.setBold(font.bold);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

PainterCanvas::TextFont::Shaped& PainterCanvas::TextFont::ShapedText(std::string_view text) {
  // When the cache is full it is emptied all at once, so a returned entry stays valid only until a
  // later call finds it full again.
  constexpr std::size_t kKeptTexts = 256;
  const std::string key(text);
  // A new key gets an entry with neither width nor glyphs; Width and Glyphs fill each one on
  // demand, so measuring a text never shapes it.
  if (const auto found = shaped.find(key); found != shaped.end()) return found->second;
  if (shaped.size() == kKeptTexts) shaped.clear();
  return shaped[key];
}

int PainterCanvas::TextFont::Width(std::string_view text) {
  Shaped& entry = ShapedText(text);
  if (!entry.width) entry.width = metrics.horizontalAdvance(Utf8(text));
  return *entry.width;
}

const QList<QGlyphRun>& PainterCanvas::TextFont::Glyphs(std::string_view text) {
  Shaped& entry = ShapedText(text);
  if (!entry.glyphs) {
    // The layout uses the cached font, so its glyphs agree with the width measured by the same
    // entry's metrics.
    QTextLayout layout(Utf8(text), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // The baseline where drawText puts it, whatever a fallback font did to the line.
    line.setPosition(QPointF(0, metrics.ascent() - line.ascent()));
    entry.glyphs = layout.glyphRuns();
  }
  return *entry.glyphs;
}

// A reference returned here holds only until the next call, because the rotate, erase and
// emplace_back below move entries within the vector.
PainterCanvas::TextFont& PainterCanvas::CurrentTextFont() {
  constexpr std::size_t kKept = 4;
  const auto found = std::find_if(textFonts_.begin(), textFonts_.end(), [&](const TextFont& t) {
    // Entries match on size and weight only, the two things QtFont takes from font.
    return t.size == font.size && t.bold == font.bold;
  });
  if (found != textFonts_.end()) {
    // Rotating moves the hit to the back, which keeps the vector in order of last use.
    std::rotate(found, found + 1, textFonts_.end());
    return textFonts_.back();
  }
  // With four entries kept, the front one, which was used longest ago, makes room.
  if (textFonts_.size() == kKept) textFonts_.erase(textFonts_.begin());
  const QFont f = QtFont(font);
  return textFonts_.emplace_back(TextFont{font.size, font.bold, f, QFontMetrics(f), {}});
}

int PainterCanvas::Width() const {
  return device_->width();
}
int PainterCanvas::Height() const {
  return device_->height();
}

void PainterCanvas::ApplyPen(QPainter& p) const {
  QPen qpen(ToQColor(pen.color));
  // Width 0 is Qt's exact one-pixel line; a scalable device needs a width it can scale.
  qpen.setWidth(pen.width <= 1 ? (scalable_ ? 1 : 0) : pen.width);
  qpen.setStyle(QtPenStyle(pen.style));
  // Thin pens end flat at their end points; wider ones end and join round.
  qpen.setCapStyle(pen.width <= 1 ? Qt::FlatCap : Qt::RoundCap);
  qpen.setJoinStyle(Qt::RoundJoin);
  p.setPen(qpen);
  p.setCompositionMode(QtPenMode(pen.mode));
}

QRectF PainterCanvas::StrokeArea() const {
  const Rect& r = *clip_;
  // CentreStroke moves strokes of odd width half a unit right and down, so the clip is moved back
  // by the same half unit to stay in place in the moved coordinates. Width 1, or 0 counted as 1,
  // gives 0.5; width 2 gives 0.
  const double shift = std::max(pen.width, 1) % 2 == 1 ? 0.5 : 0.0;
  return QRectF(r.left - shift, r.top - shift, r.Width(), r.Height());
}

void PainterCanvas::StrokePolyline(QPainter& p, const QPolygonF& line) const {
  // A clear pen strokes nothing and leaves the painter as it was.
  if (pen.style == PenStyle::Clear) return;
  ApplyPen(p);
  p.setBrush(Qt::NoBrush);
  CentreStroke(p);
  if (!clip_) {
    p.drawPolyline(line);
    return;
  }
  // ClipPolyline can split one line into several runs, and each run is drawn as a polyline of its
  // own.
  for (const QPolygonF& run : ClipPolyline(line, StrokeArea())) p.drawPolyline(run);
}

void PainterCanvas::FillArea(QPainter& p, const QPolygonF& area, Color color) const {
  const QPolygonF kept =
      clip_ ? ClipPolygon(area, QRectF(clip_->left, clip_->top, clip_->Width(), clip_->Height()))
            : area;
  // Clipping leaves fewer than three vertices when the area lies outside the clip or is
  // degenerate, and then nothing is filled.
  if (kept.size() < 3) return;
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(color));
  p.drawPolygon(kept);
}

// A picture paints a one-pixel line in the pixels right of and below its points; on a
// scalable device the same pixels are covered when the stroke runs half a unit across.
void PainterCanvas::CentreStroke(QPainter& p) const {
  // Width 0 counts as 1, so thin pens shift too, while even widths stay on the grid lines.
  if (scalable_ && std::max(pen.width, 1) % 2 == 1) p.translate(0.5, 0.5);
}

void PainterCanvas::ApplyBrush(QPainter& p) const {
  if (brush.style == BrushStyle::Clear) {
    p.setBrush(Qt::NoBrush);
  } else {
    p.setBrush(ToQColor(brush.color));
  }
}

void PainterCanvas::DrawLine(Point from, Point to) {
  // A line to the pen's own position paints nothing, as on the classic canvases.
  if (!Drawable(device_) || from == to) return;
  {
    Painting p(*this);
    if (scalable_) {
      StrokePolyline(*p, QPolygonF{QPointF(from.x, from.y), QPointF(to.x, to.y)});
    } else {
      ApplyPen(*p);
      p->drawLine(from.x, from.y, to.x, to.y);
    }
  }
  // The touched box grows by the pen width plus one on every side, and by one more to the right
  // and below, since those edges are exclusive: from (10,10) to (20,5) with width 1 gives
  // (8,3,23,13).
  const int grow = pen.width + 1;
  Touched(std::min(from.x, to.x) - grow, std::min(from.y, to.y) - grow,
          std::max(from.x, to.x) + grow + 1, std::max(from.y, to.y) + grow + 1);
}

void PainterCanvas::Rectangle(int left, int top, int right, int bottom) {
  // Right and bottom are exclusive, so an empty or inverted rectangle draws nothing.
  if (!Drawable(device_) || right <= left || bottom <= top) return;
  {
    Painting p(*this);
    if (scalable_) {
      // The outline runs on the last pixel column and row inside the rectangle, while the fill
      // reaches the exclusive edges: left 0 and right 10 stroke x from 0 to 9 and fill from 0 to
      // 10.
      const Point corners[] = {
          {left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
      const Point area[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
      if (brush.style == BrushStyle::Solid) FillArea(*p, ToPolygonF(area), brush.color);
      StrokePolyline(*p, ToPolygonF(corners, true));
    } else {
      if (brush.style == BrushStyle::Solid)
        p->fillRect(left, top, right - left, bottom - top, ToQColor(brush.color));
      ApplyPen(*p);
      p->setBrush(Qt::NoBrush);
      // QPainter's drawRect outline covers one pixel more than the width and height it is given;
      // the minus one keeps it inside right and bottom.
      p->drawRect(left, top, right - left - 1, bottom - top - 1);
    }
  }
  Touched(left - pen.width, top - pen.width, right + pen.width, bottom + pen.width);
}

void PainterCanvas::FillRect(const Rect& r) {
  if (!Drawable(device_)) return;
  {
    Painting p(*this);
    if (scalable_) {
      const Point area[] = {
          {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
      // FillRect uses the brush colour whatever the brush style is.
      FillArea(*p, ToPolygonF(area), brush.color);
    } else {
      p->fillRect(r.left, r.top, r.Width(), r.Height(), ToQColor(brush.color));
    }
  }
  Touched(r.left, r.top, r.right, r.bottom);
}

void PainterCanvas::Polygon(std::span<const Point> points) {
  if (!Drawable(device_) || points.empty()) return;
  {
    Painting p(*this);
    if (scalable_) {
      // The fill covers the pixels inside; the outline runs through pixel centres.
      if (brush.style == BrushStyle::Solid) FillArea(*p, ToPolygonF(points), brush.color);
      StrokePolyline(*p, ToPolygonF(points, true));
    } else {
      ApplyPen(*p);
      ApplyBrush(*p);
      // drawPolygon closes the outline itself and fills with the brush that ApplyBrush set.
      p->drawPolygon(ToPolygon(points));
    }
  }
  // No extent is worked out for the polygon, so the whole device is reported.
  TouchedAll();
}

void PainterCanvas::Polyline(std::span<const Point> points) {
  if (!Drawable(device_) || points.empty()) return;
  {
    Painting p(*this);
    if (scalable_) {
      StrokePolyline(*p, ToPolygonF(points));
    } else {
      ApplyPen(*p);
      p->drawPolyline(ToPolygon(points));
    }
  }
  // The pen position ends at the last point, so a following LineTo goes on from there.
  if (!points.empty()) MoveTo(points.back().x, points.back().y);
  TouchedAll();
}

void PainterCanvas::TextOut(int x, int y, std::string_view text) {
  if (!Drawable(device_) || text.empty()) return;
  // The font, metrics and width all come from one cache entry, taken before painting, so the
  // background box, the glyphs and the pen move use the same measures.
  TextFont& textFont = CurrentTextFont();
  const QFont& f = textFont.font;
  const QFontMetrics& metrics = textFont.metrics;
  const int w = textFont.Width(text);
  const int h = metrics.height();
  {
    Painting p(*this);
    p->translate(x, y);
    // orientation is in tenths of a degree and Qt turns clockwise on a y-down device, hence the
    // sign: 900 becomes rotate(-90) and the text turns about (x, y) to run upward.
    if (font.orientation != 0) p->rotate(-font.orientation / 10.0);
    // The background is filled after the rotation, so it turns with the text.
    if (brush.style == BrushStyle::Solid) p->fillRect(0, 0, w, h, ToQColor(brush.color));
    p->setFont(f);
    p->setPen(ToQColor(font.color));
    if (device_->devType() == QInternal::Image) {
      // A picture takes the glyphs shaped before; a drawing file or a page keeps its texts
      // as texts, so they go through drawText.
      for (const QGlyphRun& run : textFont.Glyphs(text)) p->drawGlyphRun(QPointF(0, 0), run);
    } else {
      // Left to right, as on a picture, whatever the desktop's direction: "-5.00" keeps
      // its sign in front.
      p->setLayoutDirection(Qt::LeftToRight);
      p->drawText(0, metrics.ascent(), Utf8(text));
    }
  }
  // The pen moves by the unturned width along x, even for turned text.
  MoveTo(x + w, y);
  if (font.orientation == 0) {
    Touched(x, y, x + w, y + h);
  } else {
    TouchedAll();
  }
}

int PainterCanvas::TextWidth(std::string_view text) {
  return CurrentTextFont().Width(text);
}

int PainterCanvas::TextHeight(std::string_view /*text*/) {
  return CurrentTextFont().metrics.height();
}

void PainterCanvas::CopyRect(const Rect& dest, const QImage& source, const Rect& src) {
  if (!Drawable(device_) || source.isNull()) return;
  // Only the src part is copied, and RGB32 gives one opaque QRgb per pixel in each scanline, which
  // the MergeCopy loop relies on.
  QImage part = source.copy(src.left, src.top, src.Width(), src.Height())
                    .convertToFormat(QImage::Format_RGB32);
  QPainter::CompositionMode mode = QPainter::CompositionMode_Source;
  switch (copyMode) {
    case CopyMode::SrcCopy: break;
    case CopyMode::MergeCopy: {
      // Source AND brush colour, pixel by pixel.
      const QRgb mask = ToQColor(brush.color).rgb() | 0xFF000000u;
      for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x) line[x] &= mask;
      }
      break;
    }
    case CopyMode::SrcAnd: mode = QPainter::RasterOp_SourceAndDestination; break;
    case CopyMode::SrcPaint: mode = QPainter::RasterOp_SourceOrDestination; break;
    case CopyMode::SrcInvert: mode = QPainter::RasterOp_SourceXorDestination; break;
  }
  Rect shown = dest;
  // A false result means the destination lies wholly outside the clip, and then nothing is drawn
  // or touched.
  if (!CropToClip(shown, part)) return;
  {
    Painting p(*this);
    p->setCompositionMode(mode);
    p->drawImage(QRect(shown.left, shown.top, shown.Width(), shown.Height()), part);
  }
  // The area reported is the requested destination, even when only a cropped part was drawn.
  Touched(dest.left, dest.top, dest.right, dest.bottom);
}

// On a scalable device with a clip area, a picture keeps only the part inside it.
bool PainterCanvas::CropToClip(Rect& dest, QImage& picture) const {
  // Without a scalable device or a clip area, the painter's own clip does the work; an empty
  // destination passes through unchanged.
  if (!scalable_ || !clip_ || dest.Width() <= 0 || dest.Height() <= 0) return true;
  const Rect shown{std::max(dest.left, clip_->left), std::max(dest.top, clip_->top),
                   std::min(dest.right, clip_->right), std::min(dest.bottom, clip_->bottom)};
  if (shown.Width() <= 0 || shown.Height() <= 0) return false;
  if (shown == dest) return true;
  // The crop is mapped back to picture pixels by the picture's scale against the destination: a
  // destination 200 wide, a picture 100 wide and a clip starting 50 in give sx 0.5 and a picture
  // left of 25.
  const double sx = picture.width() / static_cast<double>(dest.Width());
  const double sy = picture.height() / static_cast<double>(dest.Height());
  const int left = static_cast<int>(std::lround((shown.left - dest.left) * sx));
  const int top = static_cast<int>(std::lround((shown.top - dest.top) * sy));
  const int right = static_cast<int>(std::lround((shown.right - dest.left) * sx));
  const int bottom = static_cast<int>(std::lround((shown.bottom - dest.top) * sy));
  // A crop that rounds to nothing still keeps one pixel in each direction.
  picture = picture.copy(left, top, std::max(1, right - left), std::max(1, bottom - top));
  dest = shown;
  return true;
}

void PainterCanvas::StretchDraw(const Rect& dest, const QImage& picture) {
  if (!Drawable(device_) || picture.isNull()) return;
  Rect shown = dest;
  // QImage shares its data implicitly, so this copy costs little, and when CropToClip replaces
  // part the caller's picture is left alone.
  QImage part = picture;
  if (!CropToClip(shown, part)) return;
  {
    Painting p(*this);
    p->drawImage(QRect(shown.left, shown.top, shown.Width(), shown.Height()), part);
  }
  Touched(dest.left, dest.top, dest.right, dest.bottom);
}

void PainterCanvas::SetPixel(int x, int y, Color c) {
  if (!Drawable(device_)) return;
  {
    Painting p(*this);
    if (scalable_) {
      // The clip test is made here for a scalable device; a pixel outside it returns before
      // Touched is called.
      if (clip_ && (x < clip_->left || x >= clip_->right || y < clip_->top || y >= clip_->bottom))
        return;
      p->fillRect(x, y, 1, 1, ToQColor(c));
    } else {
      p->setPen(ToQColor(c));
      // drawPoint draws with the pen, so the pixel colour goes into the painter's pen only and
      // leaves the canvas's pen state unchanged.
      p->drawPoint(x, y);
    }
  }
  Touched(x, y, x + 1, y + 1);
}

}  // namespace grafyx
