/*
 * Shows status text in the pointer readout label, growing the label to fit wrapped text. It also
 * remembers the drawing's reason message so that the message can be taken down later.
 */
#include <QLabel>
#include <algorithm>

#include "windows/graph_window.h"

namespace grafyx {

namespace {

// The readout's height for its one line of coordinates.
constexpr int kOneLineHeight = 29;

}  // namespace

void GraphWindow::ShowStatus(const std::string& text) {
  pointerReadout_->setWordWrap(true);
  pointerReadout_->setText(QString::fromStdString(text));
  const int width = pointerReadout_->width();
  // The height never goes below one line, so a short text keeps the readout at its usual size.
  pointerReadout_->resize(width, std::max(kOneLineHeight, pointerReadout_->heightForWidth(width)));
}

void GraphWindow::ShowDrawReason(const std::string& reason) {
  const QString text = QString::fromStdString(reason);
  if (!text.isEmpty()) {
    ShowStatus(reason);
  } else if (!drawReason_.isEmpty() && pointerReadout_->text() == drawReason_) {
    ShowStatus({});
  }
  drawReason_ = text;
}

}  // namespace grafyx
