#pragma once

// The character input's grid without a window: FakeInteractionGrid's lines and cells, the keys
// held, the search over the texts of one column, and every event, editor call, advance and search
// written to the log in the order it happens. An event can be made to free the grid (it answers
// false).

#include "grid/editing/keyboard/TCharInputHost.h"
#include "platform/core/Utf8.h"
#include "tests/grid/cells/FakeInteractionGrid.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace skelda::grid::testing {

class FakeCharInputGrid : public FakeInteractionGrid<TCharInputHost> {
public:
    using FakeInteractionGrid::FakeInteractionGrid;

    // ---- What a test sets ---------------------------------------------------------------------
    std::set<std::pair<int, int>> FormControls;
    bool ExcelDecimal = false;
    char32_t Separator = U',';
    bool Focused = true;
    std::set<int> Held;  // virtual keys held down
    std::set<std::pair<int, int>> ControlCells;
    // The column the search reads.
    int SearchCol = 1;
    std::string SearchInc;
    int SearchTics = 5;
    // Events and calls by name that free the grid: KeyPress, CanEdit, Advance, ...
    std::set<std::string> Frees;
    bool CanEditAnswer = true;
    // What the owner's OnKeyPress does with the key.
    std::function<void(char32_t&)> OnKeyPress;
    // Where the advance moves the current cell.
    plat::TGridCoord AdvanceTo{-1, -1};

    // ---- Settings ------------------------------------------------------------------------------
    bool ExcelStyleDecimalSeparator() const override { return ExcelDecimal; }
    char32_t DecimalSeparator() const override { return Separator; }
    bool KeyDown(int VKey) const override { return Held.count(VKey) > 0; }
    bool GridFocused() const override { return Focused; }

    // ---- Cells ---------------------------------------------------------------------------------
    bool IsControlCell(TShownCol ACol, TShownRow ARow) override
    {
        return ControlCells.count({ACol.Index(), ARow.Index()}) > 0;
    }
    bool HasFormControls(TShownCol ACol, TShownRow ARow) override
    {
        return FormControls.count({ACol.Index(), ARow.Index()}) > 0;
    }
    // Switching editing on shows or hides the library's editor, which the owner hears of.
    bool SetOptions(plat::TGridOptions Value) override
    {
        Opts = Value;
        return !Frees.count("Options");
    }
    bool CellEditQuery(TShownCol ACol, TShownRow ARow, bool& CanEdit) override
    {
        Log.push_back("CanEdit " + std::to_string(ACol.Index()) + "," + std::to_string(ARow.Index()));
        CanEdit = CanEditAnswer;
        return !Frees.count("CanEdit");
    }

    // ---- What a character does -----------------------------------------------------------------
    bool FireKeyPress(char32_t& Key) override
    {
        Log.push_back("KeyPress " + std::to_string(static_cast<unsigned>(Key)));
        if (OnKeyPress)
            OnKeyPress(Key);
        return !Frees.count("KeyPress");
    }
    bool ScrollInView(TShownCol ACol, TShownRow ARow) override
    {
        Log.push_back("ScrollInView " + std::to_string(ACol.Index()) + "," + std::to_string(ARow.Index()));
        TopLeft = {ACol.Index(), ARow.Index()};
        return true;
    }
    bool MouseDown(plat::TMouseButton, plat::TShiftState, int X, int Y) override
    {
        Log.push_back("MouseDown " + std::to_string(X) + "," + std::to_string(Y));
        return !Frees.count("MouseDown");
    }
    bool ShowEditorChar(char32_t Ch) override
    {
        Log.push_back("ShowEditorChar " + plat::CodePointToUtf8(Ch));
        Editing = true;
        return true;
    }
    bool CommitCellCache() override
    {
        Log.push_back("CommitCellCache");
        return true;
    }
    bool AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again, bool Forward, bool AutoEdit,
                           bool Force) override
    {
        auto flag = [](bool B) { return B ? "1" : "0"; };
        Log.push_back("Advance " + std::to_string(ACol.Index()) + "," + std::to_string(ARow.Index()) + " " + flag(DoEdit) +
                      flag(Again) + flag(Forward) + flag(AutoEdit) + flag(Force));
        if (AdvanceTo.X >= 0)
            Current = AdvanceTo;
        return !Frees.count("Advance");
    }

    // ---- Type-ahead search ---------------------------------------------------------------------
    std::string SearchText() const override { return SearchInc; }
    void SetSearchText(const std::string& Value) override { SearchInc = Value; }
    void ResetSearchTics() override { SearchTics = 0; }
    std::optional<TShownRow> Search(const std::string& s) override
    {
        Log.push_back("Search " + s);
        for (TShownRow r(FixedRows()); r.Index() < RowCount() - FixedFooters(); ++r)
            if (plat::Utf8UpperCase(CellText(TShownCol(SearchCol), r)).rfind(s, 0) == 0)
                return r;
        return std::nullopt;
    }
    bool SetRow(TShownRow ARow) override
    {
        Log.push_back("Row " + std::to_string(ARow.Index()));
        Current.Y = ARow.Index();
        return true;
    }
};

}  // namespace skelda::grid::testing
