/*
 * Backs TCellObjectsHost with two maps keyed by (parked, column, row). One map owns each cell's
 * graphic through unique_ptr and the other holds its text, and TFakeGridLines answers the line and
 * hidden-row questions. Tests drive the host by setting its public fields (Hotmail, Precise,
 * Editable, Images, FloatFormat, Parents, Shown) before calling TCellObjects. Afterwards they
 * inspect Objects, Texts and the recorded Changes, Undo, Repaints and TextChanges. Grid errors
 * become std::runtime_error so tests can catch them.
 */
#pragma once

// A grid without a window for the cell objects: cells and parked cells are maps from their slot
// to an object and a text, the lines those of TFakeGridLines, the row selection a set of shown
// rows; events, undo records and repaints are recorded.

#include "grid/model/cellobjects/TCellObjectsHost.h"
#include "grid/support/TCellGraphic.h"
#include "tests/grid/support/FakeGridLines.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace skelda::grid::testing {

class TFakeCellObjectsHost final : public TCellObjectsHost, public TFakeGridLines {
public:
    TFakeCellObjectsHost(int ACols, int ARows)
        : TFakeGridLines(ACols, ARows)
    {
    }

    // Parked or not, the column and the row as the slot names them.
    using TKey = std::tuple<bool, int, int>;
    // The leading flag keeps a parked cell and a stored cell with the same indexes as separate
    // entries. Parked row 3 and stored row 3 never collide.
    static TKey Key(const TCellSlot& S)
    {
        if (const auto* Parked = std::get_if<TParkedCell>(&S))
            return {true, Parked->Col.Index(), Parked->Row.Index()};
        const TStoredCell& Stored = std::get<TStoredCell>(S);
        return {false, Stored.Col.Index(), Stored.Row.Index()};
    }

    // Rows absent from Parents have no owning node and return nullopt.
    std::optional<TShownRow> ParentRow(TShownRow ARow) override
    {
        const auto It = Parents.find(ARow.Index());
        return It == Parents.end() ? std::nullopt : std::optional(TShownRow(It->second));
    }
    bool AutoCheckGroup() const override { return AutoCheck; }

    TCellGraphic* SlotGraphic(const TCellSlot& ASlot) const override
    {
        const auto It = Objects.find(Key(ASlot));
        return It == Objects.end() ? nullptr : It->second.get();
    }
    // A null Value erases the entry and destroys the object held there. A non-null one replaces
    // any earlier object, which is then destroyed. The call always reports success.
    bool SetSlotGraphic(const TCellSlot& ASlot, std::unique_ptr<TCellGraphic> Value) override
    {
        if (Value)
            Objects[Key(ASlot)] = std::move(Value);
        else
            Objects.erase(Key(ASlot));
        return true;
    }
    std::string SlotText(const TCellSlot& ASlot) override
    {
        const auto It = Texts.find(Key(ASlot));
        // A slot never written reads as an empty string.
        return It == Texts.end() ? std::string() : It->second;
    }
    void SetSlotText(const TCellSlot& ASlot, const std::string& Value) override { Texts[Key(ASlot)] = Value; }

