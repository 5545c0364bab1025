// The Tab that leaves the grid is not overtaken and not swallowed: in every combination of
// goEditing, goTabs and TabToNextAtEnd, with the editor open or closed, what is typed after the
// Tab goes where the focus was sent, typed key by key or faster than the event queue runs.

#include "VezGridTesting.h"

#include "grid/settings/TNavigation.h"
#include "platform/controls/standard/TEdit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <utility>
#include <string>

namespace skelda::grid::testing {
namespace {

class VezGridTabLeavingTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetBounds(0, 0, 400, 200);
        // Made after the grid: the next control in the form's Tab order.
        Next->SetBounds(600, 320, 100, 22);
        Next->SetParent(form);
        Show();
    }
    void Type(const std::string& Text, bool Fast) { TypeKeys(ui, Text, Fast); }
    void SetOptions(bool Editing, bool Tabs)
    {
        plat::TGridOptions Options = grid->GetOptions();
        for (const auto& [Option, On] : {std::pair{plat::goEditing, Editing}, std::pair{plat::goTabs, Tabs}}) {
            if (On)
                Options.Include(Option);
            else
                Options.Exclude(Option);
        }
        grid->SetOptions(Options);
    }
    // The grid focused on its last cell, (1, 1) holding "first", the last cell ALast, the edit
    // empty, the pickers' type-ahead of a run before expired.
    void AtLastCell(const std::string& ALast)
    {
        grid->HideInplaceEdit();
        grid->SetCells(1, 1, "first");
        grid->SetCells(LastCol(), LastRow(), ALast);
        Next->SetText("");
        ui.Clock().Advance(1000);
        grid->SetFocus();
        grid->SetCol(LastCol());
        grid->SetRow(LastRow());
        ui.Pump();
    }
    int LastCol() const { return grid->GetColCount() - 1; }
    int LastRow() const { return grid->GetRowCount() - 1; }

    plat::TEdit* Next = new plat::TEdit(form);
};

// The Tab leaves the grid when the grid does not take it (goTabs off), or takes it at the last
// cell to hand the focus on (TabToNextAtEnd); "cd" typed after it is then the edit's, and the
// cells are as the edit before the Tab left them. Otherwise the grid keeps the focus.
TEST_F(VezGridTabLeavingTest, KeysAfterATabAtTheLastCellGoWhereTheTabSentTheFocus)
{
    for (const bool Editing : {false, true})
        for (const bool Tabs : {false, true})
            for (const bool ToNext : {false, true})
                for (const bool Open : {false, true})
                    for (const bool Fast : {false, true}) {
                        if (Open && !Editing)
                            continue;
                        SCOPED_TRACE(std::string(Editing ? "goEditing" : "no goEditing") + (Tabs ? ", goTabs" : "") +
                                     (ToNext ? ", TabToNextAtEnd" : "") + (Open ? ", editor open" : ", editor closed") +
                                     (Fast ? ", typed fast" : ", typed key by key"));
                        SetOptions(Editing, Tabs);
                        grid->Navigation().SetTabToNextAtEnd(ToNext);
                        AtLastCell("last");
                        Type(std::string(Open ? "ab" : "") + "\tcd", Fast);
                        const bool Leaves = !Tabs || ToNext;
                        EXPECT_EQ(Next->GetText(), Leaves ? "cd" : "");
                        EXPECT_EQ(Next->Focused(), Leaves);
                        EXPECT_EQ(grid->GetCells(LastCol(), LastRow()), Open ? "ab" : "last");
                        if (Leaves) {
                            EXPECT_EQ(grid->GetCells(1, 1), "first");
                        }
                    }
}

