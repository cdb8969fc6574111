/*
 * Tests how a file name's extension picks the image format for three commands. FullGraphTarget and
 * InsideRectangleTarget return an optional target holding a format and a path, and OpenFormat
 * returns an optional format. Of and FormatOf fold all three results into one Outcome, so the
 * table can set each command's answer side by side.
 */
#include "output/image_format.h"

#include <gtest/gtest.h>

namespace grafyx {
namespace {

TEST(FileExtension, IsTakenFromTheLastDotOfTheFileNameNotOfItsFolder) {
  // Only the last dot counts, and the extension keeps the case it was written in.
  EXPECT_EQ(FileExtension("/home/me/graph.old.PNG"), ".PNG");
  // A dot in a folder name gives no extension.
  EXPECT_EQ(FileExtension("/home/me.d/graph"), "");
  // A trailing dot yields "." itself, which every command in the table below refuses.
  EXPECT_EQ(FileExtension("graph."), ".");
  EXPECT_EQ(FileExtension("C:/x/graph.jpeg"), ".jpeg");
}

enum class Outcome { Refused, Bmp, Jpeg, Png };

Outcome Of(const std::optional<ImageFormat>& format) {
  // No value means the command refused the name.
  if (!format) return Outcome::Refused;
  switch (*format) {
    case ImageFormat::Bmp: return Outcome::Bmp;
    case ImageFormat::Jpeg: return Outcome::Jpeg;
    case ImageFormat::Png: return Outcome::Png;
  }
  // Reached only for a value outside the three enumerators.
  return Outcome::Refused;
}

std::optional<ImageFormat> FormatOf(const std::optional<ImageTarget>& target) {
  if (!target) return std::nullopt;
  return target->format;
}

struct ExtensionCase {
  const char* name;
  Outcome fullGraph;
  Outcome insideRectangle;
  Outcome open;
};

// Each command's list, compared exactly: upper-case ".PNG" and ".BMP" are refused by
// Save Full Graph only, and nothing accepts ".Jpg", ".tif" or ".jp".
const ExtensionCase kExtensions[] = {
    {"g.bmp", Outcome::Bmp, Outcome::Bmp, Outcome::Bmp},
    {"g.BMP", Outcome::Refused, Outcome::Bmp, Outcome::Bmp},
    {"g.jpg", Outcome::Jpeg, Outcome::Jpeg, Outcome::Jpeg},
    {"g.JPG", Outcome::Jpeg, Outcome::Jpeg, Outcome::Jpeg},
    {"g.jpeg", Outcome::Jpeg, Outcome::Jpeg, Outcome::Jpeg},
    {"g.JPEG", Outcome::Jpeg, Outcome::Jpeg, Outcome::Jpeg},
    {"g.png", Outcome::Png, Outcome::Png, Outcome::Png},
    {"g.PNG", Outcome::Refused, Outcome::Png, Outcome::Png},
    {"g", Outcome::Bmp, Outcome::Refused, Outcome::Refused},
    {"g.Jpg", Outcome::Refused, Outcome::Refused, Outcome::Refused},
    {"g.Png", Outcome::Refused, Outcome::Refused, Outcome::Refused},
    {"g.jp", Outcome::Refused, Outcome::Refused, Outcome::Refused},
    {"g.tif", Outcome::Refused, Outcome::Refused, Outcome::Refused},
    {"g.", Outcome::Refused, Outcome::Refused, Outcome::Refused},
    {"g.png.txt", Outcome::Refused, Outcome::Refused, Outcome::Refused},
};

TEST(ImageExtensions, EachCommandHasItsOwnExactList) {
  for (const ExtensionCase& c : kExtensions) {
    SCOPED_TRACE(c.name);
    // Each row is checked against all three commands, and SCOPED_TRACE names the row when a check
    // fails.
    EXPECT_EQ(Of(FormatOf(FullGraphTarget(c.name))), c.fullGraph);
    EXPECT_EQ(Of(FormatOf(InsideRectangleTarget(c.name))), c.insideRectangle);
    EXPECT_EQ(Of(OpenFormat(c.name)), c.open);
  }
}

TEST(ImageExtensions, FullGraphWithoutExtensionAppendsBmpAndOthersKeepTheName) {
  // With no extension, Full Graph appends ".bmp". The dot in the folder "d.x" does not count as
  // one.
  EXPECT_EQ(FullGraphTarget("/tmp/d.x/graph")->path, "/tmp/d.x/graph.bmp");
  // A name with an accepted extension is kept as it is, case and all.
  EXPECT_EQ(FullGraphTarget("/tmp/graph.JPEG")->path, "/tmp/graph.JPEG");
  EXPECT_EQ(InsideRectangleTarget("/tmp/graph.PNG")->path, "/tmp/graph.PNG");
}

TEST(ImageMessages, CarryTheCarriageReturnAndTrailingBlank) {
  // QChar(13) is a carriage return in the middle of each message, and the save message ends in a
  // blank.
  EXPECT_EQ(kSaveRefused,
            QString("Sorry, can only save to Bitmaps") + QChar(13) + "JPEGs or PNGs ");
  EXPECT_EQ(kOpenRefused,
            QString("Sorry, only Bitmaps, JPEGs") + QChar(13) + "or PNGs can be opened");
}

}  // namespace
}  // namespace grafyx
