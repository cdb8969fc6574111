/*
 * Exercises the graph window's commands that save and open pictures. Each test draws a curve with
 * the GraphOutputTest fixture, queues the name the file dialog will return with ui.AnswerFile, and
 * then triggers a menu item. Results are checked in the files written to the temporary folder, in
 * the graph image, and in ui's log of messages and errors. Saving inside the rectangle writes the
 * graph image alone, saving the full graph writes the larger picture held in state().fullBitmap,
 * and opening reads a picture back into the graph image. A name a command does not accept gets a
 * refusal message and nothing is written.
 */
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPainter>

#include "app/graph_output_fixture.h"
#include "output/image_format.h"
#include "output/image_limits.h"

namespace grafyx {
namespace {

class ImageCommands : public GraphOutputTest {
 protected:
  // The queued path is what the next file dialog returns; an empty path acts as a cancelled
  // dialog.
  void SaveInside(const QString& path) {
    ui.AnswerFile(path);
    Item("SaveInsideRectangle").trigger();
  }
  void SaveFull(const QString& path) {
    ui.AnswerFile(path);
    Item("IncludeAxisLabels1").trigger();
  }
  void Open(const QString& path) {
    ui.AnswerFile(path);
    Item("OpenGraph1").trigger();
  }
  // A full save hides some controls while the picture is taken. Afterwards Draw2Btn, Panel8 and
  // StatusBar1 must be shown again, and DrawBtn must stay hidden.
  void ExpectControlsBack() {
    EXPECT_TRUE(Child<QPushButton>("Draw2Btn").isVisible());
    EXPECT_TRUE(Child<QFrame>("Panel8").isVisible());
    EXPECT_TRUE(Child<QLabel>("StatusBar1").isVisible());
    EXPECT_FALSE(Child<QPushButton>("DrawBtn").isVisible());
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const std::string& entry : ui.log) {
      // rfind with start 0 tests for the "error " prefix, and substr(6) drops that prefix, leaving
      // the text of the error.
      if (entry.rfind("error ", 0) == 0) errors.push_back(entry.substr(6));
    }
    return errors;
  }
};

TEST_F(ImageCommands, InsideRectangleSavedAsBmpOrPngOpensBackToTheSamePixels) {
  DrawCurve();
  const QImage drawn = GraphPicture();
  // Saving inside the rectangle accepts both cases of .bmp and .png.
  for (const char* name : {"inside.bmp", "inside.PNG", "inside.png", "inside.BMP"}) {
    SCOPED_TRACE(name);
    SaveInside(Path(name));
    ASSERT_TRUE(QFile::exists(Path(name)));
    // Clearing first, and checking that the picture changed, makes sure the reopened pixels come
    // from the file and not from what was left on the screen.
    Item("ClearScreen1").trigger();
    ASSERT_NE(LargestChannelDifference(GraphPicture(), drawn), 0) << "the curve was cleared";
    Open(Path(name));
    const QImage opened = GraphPicture();
    ASSERT_EQ(opened.size(), drawn.size());
    EXPECT_EQ(LargestChannelDifference(opened, drawn), 0);
  }
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ImageCommands, InsideRectangleSavedAsJpegOpensBackCloseToTheSamePixels) {
  DrawCurve();
  const QImage drawn = GraphPicture();
  SaveInside(Path("inside.JPEG"));
  QFile file(Path("inside.JPEG"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // A JPEG file starts with the bytes FF D8.
  EXPECT_TRUE(file.read(2) == QByteArray("\xFF\xD8", 2)) << "a JPEG file";
  Item("ClearScreen1").trigger();
  Open(Path("inside.JPEG"));
  // JPEG loses detail, so each colour channel may differ by up to 40.
  EXPECT_LE(LargestChannelDifference(GraphPicture(), drawn), 40);
}

TEST_F(ImageCommands, FullGraphWithoutExtensionIsABitmapOfTheWindowWithBmpAppended) {
  DrawCurve();
  // A bare name gets ".bmp" added, so no file is written under the bare name itself.
  SaveFull(Path("full"));
  EXPECT_FALSE(QFile::exists(Path("full")));
  QImageReader reader(Path("full.bmp"));
  EXPECT_EQ(reader.format(), "bmp");
  // The full picture is wider than the graph image by labelMargin on each side.
  EXPECT_EQ(reader.size(), state().fullBitmap.Image().size());
  EXPECT_EQ(state().fullBitmap.Image().width(),
            screen().GraphImage().Width() + 2 * state().labelMargin);
  ExpectControlsBack();
}

// The ".bmp" added to a bare name makes a file the user did not name: replacing one asks
// first, in the file dialog's own words.
TEST_F(ImageCommands, FullGraphAsksBeforeReplacingTheBitmapItsBareNameBecomes) {
  DrawCurve();
  const QByteArray kept("not a picture");
  // Answering No keeps the old bytes; answering Yes replaces them with a readable bitmap.
  for (const ModalResult answer : {ModalResult::No, ModalResult::Yes}) {
    SCOPED_TRACE(static_cast<int>(answer));
    {
      QFile existing(Path("x.bmp"));
      ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
      existing.write(kept);
    }
    // The log is cleared on each round, so only this save's dialog and question are compared.
    ui.log.clear();
    ui.AnswerQuestion(answer);
    SaveFull(Path("x"));
    EXPECT_EQ(ui.log, (std::vector<std::string>{
                          "save Save Graph as",
                          "question x.bmp already exists.\nDo you want to replace it?"}));
    QFile saved(Path("x.bmp"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll() == kept, answer == ModalResult::No);
    EXPECT_EQ(QImageReader(Path("x.bmp")).canRead(), answer == ModalResult::Yes);
  }
  // A bare name whose bitmap does not exist yet is saved without a question.
  ui.log.clear();
  SaveFull(Path("y"));
  EXPECT_EQ(ui.log, std::vector<std::string>{"save Save Graph as"});
  EXPECT_TRUE(QFile::exists(Path("y.bmp")));
  ExpectControlsBack();
}

TEST_F(ImageCommands, TheFullGraphLeavesOutDrawTheSpeedPanelAndTheStatusBar) {
  DrawCurve();
  SaveFull(Path("full.png"));
  const QImage saved(Path("full.png"));
  ASSERT_FALSE(saved.isNull());
  // Where the Draw button stands on the window, the saved picture is background.
  const QRect button = Child<QPushButton>("Draw2Btn").geometry();
  // Window coordinates are used as picture coordinates here, so the button's centre in the picture
  // must be white.
  EXPECT_EQ(saved.pixel(button.center()), qRgb(255, 255, 255));
  ExpectControlsBack();
}

TEST_F(ImageCommands, NamesOutsideEachCommandsListAreRefusedAndNothingIsWritten) {
  DrawCurve();
  // Saving the full graph refuses upper-case .PNG and .BMP, which saving inside accepts; saving
  // inside refuses a bare name and .gif. That makes four refusals with the same message.
  SaveFull(Path("full.PNG"));
  SaveFull(Path("full.BMP"));
  SaveInside(Path("inside"));
  SaveInside(Path("inside.gif"));
  EXPECT_EQ(ui.Messages(), std::vector<std::string>(4, kSaveRefused.toStdString()));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  ExpectControlsBack();
}

TEST_F(ImageCommands, ACancelledSaveWritesNothingAndBringsTheControlsBack) {
  DrawCurve();
  // Both commands are cancelled through an empty path.
  SaveFull(QString());
  SaveInside(QString());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  ExpectControlsBack();
}

TEST_F(ImageCommands, ASmallPictureIsStretchedUnevenlyOverTheWholeGraphImage) {
  // The picture is 100x100, red on its left half and blue on its right half.
  QImage picture(100, 100, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QPainter(&picture).fillRect(50, 0, 50, 100, Qt::blue);
  ASSERT_TRUE(picture.save(Path("halves.png")));
  Open(Path("halves.png"));
  const QImage graph = GraphPicture();
  const int w = graph.width();
  const int h = graph.height();
  // The graph image is not square, so stretching the picture to fill it scales x and y by
  // different amounts.
  ASSERT_NE(w, h);
  // The sample points lie two pixels to each side of the middle column, and at the corners and
  // quarters, so the split must land at half the width.
  for (QPoint p : {QPoint(0, 0), QPoint(w / 2 - 2, h - 1), QPoint(w / 4, h / 2)}) {
    EXPECT_EQ(graph.pixel(p), qRgb(255, 0, 0)) << p.x() << "," << p.y();
  }
  for (QPoint p : {QPoint(w - 1, 0), QPoint(w / 2 + 2, h - 1), QPoint(3 * w / 4, h / 2)}) {
    EXPECT_EQ(graph.pixel(p), qRgb(0, 0, 255)) << p.x() << "," << p.y();
  }
  // The snapshot in graphBitmap changes along with the shown image.
  EXPECT_EQ(state().graphBitmap.Image().pixel(w / 4, h / 2), qRgb(255, 0, 0))
      << "the snapshot holds the picture";
}

TEST_F(ImageCommands, OpeningRefusesOtherExtensionsAndMissingFiles) {
  DrawCurve();
  const QImage drawn = GraphPicture();
  QFile other(Path("graph.gif"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.close();
  Open(Path("graph.gif"));
  Open(Path("missing.png"));
  Open(dir.path());
  // The .gif file exists and is refused by its extension. The missing file and the folder each
  // give the file-does-not-exist error instead, so there is one message and two errors.
  EXPECT_EQ(ui.Messages(), std::vector<std::string>{kOpenRefused.toStdString()});
  EXPECT_EQ(Errors(), std::vector<std::string>(2, kFileDoesNotExist.toStdString()));
  EXPECT_EQ(LargestChannelDifference(GraphPicture(), drawn), 0);
}

TEST_F(ImageCommands, DamagedCutShortAndHugePicturesGiveAnErrorAndLeaveTheGraph) {
  DrawCurve();
  SaveInside(Path("good.png"));
  SaveInside(Path("good.jpg"));
  SaveInside(Path("good.bmp"));
  const QImage drawn = GraphPicture();
  auto write = [this](const char* name, const QByteArray& bytes) {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    file.write(bytes);
  };
  auto read = [this](const char* name) {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  };
  write("garbage.png", "this is not a picture");
  write("garbage.jpg", "this is not a picture either");
  write("garbage.bmp", "BM and then nothing");
  // Each cut-short file keeps the first half of the good file's bytes.
  write("short.png", read("good.png").left(read("good.png").size() / 2));
  write("short.jpg", read("good.jpg").left(read("good.jpg").size() / 2));
  write("short.bmp", read("good.bmp").left(read("good.bmp").size() / 2));
  // A bitmap header claiming 30000 x 30000 pixels.
  QByteArray huge = read("good.bmp");
  // In a BMP header, offsets 18 and 22 hold the width and height as little-endian 32-bit integers.
  // 30000 is 0x7530, so the four bytes written are 0x30, 0x75, 0 and 0.
  for (int at : {18, 22}) {
    huge[at] = static_cast<char>(30000 & 0xFF);
    huge[at + 1] = static_cast<char>(30000 >> 8);
    huge[at + 2] = 0;
    huge[at + 3] = 0;
  }
  write("huge.bmp", huge);
  const char* bad[] = {"garbage.png", "garbage.jpg", "garbage.bmp", "short.png",
                       "short.jpg",   "short.bmp",   "huge.bmp"};
  for (const char* name : bad) Open(Path(name));
  const std::vector<std::string> errors = Errors();
  // Each bad file gives exactly one error; the last one, for the huge file, names its size.
  ASSERT_EQ(errors.size(), std::size(bad));
  EXPECT_EQ(errors.back(), ImageTooLargeMessage(30000, 30000).toStdString());
  // After all the failed opens, the drawn graph is still there unchanged.
  EXPECT_EQ(LargestChannelDifference(GraphPicture(), drawn), 0);
}

}  // namespace
}  // namespace grafyx
