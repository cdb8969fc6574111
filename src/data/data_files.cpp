#include "data/data_files.h"

#include <QSaveFile>
#include <QString>
#include <sstream>

#include "data/csv_table.h"
#include "data/data_file_kind.h"
#include "data/data_table.h"
#include "data/file_stamp.h"
#include "data/load_report.h"
#include "data/table_check.h"
#include "data/text_table.h"
#include "platform/number_format.h"

namespace grafyx {

namespace {

FileOutcome SaveFailed(const std::string& path, const QString& reason) {
  return {FileResult::Failed, "Unable to save the file \"" + path + "\": " + reason.toStdString()};
}

// Writes `bytes` to a temporary file in the folder of `path` and renames it over
// `path` once everything is on disk. Unbuffered: with a buffer, a write that failed
// when the buffer was flushed at commit went unnoticed, and the cut file replaced the
// old one.
FileOutcome ReplaceFile(const std::string& path, const std::string& bytes) {
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return SaveFailed(path, file.errorString());
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size())) {
    // The temporary file goes; the old one stays. The device says little more than
    // "Unknown error" here.
    return SaveFailed(
        path, QStringLiteral("the table could be written only in part; the disk may be full"));
  }
  if (!file.commit()) return SaveFailed(path, file.errorString());
  return {FileResult::Done, {}};
}

}  // namespace

FileOutcome OpenDataFile(DataTable& table, const std::string& path, const EvalContext& context) {
  FileOutcome outcome;
  switch (DataFileKindOf(path)) {
    case DataFileKind::Text: outcome = LoadTextFile(table, path, LocalDecimalSeparator()); break;
    case DataFileKind::Csv:
      outcome = LoadCsvFile(table, path);
      if (outcome.result == FileResult::Done) {
        outcome.message = JoinedMessages(outcome.message, FinishCsvLoad(table, path, context));
      }
      break;
    case DataFileKind::Other: return {FileResult::NothingDone, {}};
  }
  if (outcome.result == FileResult::Done) table.stamp = StampOf(path);
  return outcome;
}

FileOutcome SaveDataFile(DataTable& table, const EvalContext& context) {
  if (table.dataFileName.empty()) return {FileResult::NothingDone, {}};
  CheckFile(table, context);
  if (!table.validData) {
    table.saved = false;
    return {FileResult::NothingDone, {}};
  }
  std::ostringstream bytes;
  if (DataFileKindOf(table.dataFileName) == DataFileKind::Csv) {
    WriteCsvTable(table, context, bytes);
  } else {
    WriteTextTable(table, context, bytes);
  }
  FileOutcome outcome = ReplaceFile(table.dataFileName, bytes.str());
  if (outcome.result == FileResult::Done) {
    table.saved = true;
    // The file now holds the table as it stands.
    table.losses = {};
    table.stamp = StampOf(table.dataFileName);
  }
  return outcome;
}

}  // namespace grafyx
