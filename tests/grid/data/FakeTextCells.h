#pragma once

// The cells of the file formats' fake grids: texts by (column, row) in a grid of Cols x Rows.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class FakeTextCells {
public:
    using TCell = std::pair<int, int>;

    // Cols x Rows cells with the texts "c:r".
    void Fill(int ACols, int ARows)
    {
        Cols = ACols;
        Rows = ARows;
        for (int R = 0; R < ARows; ++R)
            for (int C = 0; C < ACols; ++C)
                Texts[{C, R}] = std::to_string(C) + ":" + std::to_string(R);
    }
    const std::string& Text(int ACol, int ARow) const
    {
        static const std::string Empty;
        const auto It = Texts.find({ACol, ARow});
        return It == Texts.end() ? Empty : It->second;
    }
    // The texts of a row, columns 0 .. Cols - 1.
    std::vector<std::string> Row(int ARow) const
    {
        std::vector<std::string> Out;
        for (int C = 0; C < Cols; ++C)
            Out.push_back(Text(C, ARow));
        return Out;
    }
    void SetRow(int ARow, const std::vector<std::string>& Cells)
    {
        for (int C = 0; C < static_cast<int>(Cells.size()); ++C)
            Texts[{C, ARow}] = Cells[static_cast<std::size_t>(C)];
    }

    // A load's keep (TLoadKeeping) as the fakes answer it: the cells and counts copied when it
    // starts, put back when it fails.
    void KeepCells() { Kept.push_back({Cols, Rows, Texts}); }
    void DropKeptCells() { Kept.pop_back(); }
    void PutKeptCellsBack()
    {
        Cols = Kept.back().Cols;
        Rows = Kept.back().Rows;
        Texts = std::move(Kept.back().Texts);
        Kept.pop_back();
    }

    int Cols = 0;
    int Rows = 0;
    std::map<TCell, std::string> Texts;

private:
    struct TKept {
        int Cols;
        int Rows;
        std::map<TCell, std::string> Texts;
    };
    std::vector<TKept> Kept;
};

}  // namespace skelda::grid::testing
