/*
 * Tries each pixel size from `pixels` down to kSmallestPixels, measuring the text with
 * QFontMetrics against the label's contentsRect width, and keeps the first size that fits. The
 * label then gets that font and either the text itself or its middle-elided form.
 */
#include "windows/fitted_label.h"

#include <QFontMetrics>
#include <QLabel>
#include <QString>

namespace grafyx {

namespace {

// Below this the figures are no longer easy to read.
constexpr int kSmallestPixels = 8;

}  // namespace

void ShowFittedText(QLabel& label, const QString& text, int pixels) {
  const int room = label.contentsRect().width();
  QFont font = label.font();
  // If `pixels` is below kSmallestPixels the loop never runs, and the label keeps its own font
  // size.
  for (int size = pixels; size >= kSmallestPixels; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).horizontalAdvance(text) <= room) break;
  }
  label.setFont(font);
  const QFontMetrics metrics(font);
  // The width is measured again because the loop also ends when no size fits. For example, with
  // pixels 16 it tries 16 down to 8 and leaves the font at 8.
  const bool whole = metrics.horizontalAdvance(text) <= room;
  label.setText(whole ? text : metrics.elidedText(text, Qt::ElideMiddle, room));
  // A text that fits clears any tool tip left by an earlier elided text.
  label.setToolTip(whole ? QString() : text);
}

}  // namespace grafyx
