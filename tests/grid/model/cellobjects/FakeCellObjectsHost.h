#pragma once

// A grid without a window for the cell objects: cells and parked cells are maps from their slot
// to an object and a text, hidden rows a set of real rows, the row selection a set; events,
// undo records and repaints are recorded.

#include "grid/model/cellobjects/TCellObjectsHost.h"
#include "grid/support/TCellGraphic.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace skelda::grid::testing {

class TFakeCellObjectsHost final : public TCellObjectsHost {
public:
    TFakeCellObjectsHost(int ACols, int ARows) : Cols(ACols), Rows(ARows) {}

    using TKey = std::tuple<bool, int, int>;
    static TKey Key(const TCellSlot& S) { return {S.Parked, S.Col, S.Row}; }

    int ColCount() const override { return Cols; }
    int RowCount() const override { return Rows; }
    int FixedRows() const override { return Fixed; }
    int NumHiddenColumns() const override { return 0; }
    int NumHiddenRows() const override { return static_cast<int>(Hidden.size()); }
    bool IsHiddenRow(int ARealRow) const override { return Hidden.count(ARealRow) > 0; }
    int RealRowIndex(int ADisplRow) const override
    {
        int Real = 0;
        for (int Shown = 0;; ++Real)
            if (Hidden.count(Real) == 0 && Shown++ == ADisplRow)
                return Real;
    }
    int ParentRow(int ARow) override
    {
        const auto It = Parents.find(ARow);
        return It == Parents.end() ? -1 : It->second;
    }
    bool AutoCheckGroup() const override { return AutoCheck; }
    int DisplRowIndex(int ARealRow) const override
    {
        int Before = 0;
        for (int H : Hidden)
            Before += H < ARealRow;
        return ARealRow - Before;
    }
    int DisplColIndex(int ACol) const override { return ACol; }
    int RealColIndex(int ADisplCol) const override { return ADisplCol; }
    plat::TPoint BaseCell(int ACol, int ARow) const override { return {ACol, ARow}; }

    TCellGraphic* SlotGraphic(const TCellSlot& ASlot) const override
    {
        const auto It = Objects.find(Key(ASlot));
        return It == Objects.end() ? nullptr : It->second.get();
    }
    void SetSlotGraphic(const TCellSlot& ASlot, std::unique_ptr<TCellGraphic> Value) override
    {
        if (Value)
            Objects[Key(ASlot)] = std::move(Value);
        else
            Objects.erase(Key(ASlot));
    }
    std::string SlotText(const TCellSlot& ASlot) override
    {
        const auto It = Texts.find(Key(ASlot));
        return It == Texts.end() ? std::string() : It->second;
    }
    void SetSlotText(const TCellSlot& ASlot, const std::string& Value) override { Texts[Key(ASlot)] = Value; }

    TCellType CellType(int ACol, int ARow) override
    {
        if (ACol == 0 && Hotmail)
            return ctRowCheckBox;
        const TCellGraphic* Graphic = SlotGraphic({ACol, ARow});
        return Graphic ? Graphic->GetCellType() : ctEmpty;
    }
    TCellGraphic* ShownCellGraphic(int ACol, int ARow) override { return Shown ? Shown(ACol, ARow) : nullptr; }
    std::string CheckTrueText(int, int) override { return "Y"; }
    std::string CheckFalseText(int, int) override { return "N"; }
    bool CellEditable(int, int) override { return Editable; }
    plat::TImageList* CellImages(int, int) override { return Images; }
    TImageChangeEvent ImageChangeHandler() override { return {}; }
    void CellTextChanged(int ACol, int ARow) override { TextChanges.push_back({ACol, ARow}); }
    plat::TRect CellRect(int ADisplCol, int ARow) const override
    {
        return {ADisplCol * 100, ARow * 20, ADisplCol * 100 + 100, ARow * 20 + 20};
    }
    plat::TAlignment CellHAlignment(int, int) override { return HAlign; }
    int CellTextWidth(int, int, const std::string& AText) override { return 6 * static_cast<int>(AText.size()); }

    void RepaintCell(int ADisplCol, int ARow) override { Repaints.push_back({ADisplCol, ARow}); }
    void RepaintRow(int ARow) override { Repaints.push_back({-1, ARow}); }
    void RepaintCol(int ADisplCol) override { Repaints.push_back({ADisplCol, -1}); }

    bool GetRowSelect(int ARow) const override { return Selected.count(ARow) > 0; }
    void SetRowSelect(int ARow, bool Select) override
    {
        if (Select)
            Selected.insert(ARow);
        else
            Selected.erase(ARow);
    }
    int SelectedRowCount() const override { return static_cast<int>(Selected.size()); }

    TVAlignment VAlignment() const override { return VAlign; }
    bool HotmailRowSelect() const override { return Hotmail; }
    bool CheckAllCheck() const override { return false; }
    bool PreciseCheckBoxCheck() const override { return Precise; }
    bool CheckAlwaysActive() const override { return false; }
    bool RadioAlwaysActive() const override { return false; }
    int CheckSize() const override { return 15; }
    bool FlatControls() const override { return false; }
    plat::TColor CommentColor() const override { return plat::clRed; }
    std::string CellFloatFormat() const override { return FloatFormat; }
    [[noreturn]] void RaiseGridError(const std::string& Message) override { throw std::runtime_error(Message); }
    void CheckBoxChange(int ACol, int ARow, bool State) override { Changes.push_back({ACol, ARow, State}); }
    void RecordTextChange(int ACol, int ARow, const std::string& OldText, const std::string& NewText) override
    {
        Undo.push_back({ACol, ARow, OldText, NewText});
    }
    void RecordStateChange(int ACol, int ARow, TCheckBoxState OldState, TCheckBoxState NewState) override
    {
        Undo.push_back({ACol, ARow, std::to_string(OldState), std::to_string(NewState)});
    }

    struct TChange {
        int Col, Row;
        bool State;
        friend bool operator==(const TChange&, const TChange&) = default;
    };
    struct TUndo {
        int Col, Row;
        std::string Old, New;
        friend bool operator==(const TUndo&, const TUndo&) = default;
    };

    int Cols, Rows;
    int Fixed = 1;
    std::set<int> Hidden;
    // The outline as the grid answers it: the node owning a display row.
    std::map<int, int> Parents;
    bool AutoCheck = false;
    std::set<int> Selected;
    bool Hotmail = false;
    bool Precise = false;
    bool Editable = true;
    TVAlignment VAlign = vtaTop;
    plat::TAlignment HAlign = plat::taLeftJustify;
    plat::TImageList* Images = nullptr;
    std::string FloatFormat = "%.2f";
    // The grid's shown object; the store's answer once the test wires it.
    std::function<TCellGraphic*(int, int)> Shown;
    std::map<TKey, std::unique_ptr<TCellGraphic>> Objects;
    std::map<TKey, std::string> Texts;
    std::vector<TChange> Changes;
    std::vector<TUndo> Undo;
    std::vector<plat::TPoint> Repaints;
    std::vector<plat::TPoint> TextChanges;
};

}  // namespace skelda::grid::testing
