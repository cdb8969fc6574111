#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace grafyx::e2e {

// The user's answers to the modal dialogs the program shows, given one by one as each
// dialog comes to the front, with the keyboard and the mouse. A modal dialog is shown
// inside the command that asks, so its answer is set out before the command starts and
// given while the dialog waits. A dialog nobody expected fails the test and is closed
// with Escape, so the run goes on.
class DialogAnswers : public QObject {
 public:
  using Answer = std::function<void(QWidget& dialog)>;

  DialogAnswers();

  // The answer to the next modal dialog; `what` names the dialog in failure messages.
  void Expect(std::string what, Answer answer);
  // The answer to a dialog that may come next, or may not: unused, it is not missed.
  void MayFollow(std::string what, Answer answer);

  // Every expected answer was given.
  bool AllGiven() const;
  std::vector<std::string> NotGiven() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    std::string what;
    Answer answer;
    bool optional = false;
  };

  void Watch();
  void Give(QWidget& dialog);

  std::deque<Entry> pending_;
  // The dialog being answered: it gets no second answer until it is hidden.
  QPointer<QWidget> answered_;
  int shown_ = 0;  // dialogs answered, for the screenshot names
};

// Answers of a save dialog of Qt's own: the name typed into its name box, then Enter;
// with a file type, that type is chosen in its type box first.
DialogAnswers::Answer SaveAs(const QString& path, const QString& type = {});
// Answers an open dialog of Qt's own: the name typed into its name box, then Enter.
DialogAnswers::Answer OpenFile(const QString& path);
// Closes the dialog with Escape, as the user who changes their mind.
DialogAnswers::Answer Dismiss();

}  // namespace grafyx::e2e