    TCellType CellType(TRealCol ACol, TShownRow ARow) override
    {
        // In Hotmail mode, column 0 reports a row check box whatever its slot holds.
        if (ACol == TRealCol(0) && Hotmail)
            return ctRowCheckBox;
        const TCellGraphic* Graphic = SlotGraphic(TStoredCell{ACol, ARow});
        return Graphic ? Graphic->GetCellType() : ctEmpty;
    }
    TCellGraphic* ShownCellGraphic(TRealCol ACol, TShownRow ARow) override
    {
        // Returns nullptr until a test sets Shown.
        return Shown ? Shown(ACol, ARow) : nullptr;
    }
    // Fixed check texts, which the data check box tests expect as "Y" and "N".
    std::string CheckTrueText(const TCellSlot&) override { return "Y"; }
    std::string CheckFalseText(const TCellSlot&) override { return "N"; }
    bool CellEditable(TRealCol, TShownRow) override { return Editable; }
    plat::TImageList* CellImages(TRealCol, TShownRow) override { return Images; }
    TImageChangeEvent ImageChangeHandler() override { return {}; }
    void CellTextChanged(TRealCol ACol, TShownRow ARow) override
    {
        TextChanges.push_back({ACol.Index(), ARow.Index()});
    }
    plat::TRect CellRect(TShownCol ACol, TShownRow ARow) const override
    {
        // Cells are 100 by 20 pixels from the origin. Column 1, row 2 gives {100, 40, 200, 60}.
        const int X = ACol.Index() * 100;
        const int Y = ARow.Index() * 20;
        return {X, Y, X + 100, Y + 20};
    }
    plat::TAlignment CellHAlignment(TRealCol, TShownRow) override { return HAlign; }
    int CellTextWidth(TRealCol, TShownRow, const std::string& AText) override
    {
        // Six pixels per character: "abcd" measures 24.
        return 6 * static_cast<int>(AText.size());
    }

    void RepaintCell(TShownCol ACol, TShownRow ARow) override { Repaints.push_back({ACol.Index(), ARow.Index()}); }
    // A -1 in the recorded point stands for the whole row or column.
    void RepaintRow(TShownRow ARow) override { Repaints.push_back({-1, ARow.Index()}); }
    void RepaintCol(TShownCol ACol) override { Repaints.push_back({ACol.Index(), -1}); }

    bool GetRowSelect(TShownRow ARow) const override { return Selected.count(ARow.Index()) > 0; }
    void SetRowSelect(TShownRow ARow, bool Select) override
    {
        if (Select)
            Selected.insert(ARow.Index());
        else
            Selected.erase(ARow.Index());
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
    // Matches the std::runtime_error that ExpectError catches in the tests.
    [[noreturn]] void RaiseGridError(const std::string& Message) override { throw std::runtime_error(Message); }
    // Records every change request and always allows it.
    bool CheckBoxChange(TRealCol ACol, TShownRow ARow, bool State) override
    {
        Changes.push_back({ACol.Index(), ARow.Index(), State});
        return true;
    }
    void RecordTextChange(TRealCol ACol, TShownRow ARow, const std::string& OldText,
                          const std::string& NewText) override
    {
        Undo.push_back({ACol.Index(), ARow.Index(), OldText, NewText});
    }
    void RecordStateChange(TRealCol ACol, TShownRow ARow, TCheckBoxState OldState, TCheckBoxState NewState) override
    {
        // States go into the same Undo list as their numeric text, so one list can be compared for
        // text and state records.
        Undo.push_back({ACol.Index(), ARow.Index(), std::to_string(OldState), std::to_string(NewState)});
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

    // The outline as the grid answers it: the node owning a shown row.
    std::map<int, int> Parents;
    bool AutoCheck = false;
    // Shown rows.
    std::set<int> Selected;
    bool Hotmail = false;
    bool Precise = false;
    bool Editable = true;
    TVAlignment VAlign = vtaTop;
    plat::TAlignment HAlign = plat::taLeftJustify;
    plat::TImageList* Images = nullptr;
    // The default format gives "2.50" for 2.5, and tests replace it to try other formats.
    std::string FloatFormat = "%.2f";
    // The grid's shown object; the store's answer once the test wires it.
    std::function<TCellGraphic*(TRealCol, TShownRow)> Shown;
    // Owns every stored and parked object. Clearing the map frees them all.
    std::map<TKey, std::unique_ptr<TCellGraphic>> Objects;
    std::map<TKey, std::string> Texts;
    std::vector<TChange> Changes;
    std::vector<TUndo> Undo;
    std::vector<plat::TPoint> Repaints;
    std::vector<plat::TPoint> TextChanges;
};

}  // namespace skelda::grid::testing
