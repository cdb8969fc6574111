/*
 * Builds the drawing colours window on a sky-blue background: a group of six radio buttons whose
 * captions are written in their own colours, and six push buttons, four of them on a raised silver
 * panel. The window wires nothing itself; the program attaches handlers through OnChoice,
 * OnColorButton and OnClose and reads CheckedChoice. CustomDialogColors separately turns the fixed
 * Name=hex entries into colour values.
 */
#include "windows/drawing_colors_window.h"

#include <QFrame>
#include <QGroupBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <string_view>
#include <utility>

#include "windows/companion_window.h"

namespace grafyx {

namespace {

constexpr int kWidth = 330;
constexpr int kHeight = 290;

// A radio button's caption and the colour its caption is written in.
struct Choice {
  const char* caption;
  Color captionColor;
};

// Each caption is written in its own colour; white shows on the sky-blue window.
constexpr std::array<Choice, DrawingColorsWindow::kChoices> kChoiceCaptions{{
    {"Blue", 0xFF0000},
    {"Green", 0x008000},
    {"Purple", 0x800080},
    {"Red", 0x0000FF},
    {"Lime", 0x00FF00},
    {"White (Erase)", 0xFFFFFF},
}};

constexpr Color kSkyBlue = 0xF0CAA6;
constexpr Color kSilver = 0xC0C0C0;

// Name=BBGGRR, in the same layout as every colour of the program.
constexpr std::array<std::string_view, 20> kCustomColorEntries{
    "ColorA=000000", "ColorB=000080", "ColorC=008000", "ColorD=008080", "ColorE=800000",
    "ColorF=800080", "ColorG=808000", "ColorH=808080", "ColorI=C0C0C0", "ColorJ=0000FF",
    "ColorK=00FF00", "ColorL=00FFFF", "ColorM=FF0000", "ColorN=FF00FF", "ColorO=FFFF00",
    "ColorP=FFFFFF", "ColorQ=C0DCC0", "ColorR=F0CAA6", "ColorS=F0FBFF", "ColorT=A4A0A0"};

// Auto-fill makes the widget paint its own Window colour; without it the silver panel would show
// the window's background through it.
void Paint(QWidget& widget, Color background) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, ToQColor(background));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

// Sets both text roles, since a style may draw a button's caption with either.
void WriteIn(QWidget& widget, Color text) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, ToQColor(text));
  palette.setColor(QPalette::ButtonText, ToQColor(text));
  widget.setPalette(palette);
}

// Every button made here is 110 by 30 pixels at the given spot in its parent.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int left, int top) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromUtf8(name));
  button->setGeometry(left, top, 110, 30);
  return button;
}

}  // namespace

DrawingColorsWindow::DrawingColorsWindow() {
  setObjectName(QStringLiteral("ColorForm"));
  setWindowTitle(QStringLiteral("Deawing Colors"));
  LeaveGraphPartsInSight(*this);
  setFixedSize(kWidth, kHeight);
  Paint(*this, kSkyBlue);

  choiceGroup_ = new QGroupBox(QStringLiteral("Graph Color"), this);
  choiceGroup_->setObjectName(QStringLiteral("RadioGroup1"));
  choiceGroup_->setGeometry(14, 12, 150, 206);
  // Rows are 29 pixels apart from y 26, so the sixth (i = 5) spans 171..197, inside the group's
  // 206-pixel height; object names run RadioButton1..RadioButton6.
  for (int i = 0; i < kChoices; ++i) {
    choices_[i] = new QRadioButton(QString::fromUtf8(kChoiceCaptions[i].caption), choiceGroup_);
    choices_[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    choices_[i]->setGeometry(12, 26 + i * 29, 130, 26);
    WriteIn(*choices_[i], kChoiceCaptions[i].captionColor);
  }
  // Starts on the first colour so that CheckedChoice returns 0 rather than -1 before any click.
  choices_[0]->setChecked(true);
  othersButton_ = MakeButton(this, "Others", "Others", 34, 234);

  buttonPanel_ = new QFrame(this);
  buttonPanel_->setObjectName(QStringLiteral("Panel1"));
  buttonPanel_->setFrameShape(QFrame::Panel);
  buttonPanel_->setFrameShadow(QFrame::Raised);
  buttonPanel_->setGeometry(180, 18, 136, 172);
  Paint(*buttonPanel_, kSilver);
  axesButton_ = MakeButton(buttonPanel_, "AxesBtn", "Axes Color", 13, 10);
  tickButton_ = MakeButton(buttonPanel_, "TickBtn", "TickMarks", 13, 50);
  fontButton_ = MakeButton(buttonPanel_, "FontBtn", "FontColor", 13, 90);
  backButton_ = MakeButton(buttonPanel_, "BackBtn", "BackGround", 13, 130);
  closeButton_ = MakeButton(this, "CloseBtn", "Close", 193, 234);
}

// Each call adds one more connection per button, so a second call makes every click run both
// handlers; each lambda holds its own copy of the handler and the button's index.
void DrawingColorsWindow::OnChoice(const std::function<void(int choice)>& handler) {
  for (int i = 0; i < kChoices; ++i) {
    connect(choices_[i], &QRadioButton::clicked, this, [handler, i] { handler(i); });
  }
}

void DrawingColorsWindow::OnColorButton(ColorButton button, std::function<void()> handler) {
  QPushButton* target = nullptr;
  switch (button) {
    case ColorButton::Others: target = othersButton_; break;
    case ColorButton::Axes: target = axesButton_; break;
    case ColorButton::TickMarks: target = tickButton_; break;
    case ColorButton::Font: target = fontButton_; break;
    case ColorButton::Background: target = backButton_; break;
  }
  connect(target, &QPushButton::clicked, this, [handler = std::move(handler)] { handler(); });
}

void DrawingColorsWindow::OnClose(std::function<void()> handler) {
  connect(closeButton_, &QPushButton::clicked, this, [handler = std::move(handler)] { handler(); });
}

// Returns the index of the first checked button, or -1 when none is checked.
int DrawingColorsWindow::CheckedChoice() const {
  for (int i = 0; i < kChoices; ++i) {
    if (choices_[i]->isChecked()) return i;
  }
  return -1;
}

std::vector<Color> CustomDialogColors() {
  std::vector<Color> colors;
  colors.reserve(kCustomColorEntries.size());
  for (std::string_view entry : kCustomColorEntries) {
    // The digits after the '=' are read in base 16, so "ColorB=000080" yields 0x000080; the value
    // keeps the BBGGRR layout and is not reordered.
    const std::string_view hex = entry.substr(entry.find('=') + 1);
    colors.push_back(static_cast<Color>(std::stoul(std::string(hex), nullptr, 16)));
  }
  return colors;
}

}  // namespace grafyx
