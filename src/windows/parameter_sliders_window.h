#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace grafyx {

// The parameter sliders: for each of a, b, c and d an integer spin control whose value
// is the parameter, and a Start and an End field for its lower and upper limit; an
// "Erase" box and a Close button. The program decides what a change does.
class ParameterSlidersWindow final : public QWidget {
  Q_OBJECT

 public:
  ParameterSlidersWindow();
  ~ParameterSlidersWindow() override;

  static constexpr int kSliders = 4;  // a .. d

  // The handlers: a value changed (by the user or by a limit that excludes it), a
  // Start or End field edited by the user, the Close button.
  void OnValueChanged(const std::function<void(int slider)>& handler);
  void OnStartEdited(const std::function<void(int slider)>& handler);
  void OnEndEdited(const std::function<void(int slider)>& handler);
  // A Start or End field left with Enter or by moving the focus away.
  void OnStartLeft(const std::function<void(int slider)>& handler);
  void OnEndLeft(const std::function<void(int slider)>& handler);
  void OnClose(std::function<void()> handler);

  // Limits -5 and 5, value 0, the fields showing them, "Erase" ticked; no handler runs.
  void Reset();

  int Value(int slider) const;
  int Minimum(int slider) const;
  int Maximum(int slider) const;
  // Changing a limit so that it excludes the value moves the value inside, which runs
  // the value handler.
  void SetMinimum(int slider, int value);
  void SetMaximum(int slider, int value);

  QString StartText(int slider) const;
  QString EndText(int slider) const;
  void SetStartText(int slider, const QString& text);
  void SetEndText(int slider, const QString& text);

  // Only a full tick counts; the grayed state does not.
  bool Erase() const;
  void SetErase(bool erase);

  QSpinBox& SpinEdit(int slider) { return *spins_.at(slider); }

 private:
  std::array<QSpinBox*, kSliders> spins_{};
  std::array<QLineEdit*, kSliders> starts_{};
  std::array<QLineEdit*, kSliders> ends_{};
  std::array<QLabel*, kSliders> rowLabels_{};
  QCheckBox* erase_ = nullptr;
  QPushButton* closeButton_ = nullptr;
};

}  // namespace grafyx
