#pragma once

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "data/data_table.h"
#include "support/gui_fixture.h"
#include "windows/data_grid_view.h"
#include "windows/data_window.h"

namespace grafyx {

using CellRows = std::vector<std::vector<std::string>>;

// Data mode with the data window open from the graph window, drawing without pauses.
class DataWindowTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ClickChoice('4');
    program().drawSession().SetPace(0);
    Item("DataTable1").trigger();
    // Typing goes to the active window, as it does for the student.
    data().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&data()));
  }

  DataWindow& data() { return *program().dataWindow(); }
  DataTable& table() { return program().table(); }
  DataGridView& grid() { return ChildOf<DataGridView>(data(), "DataGrid"); }
  // A menu item of the data window, by name.
  void Command(const char* name) { ChildOf<QAction>(data(), name).trigger(); }

  // Types `text` into cell (col, row) as a student does: the first key opens the cell's
  // editor, the rest goes into it, Enter commits.
  void Type(int col, int row, const QString& text) {
    grid().SetCurrentCell(col, row);
    QTest::keyClick(&grid(), text.at(0).toLatin1());
    QWidget* editor = grid().indexWidget(grid().currentIndex());
    EXPECT_NE(editor, nullptr) << "no cell editor opened at " << col << ", " << row;
    if (editor == nullptr) return;
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // Enter commits once the editor has seen the key
  }

  // Types each column from row 1 down, pressing Enter after each entry.
  void TypeColumns(const std::vector<std::vector<QString>>& columns) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      for (std::size_t r = 0; r < columns[c].size(); ++r) {
        Type(static_cast<int>(c) + 1, static_cast<int>(r) + 1, columns[c][r]);
      }
    }
  }

  // The text of cell (col, row) as the grid holds it, and the titles and labels shown.
  std::string Shown(int col, int row) {
    return grid().model()->index(row - 1, col - 1).data(Qt::EditRole).toString().toStdString();
  }
  std::string TitleOf(int col) {
    return grid().model()->headerData(col - 1, Qt::Horizontal).toString().toStdString();
  }
  std::string LabelOf(int row) {
    return grid().model()->headerData(row - 1, Qt::Vertical).toString().toStdString();
  }
  // The grid's texts of rows 1..rows, columns 1..cols, row by row.
  CellRows ShownRows(int cols, int rows) {
    CellRows shown;
    for (int r = 1; r <= rows; ++r) {
      std::vector<std::string> row;
      for (int c = 1; c <= cols; ++c) row.push_back(Shown(c, r));
      shown.push_back(row);
    }
    return shown;
  }
};

}  // namespace grafyx
