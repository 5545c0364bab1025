#pragma once

// What the string grid's tests share: a grid that counts its cell repaints and opens its
// protected hooks and a fixture with a form around it. The grid and the form fault when read
// after they are freed, so that a step run on after a handler freed them fails in every build.

#include "grid/model/TVezEzuzorEvad.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/grid/cells/BlockConsistency.h"
#include "platform/testing/UnreadableWhenFreed.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace skelda::dropdowns {
class TVezCustomDropDown;
}

namespace skelda::grid::testing {

// The grid's drop-down editor of that kind (VezGridDropDownEditorsTest.cpp).
dropdowns::TVezCustomDropDown& DropDownOf(TVezEzuzorEvad& Grid, TEditorType Kind);

// A cell as the tests' event logs name it: "column,row".
inline std::string CellName(int ACol, int ARow)
{
    return std::to_string(ACol) + "," + std::to_string(ARow);
}

class TProbeGrid : public TVezEzuzorEvad, public plat::testing::TUnreadableWhenFreed {
public:
    using TVezEzuzorEvad::TVezEzuzorEvad;
    using TVezEzuzorEvad::Click;
    using TVezEzuzorEvad::GetCellPropertyDefaults;
    using TVezEzuzorEvad::SetGridState;
    plat::TGridScrollInfo ScrollInfoOf(int ABar) const { return GetScrollInfo(ABar); }
    bool ScrollBarShownOf(int ABar) const { return GetScrollBarShown(ABar); }
    bool ScrollBarEnabledOf(int ABar) const { return GetScrollBarEnabled(ABar); }

    void RepaintCell(int ADisplCol, int ADisplRow) override
    {
        ++CellRepaints;
        RepaintedCells.insert({ADisplCol, ADisplRow});
        TVezEzuzorEvad::RepaintCell(ADisplCol, ADisplRow);
    }
    void SetCellText(int ACol, int ARow, const std::string& Value) override
    {
        if (OnWrite)
            OnWrite(ACol, ARow);
        TVezEzuzorEvad::SetCellText(ACol, ARow, Value);
    }

    int CellRepaints = 0;
    // The cells asked to repaint, display column and row.
    std::set<std::pair<int, int>> RepaintedCells;
    std::function<void(int ACol, int ARow)> OnWrite;
};

class TProbeForm : public plat::TForm, public plat::testing::TUnreadableWhenFreed {
public:
    using plat::TForm::TForm;
};

// A probe grid on a form, parented and shown when the test asks for a window.
class VezGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form->SetBounds(0, 0, 800, 600);
        grid = new TProbeGrid(form);
    }
    void Show()
    {
        grid->SetParent(form);
        form->Show();
    }
    // The main window's results table: 25 x 20 cells of 28 x 15 pixels, no fixed lines.
    void MakeResultsTable()
    {
        grid->SetColCount(25);
        grid->SetRowCount(20);
        grid->SetFixedRows(0);
        grid->SetFixedCols(0);
        grid->SetDefaultColWidth(28);
        grid->SetDefaultRowHeight(15);
    }

    plat::testing::UiTestEnvironment ui;
    TProbeForm* form = new TProbeForm(plat::Application);
    TProbeGrid* grid = nullptr;
};

// Types Text as a person does: what each key posts is handled before the next.
inline void TypeKeyByKey(plat::testing::UiTestEnvironment& Ui, const std::string& Text)
{
    for (const char Ch : Text) {
        Ui.Simulator().TypeText(std::string(1, Ch));
        Ui.Pump();
    }
}

// Types Text into the focused control, a tab character as the Tab key: with Fast every key before
// the event queue runs (a scanner, a tool that types a paste, a remote desktop), else key by key.
inline void TypeKeys(plat::testing::UiTestEnvironment& Ui, const std::string& Text, bool Fast)
{
    for (const char Ch : Text) {
        if (Ch == '\t')
            Ui.Simulator().KeyPress(plat::VK_TAB);
        else
            Ui.Simulator().TypeText(std::string(1, Ch));
        if (!Fast)
            Ui.Pump();
    }
    Ui.Pump();
}

// The cells the grid paints again after AChange, once the paints it had waiting are done: each
// as OnDrawCell names it, real column and shown row.
inline std::set<std::pair<int, int>> CellsPaintedAfter(TVezEzuzorEvad& AGrid, const std::function<void()>& AChange)
{
    plat::Application->ProcessMessages();
    std::set<std::pair<int, int>> Painted;
    AGrid.OnDrawCell = [&Painted](plat::TObject*, int ACol, int ARow, plat::TRect, plat::TGridDrawState) {
        Painted.insert({ACol, ARow});
    };
    AChange();
    plat::Application->ProcessMessages();
    AGrid.OnDrawCell = nullptr;
    return Painted;
}

// The display row that column 0 names ARowLabel, for tests whose rows carry where they started;
// a failure and -1 when no row shown does.
inline int DisplRowOf(const TVezEzuzorEvad& AGrid, const std::string& ARowLabel)
{
    for (int ADisplRow = 0; ADisplRow < AGrid.GetRowCount(); ++ADisplRow)
        if (AGrid.GetCells(0, ADisplRow) == ARowLabel)
            return ADisplRow;
    ADD_FAILURE() << ARowLabel << " is not shown";
    return -1;
}

}  // namespace skelda::grid::testing
