/*
 * Tests WriteListingFile, which writes rows of text to a file and returns an empty string on
 * success or an error message otherwise.
 */
#include "output/listing_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace grafyx {
namespace {

QByteArray ReadListing(const QString& path) {
  QFile file(path);
  // EXPECT rather than ASSERT, because this helper returns a value. A file that fails to open
  // reads as empty.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

TEST(ListingFile, EachLineEndsWithCarriageReturnAndLineFeed) {
  QTemporaryDir dir;
  const QString path = dir.filePath("values.txt");
  ASSERT_EQ(WriteListingFile(path, {"  1.00000  2.00000", "", "last"}), "");
  // The empty middle row still gets its own CR LF.
  EXPECT_EQ(ReadListing(path), "  1.00000  2.00000\r\n\r\nlast\r\n");
}

TEST(ListingFile, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("values.txt");
  ASSERT_EQ(WriteListingFile(path, {"a much longer first listing", "with two lines"}), "");
  ASSERT_EQ(WriteListingFile(path, {"short"}), "");
  // The shorter second write leaves no tail of the longer first listing.
  EXPECT_EQ(ReadListing(path), "short\r\n");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"values.txt"});
}

TEST(ListingFile, AnUnwritablePlaceIsReported) {
  QTemporaryDir dir;
  EXPECT_NE(WriteListingFile(dir.filePath("missing/values.txt"), {"x"}), "");
}

}  // namespace
}  // namespace grafyx
