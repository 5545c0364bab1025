#pragma once

// A grid without a window for the outline: rows in real order, each shown or hidden, with its
// column-0 level record, its cells' objects, texts and tags, and its height. Hiding and showing
// count their passes.

#include "grid/model/outline/TOutlineHost.h"
#include "grid/settings/TCellNode.h"
#include "grid/support/TCellGraphic.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class TFakeOutlineHost final : public TOutlineHost {
public:
    struct TRow {
        bool Hidden = false;
        std::optional<int> Level;
        std::map<int, std::unique_ptr<TCellGraphic>> Objects;
        std::map<int, std::string> Texts;
        std::map<int, int> Tags;
        int Height = 20;
    };

    TFakeOutlineHost(int ACols, int ARows) : Cols(ACols), Rows(static_cast<std::size_t>(ARows)) {}

    int RowCount() const override
    {
        int Count = 0;
        for (const TRow& R : Rows)
            Count += !R.Hidden;
        return Count;
    }
    // Every column shown.
    int ColCount() const override { return Cols; }
    int TotalColCount() const override { return Cols; }
    bool IsHiddenColumn(int) const override { return false; }
    int FixedRows() const override { return Fixed; }
    int FixedFooters() const override { return 0; }
    int NumHiddenRows() const override { return static_cast<int>(Rows.size()) - RowCount(); }
    int RealColIndex(int ADisplCol) const override { return ADisplCol; }
    int RealRowIndex(int ADisplRow) const override
    {
        int Shown = 0;
        for (std::size_t R = 0; R < Rows.size(); ++R)
            if (!Rows[R].Hidden && Shown++ == ADisplRow)
                return static_cast<int>(R);
        return static_cast<int>(Rows.size()) + ADisplRow - Shown;
    }
    int DisplRowIndex(int ARealRow) const override
    {
        int Before = 0;
        for (int R = 0; R < ARealRow && R < static_cast<int>(Rows.size()); ++R)
            Before += Rows[static_cast<std::size_t>(R)].Hidden;
        return ARealRow - Before;
    }
    bool IsHiddenRow(int ARealRow) const override
    {
        return ARealRow >= 0 && ARealRow < static_cast<int>(Rows.size()) && Rows[static_cast<std::size_t>(ARealRow)].Hidden;
    }
    std::vector<int> HiddenRealRows() const override
    {
        std::vector<int> Hidden;
        for (std::size_t R = 0; R < Rows.size(); ++R)
            if (Rows[R].Hidden)
                Hidden.push_back(static_cast<int>(R));
        return Hidden;
    }

    TCellGraphic* RowObject(int ARealRow) const override { return Object(Real(ARealRow), 0); }
    void SetRowObject(int ARealRow, std::unique_ptr<TCellGraphic> Value) override
    {
        if (Value)
            Real(ARealRow).Objects[0] = std::move(Value);
        else
            Real(ARealRow).Objects.erase(0);
    }
    bool HasLevelRecord(int ARealRow) const override { return Real(ARealRow).Level.has_value(); }
    int RowLevel(int ARealRow) const override { return Real(ARealRow).Level.value_or(0); }
    void SetRowLevel(int ARealRow, int ALevel) override { Real(ARealRow).Level = ALevel; }

    void HideRealRows(const std::vector<int>& ASortedRealRows) override
    {
        ++Passes;
        for (int R : ASortedRealRows)
            Real(R).Hidden = true;
    }
    void ShowRealRows(const std::vector<int>& ASortedRealRows) override
    {
        ++Passes;
        for (int R : ASortedRealRows)
            Real(R).Hidden = false;
    }
    void InsertRows(int ARow, int ACount) override
    {
        const int At = RealRowIndex(ARow);
        for (int I = 0; I < ACount; ++I)
            Rows.emplace(Rows.begin() + At);
    }
    void DeleteRows(int ARow, int ACount) override
    {
        const auto At = Rows.begin() + RealRowIndex(ARow);
        Rows.erase(At, At + ACount);
    }
    std::string StoredText(int ACol, int ARow) override { return Shown(ARow).Texts[ACol]; }
    void SetStoredText(int ACol, int ARow, const std::string& Value) override { Shown(ARow).Texts[ACol] = Value; }
    int CellTag(int ACol, int ARow) override { return Shown(ARow).Tags[ACol]; }
    void SetCellTag(int ACol, int ARow, int ATag) override { Shown(ARow).Tags[ACol] = ATag; }

    plat::TPoint BaseCell(int ACol, int ARow) const override
    {
        const auto It = Merged.find(std::pair{ACol, ARow});
        return It == Merged.end() ? plat::TPoint{ACol, ARow} : It->second;
    }
    TCellGraphic* CellObject(int ACol, int ARow) const override { return Object(Shown(ARow), ACol); }
    TCellGraphic* CreateCellObject(int ACol, int ARow) override
    {
        auto& Slot = Shown(ARow).Objects[ACol];
        Slot = std::make_unique<TCellGraphic>();
        return Slot.get();
    }
    void RemoveCellObject(int ACol, int ARow) override { Shown(ARow).Objects.erase(ACol); }
    int RowHeight(int ARow) const override { return Shown(ARow).Height; }

    int CurrentCol() const override { return Col; }
    void SetCurrentCol(int ADisplCol) override { Col = ADisplCol; }
    void HideEditor() override {}
    void BeginUpdate() override { ++Updates; }
    void EndUpdate() override { --Updates; }
    void RepaintGrid() override {}
    void RepaintRow(int) override {}
    const TCellNode& CellNode() const override { return Node; }
    bool RightToLeft() const override { return RTL; }
    plat::TRect NodeCellRect(int) const override { return {}; }

    // Rows of the grid as shown, by real index.
    std::vector<int> ShownRows() const
    {
        std::vector<int> Shown;
        for (std::size_t R = 0; R < Rows.size(); ++R)
            if (!Rows[R].Hidden)
                Shown.push_back(static_cast<int>(R));
        return Shown;
    }

    int Cols;
    std::vector<TRow> Rows;
    int Fixed = 0;
    int Col = 0;
    int Updates = 0;
    int Passes = 0;
    TCellNode Node;
    bool RTL = false;
    // Cells of merged blocks and their base cells.
    std::map<std::pair<int, int>, plat::TPoint> Merged;

private:
    static TCellGraphic* Object(const TRow& ARow, int ACol)
    {
        const auto It = ARow.Objects.find(ACol);
        return It == ARow.Objects.end() ? nullptr : It->second.get();
    }
    TRow& Real(int ARealRow) { return Rows.at(static_cast<std::size_t>(ARealRow)); }
    const TRow& Real(int ARealRow) const { return Rows.at(static_cast<std::size_t>(ARealRow)); }
    TRow& Shown(int ARow) { return Real(RealRowIndex(ARow)); }
    const TRow& Shown(int ARow) const { return Real(RealRowIndex(ARow)); }
};

}  // namespace skelda::grid::testing
