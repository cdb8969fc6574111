#pragma once

class QLabel;
class QString;

namespace grafyx {

// Shows a text whole in its label: the font steps down from `pixels` until the text fits
// the label's width. A text that does not fit even in small figures loses its middle,
// and its tool tip holds it whole.
void ShowFittedText(QLabel& label, const QString& text, int pixels);

}  // namespace grafyx
