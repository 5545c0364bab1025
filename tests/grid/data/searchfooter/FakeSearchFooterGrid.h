/*
 * Stands in for the grid as TSearchFooterHost in search-footer tests. It keeps no cells, only a
 * cursor cell, a find column and a top row that the footer's calls change. Find records its
 * parameters, logs the text and start cell, and returns what OnFind yields. The three owner events
 * log themselves and return false when GoneAfter names them, which is how a test makes the owner
 * free the grid. Scrolling and highlighting only log, so a test reads the order of the footer's
 * requests from Log. A test builds the grid, sets the public fields, then calls Show before
 * anything needs the bar's controls.
 */
#pragma once

// A grid for the search footer without cells: a real search bar on a shown form, the settings,
// the lines the footer scrolls (TFakeGridLines: five columns, a hundred rows, ten of them
// visible), and a log of what the footer asks the grid to find, highlight, scroll and report.
// Find answers what the test scripts, (-1, -1) by default.

#include "grid/controls/TSearchPanel.h"
#include "grid/data/searchfooter/TSearchFooterHost.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TSearchFooter.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/testing/EventLog.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/grid/support/FakeGridLines.h"

#include <functional>
#include <string>

namespace skelda::grid::testing {

inline std::string CellText(plat::TPoint Cell)
{
    // Formats a cell as "(x,y)", e.g. {2, 7} gives "(2,7)", so log lines can be compared as
    // strings.
    return "(" + std::to_string(Cell.X) + "," + std::to_string(Cell.Y) + ")";
}

class FakeSearchFooterGrid final : public TSearchFooterHost, public TFakeGridLines {
public:
    FakeSearchFooterGrid() : TFakeGridLines(5, 100)
    {
        Form->SetBounds(0, 0, 700, 300);
        // The form owns the panel, which has no parent until Show.
        Panel = new TSearchPanel(Form);
        Panel->SetBounds(0, 0, 600, 0);
    }
    // The bar parented and shown, its children made.
    void Show()
    {
        // The panel is parented and the form shown before the panel's handle is forced.
        Panel->SetParent(Form);
        Form->Show();
        Panel->HandleNeeded();
    }

    // ---- What a test sets up and reads --------------------------------------------------------
    plat::testing::UiTestEnvironment Ui;
    // Created from Application after Ui, which is declared first and so built first.
    plat::TForm* Form = new plat::TForm(plat::Application);
    TSearchPanel* Panel = nullptr;
    TSearchFooter Footer{true};
    TControlLook Look;
    bool Adapt = false;
    bool Loading = false;
    bool FloatingFooter = false;
    // (-1, -1) means no search cell yet.
    plat::TPoint Cell{-1, -1};
    int FindCol = -1;
    std::function<plat::TPoint(plat::TPoint Start, const std::string& s, TFindParams Params)> OnFind;
    std::function<void(const std::string& Value, bool& DefaultSearch)> OnEditChange;
    // Holds the parameters of the most recent Find only.
    TFindParams LastParams;
    // The owner's event ("edit change", "action" or "closing") in which the owner frees the grid.
    std::string GoneAfter;
    plat::testing::EventLog Log;

    // ---- TSearchFooterHost ----------------------------------------------------------------------
    TSearchPanel* SearchFooterPanel() override { return Panel; }
    TSearchFooter& SearchFooter() override { return Footer; }
    TControlLook& ControlLook() override { return Look; }
    bool AutoThemeAdapt() const override { return Adapt; }
    bool IsLoading() const override { return Loading; }
    bool SetTopRow(TShownRow ARow) override
    {
        // Moves the fake lines' top row, so later visibility checks see the scroll.
        TopLeft.Y = ARow.Index();
        Log.Add("top " + std::to_string(ARow.Index()));
        return true;
    }
    bool FloatingFooterVisible() const override { return FloatingFooter; }
    void ScrollAboveSearchFooter() override { Log.Add("above footer"); }
    bool ScrollCellIntoView(TShownCol ACol, TShownRow ARow) override
    {
        Log.Add("show " + CellText({ACol.Index(), ARow.Index()}));
        return true;
    }
    bool Find(plat::TPoint StartCell, const std::string& s, TFindParams FindParams, plat::TPoint& Found) override
    {
        LastParams = FindParams;
        Log.Add("find " + s + " from " + CellText(StartCell));
        // Returns true in every case; "not found" is a Found of (-1, -1).
        Found = OnFind ? OnFind(StartCell, s, FindParams) : plat::TPoint{-1, -1};
        return true;
    }
    plat::TPoint GetSearchCell() const override { return Cell; }
    void SetSearchCell(plat::TPoint Value) override { Cell = Value; }
    void SetFindCol(TShownCol ACol) override { FindCol = ACol.Index(); }
    void HilightInGrid(bool DoFixed, bool DoCase, const std::string& HiText) override
    {
        // Logs lines such as "hilite grid fixed case abc".
        Log.Add(Flags("hilite grid", DoFixed, DoCase) + " " + HiText);
    }
    void HilightInCol(bool DoFixed, bool DoCase, TRealCol ACol, const std::string& HiText) override
    {
        Log.Add(Flags("hilite col " + std::to_string(ACol.Index()), DoFixed, DoCase) + " " + HiText);
    }
    void UnHilightInGrid(bool DoFixed) override { Log.Add(Flags("unhilite grid", DoFixed, false)); }
    void UnHilightInCol(bool DoFixed, TRealCol ACol) override
    {
        Log.Add(Flags("unhilite col " + std::to_string(ACol.Index()), DoFixed, false));
    }
    // The handler may clear DefaultSearch. The return is false only when GoneAfter is "edit
    // change".
    bool SearchEditChange(const std::string& Value, bool& DefaultSearch) override
    {
        Log.Add("edit change " + Value);
        if (OnEditChange)
            OnEditChange(Value, DefaultSearch);
        return GoneAfter != "edit change";
    }
    bool SearchFooterAction(const std::string& Value, plat::TPoint At, TSearchFooterStep Step) override
    {
        // Indexed by the step's integer value, in the order first, previous, next. Example:
        // "action next abc (1,4)".
        static const char* const Names[] = {"first", "previous", "next"};
        Log.Add(std::string("action ") + Names[static_cast<int>(Step)] + " " + Value + " " + CellText(At));
        return GoneAfter != "action";
    }
    bool SearchFooterClosing() override
    {
        Log.Add("closing");
        return GoneAfter != "closing";
    }

private:
    // Appends " fixed" before " case", e.g. "unhilite col 2 fixed".
    static std::string Flags(std::string What, bool DoFixed, bool DoCase)
    {
        if (DoFixed)
            What += " fixed";
        if (DoCase)
            What += " case";
        return What;
    }
};

}  // namespace skelda::grid::testing
