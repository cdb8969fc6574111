#include "windows/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <climits>

namespace grafyx {

namespace {

// A control whose name comes from a label: Qt gives it none of its own. A scroll area
// that only holds other controls is a pane, not a control.
bool TakesLabel(const QWidget& w) {
  return qobject_cast<const QLineEdit*>(&w) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&w) != nullptr ||
         qobject_cast<const QAbstractSlider*>(&w) != nullptr ||
         qobject_cast<const QComboBox*>(&w) != nullptr ||
         (qobject_cast<const QAbstractScrollArea*>(&w) != nullptr &&
          qobject_cast<const QScrollArea*>(&w) == nullptr);
}

bool IsControl(const QWidget& w) {
  return TakesLabel(w) || qobject_cast<const QAbstractButton*>(&w) != nullptr;
}

// The parts of a control (a spin box's edit, a text box's scroll bars), of a menu bar
// and the scroll bars of a scroll area are Qt's own and are named by it.
bool IsPartOfAnother(const QWidget& w, const QWidget& window) {
  if (w.objectName().startsWith(QLatin1String("qt_"))) return true;
  const bool scrollBar = qobject_cast<const QScrollBar*>(&w) != nullptr;
  for (const QWidget* p = w.parentWidget(); p != nullptr && p != &window; p = p->parentWidget()) {
    if (IsControl(*p) || qobject_cast<const QMenuBar*>(p) != nullptr ||
        (scrollBar && qobject_cast<const QAbstractScrollArea*>(p) != nullptr))
      return true;
  }
  return false;
}

QString Caption(const QString& text) {
  QString plain = text;
  plain.remove(QLatin1Char('&'));
  return plain.simplified();
}

QList<QLabel*> SiblingLabels(const QWidget& w) {
  QList<QLabel*> labels;
  if (w.parentWidget() == nullptr) return labels;
  for (QObject* o : w.parentWidget()->children()) {
    auto* label = qobject_cast<QLabel*>(o);
    if (label != nullptr && !Caption(label->text()).isEmpty()) labels << label;
  }
  return labels;
}

bool HasBuddyLabel(const QWidget& w) {
  if (w.parentWidget() == nullptr) return false;
  for (QObject* o : w.parentWidget()->children()) {
    auto* label = qobject_cast<QLabel*>(o);
    if (label != nullptr && label->buddy() == &w) return true;
  }
  return false;
}

bool SameRow(const QRect& a, const QRect& b) {
  const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
  return overlap >= std::min(a.height(), b.height()) / 2;
}

bool SameColumn(const QRect& a, const QRect& b) {
  return std::min(a.right(), b.right()) > std::max(a.left(), b.left());
}

// Another control stands between the two spans, left to right.
bool ControlBetween(const QWidget& w, int from, int to, const QRect& row) {
  for (QObject* o : w.parentWidget()->children()) {
    auto* other = qobject_cast<QWidget*>(o);
    if (other == nullptr || other == &w || !IsControl(*other)) continue;
    const QRect g = other->geometry();
    if (SameRow(g, row) && g.left() >= from && g.right() <= to) return true;
  }
  return false;
}

// The nearest label left of `w` on its row, or right of it with `toRight`.
QLabel* LabelBeside(const QWidget& w, bool toRight) {
  const QRect r = w.geometry();
  QLabel* best = nullptr;
  int bestGap = INT_MAX;
  for (QLabel* label : SiblingLabels(w)) {
    const QRect g = label->geometry();
    if (!SameRow(g, r)) continue;
    const int gap = toRight ? g.left() - r.right() : r.left() - g.right();
    if (gap < -2 || gap >= bestGap) continue;
    best = label;
    bestGap = gap;
  }
  return best;
}

// The nearest label above `w` that spans part of its width.
QLabel* LabelAbove(const QWidget& w) {
  const QRect r = w.geometry();
  QLabel* best = nullptr;
  int bestGap = INT_MAX;
  for (QLabel* label : SiblingLabels(w)) {
    const QRect g = label->geometry();
    const int gap = r.top() - g.bottom();
    if (!SameColumn(g, r) || gap < -2 || gap >= bestGap) continue;
    best = label;
    bestGap = gap;
  }
  return best;
}

// The label is the buddy, so the name follows its text; a label that would read an "&"
// as a key mark keeps its text as it is and gives it as a fixed name.
void NameAfter(QWidget& w, QLabel& label) {
  if (label.text().contains(QLatin1Char('&'))) {
    w.setAccessibleName(Caption(label.text()));
  } else {
    label.setBuddy(&w);
  }
}

void NameInput(QWidget& w) {
  QLabel* left = LabelBeside(w, false);
  if (left != nullptr && !ControlBetween(w, left->geometry().right(), w.x(), w.geometry())) {
    NameAfter(w, *left);
    return;
  }
  QLabel* above = LabelAbove(w);
  if (above != nullptr && left != nullptr) {
    w.setAccessibleName(Caption(above->text()) + QLatin1Char(' ') + Caption(left->text()));
  } else if (above != nullptr) {
    NameAfter(w, *above);
  } else if (left != nullptr) {
    NameAfter(w, *left);
  } else {
    w.setAccessibleName(Caption(w.window()->windowTitle()));
  }
}

void NameButton(QAbstractButton& button) {
  const QString caption = Caption(button.text());
  if (caption.size() > 1) return;
  QLabel* right = LabelBeside(button, true);
  QString name = caption;
  if (right != nullptr) name = (caption + QLatin1Char(' ') + Caption(right->text())).trimmed();
  if (name.isEmpty()) name = Caption(button.toolTip());
  if (name.isEmpty()) name = Caption(button.window()->windowTitle());
  button.setAccessibleName(name);
}

}  // namespace

void NameControls(QWidget& window) {
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->window() != &window || !IsControl(*w) || IsPartOfAnother(*w, window)) continue;
    if (!w->accessibleName().isEmpty() || HasBuddyLabel(*w)) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      NameButton(*button);
    } else {
      NameInput(*w);
    }
  }
}

ControlNaming::ControlNaming() {
  QApplication::instance()->installEventFilter(this);
}

ControlNaming::~ControlNaming() {
  QApplication::instance()->removeEventFilter(this);
}

bool ControlNaming::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget != nullptr && widget->isWindow()) NameControls(*widget);
  }
  return false;
}

}  // namespace grafyx
