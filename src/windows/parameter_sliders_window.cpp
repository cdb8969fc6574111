/*
 * Lays out four rows by fixed geometry, each with a spin control and Start and End fields, then
 * wires the caller's handlers to them by slider index 0..3. Each On... method connects one lambda
 * per row that captures a copy of the handler and the row index. Reset returns every row to -5..5
 * at value 0 without running a handler. The accessors go through at(), so an index outside 0..3
 * throws std::out_of_range.
 */
#include "windows/parameter_sliders_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <utility>

namespace grafyx {

namespace {

// These are the limits every slider gets from Reset, and the numbers the Start and End fields show
// after it.
constexpr int kLowest = -5;
constexpr int kHighest = 5;

constexpr int kWidth = 300;
constexpr int kHeight = 236;
constexpr int kRowTop = 38;
// Row i sits at kRowTop + i * kRowHeight, so row 3 (d) is at 38 + 108 = 146.
constexpr int kRowHeight = 36;
constexpr int kSpinLeft = 50;
constexpr int kStartLeft = 150;
constexpr int kEndLeft = 220;
constexpr int kFieldWidth = 60;
constexpr int kFieldHeight = 28;

// Selects the whole text when the field gets the focus, so that typing replaces it.
// The selection waits for the click that gave the focus, which would undo it.
class SelectAllOnEntry final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      auto* edit = static_cast<QLineEdit*>(watched);
      // Deferred with a zero timer so that it runs after the mouse press that gave the focus has
      // placed the cursor, which would otherwise clear the selection.
      QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    }
    // Returns false so that the focus event still reaches the field.
    return false;
  }
};

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                  int width) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(left, top, width, kFieldHeight);
  return label;
}

QLineEdit* MakeField(QWidget* parent, int number, int left, int top) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QStringLiteral("Edit%1").arg(number));
  edit->setGeometry(left, top, kFieldWidth, kFieldHeight);
  return edit;
}

}  // namespace

ParameterSlidersWindow::ParameterSlidersWindow() {
  setObjectName(QStringLiteral("SliderFm"));
  setWindowTitle(QStringLiteral("SliderFm"));
  setFixedSize(kWidth, kHeight);

  MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("Start"), kStartLeft + 8, 8, 52);
  MakeLabel(this, QStringLiteral("Label6"), QStringLiteral("End"), kEndLeft + 14, 8, 46);
  // Row i is parameter 'a' + i, and its fields are named Edit(2i+1) and Edit(2i+2), so slider 2
  // (c) gets Edit5 and Edit6.
  for (int i = 0; i < kSliders; ++i) {
    const int top = kRowTop + i * kRowHeight;
    rowLabels_[i] = MakeLabel(this, QStringLiteral("Label%1").arg(i + 1),
                              QStringLiteral("[%1]").arg(QChar('a' + i)), 14, top, 32);
    spins_[i] = new QSpinBox(this);
    spins_[i]->setObjectName(QStringLiteral("SpinEdit%1").arg(i + 1));
    spins_[i]->setGeometry(kSpinLeft, top, 90, kFieldHeight);
    spins_[i]->setSingleStep(1);
    starts_[i] = MakeField(this, 2 * i + 1, kStartLeft, top);
    ends_[i] = MakeField(this, 2 * i + 2, kEndLeft, top);
  }
  // Only the first Start field selects its text on focus; the filter is parented to that field and
  // is deleted with it.
  starts_[0]->installEventFilter(new SelectAllOnEntry(starts_[0]));

  // 38 + 4 * 36 + 12 = 194, so the 30-pixel Close button ends at 224, inside the fixed height of
  // 236.
  const int bottomRow = kRowTop + kSliders * kRowHeight + 12;
  erase_ = new QCheckBox(QStringLiteral("Erase"), this);
  erase_->setObjectName(QStringLiteral("CheckBox1"));
  // Tristate lets the box show a grayed state, which Erase() reads as not ticked.
  erase_->setTristate(true);
  erase_->setGeometry(14, bottomRow, 100, kFieldHeight);
  closeButton_ = new QPushButton(QStringLiteral("Close"), this);
  closeButton_->setObjectName(QStringLiteral("Button1"));
  closeButton_->setGeometry(kEndLeft - 10, bottomRow, 80, kFieldHeight + 2);

  Reset();
}

