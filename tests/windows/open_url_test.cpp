#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdlib>
#include <string>

#include "windows/qt_interaction.h"

namespace grafyx {
namespace {

// A desktop's opener of its own making: an xdg-open that runs `script`, found first on
// the PATH while the object lives.
class FakeOpener {
 public:
  explicit FakeOpener(const char* script) : path_(qgetenv("PATH")) {
    const QString opener = folder_.filePath(QStringLiteral("xdg-open"));
    QFile file(opener);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("#!/bin/sh\n") + script + "\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", folder_.path().toLocal8Bit() + ':' + path_);
  }
  ~FakeOpener() { qputenv("PATH", path_); }
  FakeOpener(const FakeOpener&) = delete;
  FakeOpener& operator=(const FakeOpener&) = delete;

 private:
  QTemporaryDir folder_;
  QByteArray path_;
};

// xdg-open's exit code tells whether a browser took the page: 3 is "no method available"
// (no browser at all), 4 a browser that failed. One still running after a moment has a
// browser in hand; the answer does not wait for the browser to end.
TEST(OpenUrl, SaysWhetherTheDesktopsOpenerFoundABrowser) {
  struct Row {
    const char* script;
    bool opened;
  };
  const Row rows[] = {
      {"exit 0", true},
      {"echo 'xdg-open: no method available' >&2; exit 3", false},
      {"exit 4", false},
      {"sleep 20", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.script);
    const FakeOpener opener(row.script);
    QtInteraction ui;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(ui.OpenUrl(QUrl(QStringLiteral("https://example.org/mathematics/"))), row.opened);
    EXPECT_LT(clock.elapsed(), 10000);
  }
}

}  // namespace
}  // namespace grafyx
