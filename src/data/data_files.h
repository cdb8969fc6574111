#pragma once

#include <string>

#include "data/file_outcome.h"

namespace grafyx {

struct EvalContext;
struct DataTable;

// Open, once a name is chosen: a text ending loads a text table (decimal commas as the
// system writes them, see LoadTextTable), a comma-separated ending loads the fields and
// turns them into values; any other ending loads nothing and says nothing. The message
// tells of values left out and of cells that could not be read; the table keeps the
// file's stamp.
FileOutcome OpenDataFile(DataTable& table, const std::string& path, const EvalContext& context);

// Save to dataFileName, which the window has chosen by Save As when it was empty
// (NothingDone otherwise). The table is checked first; without a single value nothing
// is written and the table is marked unsaved. A name ending in .csv or .CSV is written
// as comma-separated values, any other as a text table. The file is written beside the
// old one and renamed over it only when complete, so a failed save leaves the old file
// as it was; the message says why it failed and `saved` is unchanged. Once written, the
// file loses nothing of the table: the losses go, and the table keeps the new stamp.
FileOutcome SaveDataFile(DataTable& table, const EvalContext& context);

}  // namespace grafyx
