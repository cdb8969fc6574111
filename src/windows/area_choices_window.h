#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "state/area_rule.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace grafyx {

// The small window in which the integration rule is chosen: five radio buttons, one
// per rule, and Close. It stays open beside the graph window (not modal).
class AreaChoicesWindow final : public QDialog {
  Q_OBJECT

 public:
  AreaChoicesWindow();

  // Runs `command` with the rule when the user selects its button.
  void OnRuleChosen(std::function<void(AreaRule rule)> command);
  // Selects the button of `rule` without running the command.
  void ShowRule(AreaRule rule);
  // Places the window against the right edge of a screen `screenWidth` wide.
  void AlignRight(int screenWidth);

 private:
  QLabel* heading_ = nullptr;
  std::array<QRadioButton*, 5> rules_{};
  QPushButton* closeButton_ = nullptr;
  std::function<void(AreaRule)> ruleChosen_;
};

}  // namespace grafyx
