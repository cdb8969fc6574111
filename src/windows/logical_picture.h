#pragma once

#include <QImage>
#include <QRect>

class QWidget;

namespace grafyx {

// What an area of a widget shows, as a picture in the widget's own (logical) pixels
// whatever the screen's device pixel ratio: saved and copied graphs keep their size on a
// high-density screen.
QImage PictureAtLogicalPixels(QWidget& widget, const QRect& area);

}  // namespace grafyx
