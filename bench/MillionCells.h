#pragma once

#include "grid/model/TVezEzuzorEvad.h"

#include <QStandardItemModel>

#include <memory>
#include <string>

namespace skelda::bench {

// A million rows of ten columns, the table a user keeps in the grid at its largest, and the same
// cells in Qt's item model for the figures beside it.
inline constexpr int MillionRows = 1000000;
inline constexpr int MillionCols = 10;

// "c3r4217": the column and the row, so that a condition on a column's last digit picks a tenth
// of the rows, scattered.
inline std::string MillionCellText(int ACol, int ARow)
{
    return "c" + std::to_string(ACol) + "r" + std::to_string(ARow);
}

// The grid with a fixed header row above the million rows: data row R is grid row R + 1.
inline std::unique_ptr<grid::TVezEzuzorEvad> MillionCellGrid()
{
    auto Grid = std::make_unique<grid::TVezEzuzorEvad>(nullptr);
    Grid->SetColCount(MillionCols);
    Grid->SetRowCount(MillionRows + 1);
    for (int Row = 0; Row < MillionRows; ++Row)
        for (int Col = 0; Col < MillionCols; ++Col)
            Grid->SetRawCell(Col, Row + 1, MillionCellText(Col, Row));
    return Grid;
}

inline std::unique_ptr<QStandardItemModel> MillionCellModel()
{
    auto Model = std::make_unique<QStandardItemModel>(MillionRows, MillionCols);
    for (int Row = 0; Row < MillionRows; ++Row)
        for (int Col = 0; Col < MillionCols; ++Col)
            Model->setItem(Row, Col, new QStandardItem(QString::fromStdString(MillionCellText(Col, Row))));
    return Model;
}

}  // namespace skelda::bench