// Taking the window down moves the focus out of a field it holds, which is no edit of
// the user's: no handler may then reach a window half gone.
ParameterSlidersWindow::~ParameterSlidersWindow() {
  for (int i = 0; i < kSliders; ++i) {
    starts_[i]->disconnect(this);
    ends_[i]->disconnect(this);
  }
}

void ParameterSlidersWindow::OnValueChanged(const std::function<void(int slider)>& handler) {
  for (int i = 0; i < kSliders; ++i) {
    // Fires on any value change, whether from the user or from the program; only Reset suppresses
    // it.
    connect(spins_[i], &QSpinBox::valueChanged, this, [handler, i](int) { handler(i); });
  }
}

// Only what the user types counts as an edit; the program's own rewriting of a field
// runs no handler.
void ParameterSlidersWindow::OnStartEdited(const std::function<void(int slider)>& handler) {
  for (int i = 0; i < kSliders; ++i) {
    connect(starts_[i], &QLineEdit::textEdited, this, [handler, i] { handler(i); });
  }
}

void ParameterSlidersWindow::OnEndEdited(const std::function<void(int slider)>& handler) {
  for (int i = 0; i < kSliders; ++i) {
    connect(ends_[i], &QLineEdit::textEdited, this, [handler, i] { handler(i); });
  }
}

void ParameterSlidersWindow::OnStartLeft(const std::function<void(int slider)>& handler) {
  for (int i = 0; i < kSliders; ++i) {
    // editingFinished comes on Enter or when the field loses focus, not on each keystroke.
    connect(starts_[i], &QLineEdit::editingFinished, this, [handler, i] { handler(i); });
  }
}

void ParameterSlidersWindow::OnEndLeft(const std::function<void(int slider)>& handler) {
  for (int i = 0; i < kSliders; ++i) {
    connect(ends_[i], &QLineEdit::editingFinished, this, [handler, i] { handler(i); });
  }
}

void ParameterSlidersWindow::OnClose(std::function<void()> handler) {
  connect(closeButton_, &QPushButton::clicked, this, [handler = std::move(handler)] { handler(); });
}

void ParameterSlidersWindow::Reset() {
  for (int i = 0; i < kSliders; ++i) {
    // Blocks this spin's signals for one pass of the loop; the fields need no blocker, since
    // setText emits neither textEdited nor editingFinished.
    const QSignalBlocker quiet(spins_[i]);
    // The range is set before the value, so 0 falls inside -5..5 rather than being clamped to an
    // older range.
    spins_[i]->setRange(kLowest, kHighest);
    spins_[i]->setValue(0);
    starts_[i]->setText(QString::number(kLowest));
    ends_[i]->setText(QString::number(kHighest));
  }
  // SetErase(true) sets Qt::Checked, which also clears any grayed state.
  SetErase(true);
}

int ParameterSlidersWindow::Value(int slider) const {
  return spins_.at(slider)->value();
}
int ParameterSlidersWindow::Minimum(int slider) const {
  return spins_.at(slider)->minimum();
}
int ParameterSlidersWindow::Maximum(int slider) const {
  return spins_.at(slider)->maximum();
}
void ParameterSlidersWindow::SetMinimum(int slider, int value) {
  spins_.at(slider)->setMinimum(value);
}
void ParameterSlidersWindow::SetMaximum(int slider, int value) {
  spins_.at(slider)->setMaximum(value);
}

QString ParameterSlidersWindow::StartText(int slider) const {
  return starts_.at(slider)->text();
}
QString ParameterSlidersWindow::EndText(int slider) const {
  return ends_.at(slider)->text();
}
void ParameterSlidersWindow::SetStartText(int slider, const QString& text) {
  starts_.at(slider)->setText(text);
}
void ParameterSlidersWindow::SetEndText(int slider, const QString& text) {
  ends_.at(slider)->setText(text);
}

bool ParameterSlidersWindow::Erase() const {
  return erase_->checkState() == Qt::Checked;
}
void ParameterSlidersWindow::SetErase(bool erase) {
  erase_->setCheckState(erase ? Qt::Checked : Qt::Unchecked);
}

}  // namespace grafyx