// Without goTabs no editor takes the Tab, as no cell validation asks for it: the Tab moves the
// focus on from the editor as from the grid, with what was typed stored.
TEST_F(VezGridTabLeavingTest, WithoutGoTabsATabInAnOpenEditorLeavesTheGrid)
{
    struct Case {
        TEditorType Kind;
        std::string Cell, Typed, Stored;
    };
    const Case Cases[] = {
        {edNormal, "", "ab", "ab"},
        {edSpinEdit, "", "12", "12"},
        {edComboEdit, "", "ab", "ab"},
        {edEditBtn, "", "ab", "ab"},
        {edUnitEditBtn, "", "12", "12"},
        {edDateEdit, "15/03/2024", "1", "01/03/2024"},
        {edNumeric, "", "12", "12"},
        {edUpperCase, "", "ab", "AB"},
        {edTrackbarDropDown, "", "8", "8"},
        {edMemoDropDown, "", "ab", "ab\r\n"},
        {edCalculatorDropDown, "", "12", "12.00"},
        {edTimePickerDropDown, "", "12", "12:  :  "},
        {edDetailDropDown, "", "ab", "ab"},
        {edGridDropDown, "", "ab", "ab"},
    };
    SetOptions(true, false);
    for (const Case& C : Cases)
        for (const bool Fast : {false, true}) {
            SCOPED_TRACE(std::to_string(C.Kind) + (Fast ? " typed fast" : " typed key by key"));
            grid->SetDefaultEditor(C.Kind);
            AtLastCell(C.Cell);
            Type(C.Typed + "\tcd", Fast);
            EXPECT_EQ(Next->GetText(), "cd");
            EXPECT_TRUE(Next->Focused());
            EXPECT_EQ(grid->GetCells(LastCol(), LastRow()), C.Stored);
        }
}

// A handler on the way of the Tab that leaves the grid at its last cell may free the grid: the
// Tab still hands the focus on, as it does when OnExit frees the grid, so "cd" typed after it is
// the edit's and not lost with no control focused. The Tab comes from the in-place editor, from
// a special editor or from the grid itself (no validation runs there).
TEST_F(VezGridTabLeavingTest, AHandlerThatFreesTheGridOnTheLeavingTabLeavesTheFocusOnTheNextControl)
{
    using TArm = std::function<void(TVezEzuzorEvad*& AGrid)>;
    struct Case {
        const char* Name;
        TArm Arm;
        bool Validates;
    };
    const Case Cases[] = {
        {"OnExit", [](TVezEzuzorEvad*& G) { G->OnExit = [&G](plat::TObject*) { delete std::exchange(G, nullptr); }; },
         false},
        {"OnCellValidate",
         [](TVezEzuzorEvad*& G) {
             G->OnCellValidate = [&G](plat::TObject*, int, int, std::string&, bool&) { delete std::exchange(G, nullptr); };
         },
         true},
        {"OnCellChanging",
         [](TVezEzuzorEvad*& G) {
             G->OnCellChanging = [&G](plat::TObject*, int, int, int, int, bool&) { delete std::exchange(G, nullptr); };
         },
         false},
        {"OnRowChanged",
         [](TVezEzuzorEvad*& G) { G->OnRowChanged = [&G](plat::TObject*, int, int) { delete std::exchange(G, nullptr); }; },
         false},
    };
    struct Way {
        const char* Name;
        TEditorType Kind;
        const char* Typed;
    };
    const Way Ways[] = {
        {"in the in-place editor", edNormal, "ab"},
        {"in a combo editor", edComboEdit, "ab"},
        {"on the grid", edNormal, ""},
    };
    delete std::exchange(grid, nullptr);
    for (const Case& C : Cases)
        for (const Way& W : Ways)
            for (const bool Fast : {false, true}) {
                // Without an edit nothing is validated.
                if (C.Validates && !*W.Typed)
                    continue;
                SCOPED_TRACE(std::string(C.Name) + ", " + W.Name + (Fast ? ", typed fast" : ", typed key by key"));
                TVezEzuzorEvad* G = new TVezEzuzorEvad(form);
                G->SetBounds(0, 0, 400, 200);
                G->SetParent(form);
                G->SetOptions(G->GetOptions() + plat::TGridOptions{plat::goEditing, plat::goTabs});
                G->Navigation().SetTabToNextAtEnd(true);
                G->SetDefaultEditor(W.Kind);
                Next->SetText("");
                G->SetFocus();
                G->SetCol(G->GetColCount() - 1);
                G->SetRow(G->GetRowCount() - 1);
                ui.Pump();
                C.Arm(G);
                try {
                    Type(std::string(W.Typed) + "\tcd", Fast);
                } catch (const std::exception& E) {
                    ADD_FAILURE() << E.what();
                }
                EXPECT_EQ(G, nullptr) << "the handler did not run";
                EXPECT_TRUE(Next->Focused());
                EXPECT_EQ(Next->GetText(), "cd");
                delete G;
            }
}

