/*
 * Builds the non-modal rule chooser: a heading, five radio buttons, each tied to the AreaRule
 * whose character is '1' plus its index, and a default Close button that only hides the window. A
 * user's selection runs the command given to OnRuleChosen.
 */
#include "windows/area_choices_window.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "windows/companion_window.h"
#include "windows/dialog_style.h"

namespace grafyx {

namespace {

constexpr int kWidth = 260;
constexpr int kHeight = 230;
constexpr int kTop = 120;

}  // namespace

AreaChoicesWindow::AreaChoicesWindow() {
  setObjectName(QStringLiteral("AreaForm"));
  setWindowTitle(QStringLiteral("Area Choices"));
  setModal(false);
  ApplyDialogStyle(*this);
  setFixedSize(kWidth, kHeight);
  LeaveGraphPartsInSight(*this);

  heading_ = new QLabel(QStringLiteral("Select A Method"), this);
  heading_->setObjectName(QStringLiteral("Label1"));
  heading_->setGeometry(16, 8, kWidth - 32, 24);

  const char* captions[5] = {"Rectangles  Left End Points", "Rectangles  Right End Points",
                             "Rectangles  MidPoints", "Trapezoids", "Simpson's Rule"};
  for (int i = 0; i < 5; ++i) {
    auto* button = new QRadioButton(QString::fromUtf8(captions[i]), this);
    button->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    button->move(20, 38 + 28 * i);
    button->adjustSize();
    const auto rule = static_cast<AreaRule>('1' + i);
    connect(button, &QRadioButton::toggled, this, [this, rule](bool checked) {
      // toggled also fires for the button losing its check; only the newly checked one runs the
      // command, and none runs before one is registered.
      if (checked && ruleChosen_) ruleChosen_(rule);
    });
    rules_[i] = button;
  }
  // Trapezoids, the same as NumericSettings' default; no command is registered yet, so none runs.
  rules_[3]->setChecked(true);

  closeButton_ = new QPushButton(QStringLiteral("Close"), this);
  closeButton_->setObjectName(QStringLiteral("Close1"));
  closeButton_->setDefault(true);
  closeButton_->setGeometry((kWidth - 80) / 2, kHeight - 40, 80, 28);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::hide);
}

void AreaChoicesWindow::OnRuleChosen(std::function<void(AreaRule rule)> command) {
  ruleChosen_ = std::move(command);
}

void AreaChoicesWindow::ShowRule(AreaRule rule) {
  const int index = RuleChar(rule) - '1';
  if (index < 0 || index >= static_cast<int>(rules_.size())) return;
  // Only this button is blocked: the one losing its check still emits toggled(false), which the
  // handler ignores, so no command runs.
  const QSignalBlocker blocker(rules_[index]);
  rules_[index]->setChecked(true);
}

void AreaChoicesWindow::AlignRight(int screenWidth) {
  // The frame width includes the border, so the frame's right edge meets the screen's edge.
  move(screenWidth - frameGeometry().width(), kTop);
}

}  // namespace grafyx
