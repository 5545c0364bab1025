#pragma once

// A small contact log for the file tests of the grid: one fixed column of row numbers and one
// header row. The notes of rows 1 and 3 are what each file format is tried with.

#include "grid/model/TVezEzuzorEvad.h"

#include <string>
#include <vector>

namespace skelda::grid::testing {

inline void FillContactLog(TVezEzuzorEvad& Grid, const std::string& NoteOfRow1, const std::string& NoteOfRow3)
{
    Grid.SetColCount(4);
    Grid.SetRowCount(4);
    const std::vector<std::vector<std::string>> Rows{{"", "Call", "kHz", "Note"},
                                                     {"1", "DL1AB", "14074", NoteOfRow1},
                                                     {"2", "K1ABC", "7074", "two\r\nlines"},
                                                     {"3", "JA1\xC3\x9C", "", NoteOfRow3}};
    for (int R = 0; R < 4; ++R)
        for (int C = 0; C < 4; ++C)
            Grid.SetCells(C, R, Rows[R][C]);
}

// The texts of a row, every visible column.
inline std::vector<std::string> RowTexts(TVezEzuzorEvad& Grid, int ARow)
{
    std::vector<std::string> Out;
    for (int C = 0; C < Grid.GetColCount(); ++C)
        Out.push_back(Grid.GetCells(C, ARow));
    return Out;
}

}  // namespace skelda::grid::testing