// On a real display (QT_QPA_PLATFORM=xcb, a window manager running, SKELDA_X11_TYPING set): the
// X server's own keyboard, through xdotool, types "ab", Tab, "cd" at the last cell of a grid
// beside an edit, twenty times for each setting that sends the Tab out of the grid; every other
// run keeps the grid's thread busy while all the keys wait in the queue. Skipped elsewhere.
TEST(VezGridTabOnARealDisplay, KeysTypedAfterTheTabThatLeavesTheGridLandInTheEdit)
{
    if (!std::getenv("SKELDA_X11_TYPING") || QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "set SKELDA_X11_TYPING and QT_QPA_PLATFORM=xcb on a display with a window manager";
    auto* Form = new plat::TForm(plat::Application);
    Form->SetBounds(50, 50, 700, 300);
    auto* Grid = new TVezEzuzorEvad(Form);
    Grid->SetParent(Form);
    Grid->SetBounds(0, 0, 420, 200);
    Grid->Navigation().SetTabToNextAtEnd(true);
    auto* Edit = new plat::TEdit(Form);
    Edit->SetParent(Form);
    Edit->SetBounds(450, 20, 200, 24);
    Form->Show();
    const auto Wait = [](int Ms) {
        QElapsedTimer T;
        T.start();
        while (T.elapsed() < Ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    Wait(800);
    Grid->Handle()->window()->activateWindow();
    Wait(300);
    const int LastCol = Grid->GetColCount() - 1, LastRow = Grid->GetRowCount() - 1;
    for (const bool Tabs : {true, false}) {
        SCOPED_TRACE(Tabs ? "goTabs and TabToNextAtEnd" : "without goTabs");
        std::cout << (Tabs ? "goTabs and TabToNextAtEnd\n" : "without goTabs\n");
        plat::TGridOptions Options = Grid->GetOptions();
        Options.Include(plat::goEditing);
        if (Tabs)
            Options.Include(plat::goTabs);
        else
            Options.Exclude(plat::goTabs);
        Grid->SetOptions(Options);
        int Landed = 0;
        for (int Run = 0; Run < 20; ++Run) {
            Grid->SetCells(1, 1, "first");
            Grid->SetCells(LastCol, LastRow, "");
            Edit->SetText("");
            Grid->SetFocus();
            Grid->SetCol(LastCol);
            Grid->SetRow(LastRow);
            Wait(300);
            const bool Queued = Run % 2 == 1;
            // Queued: the grid's thread waits for xdotool, so every key is queued before the first is read.
            std::system(Queued ? "xdotool type --delay 0 \"$(printf 'ab\\tcd')\""
                               : "(xdotool type --delay 0 \"$(printf 'ab\\tcd')\" &)");
            Wait(1200);
            if (Run == 19)
                std::system(Tabs ? "import -window root /tmp/skelda-x11-tab-gotabs.png"
                                 : "import -window root /tmp/skelda-x11-tab-nogotabs.png");
            Landed += Edit->GetText() == "cd" && Grid->GetCells(1, 1) == "first" &&
                      Grid->GetCells(LastCol, LastRow) == "ab";
            std::cout << "run " << Run << (Queued ? " (queued)" : "") << ": edit '" << Edit->GetText()
                      << "' first cell '" << Grid->GetCells(1, 1) << "' last cell '"
                      << Grid->GetCells(LastCol, LastRow) << "'\n";
            Grid->HideInplaceEdit();
        }
        EXPECT_EQ(Landed, 20);
    }
    delete Form;
}

}  // namespace
}  // namespace skelda::grid::testing
