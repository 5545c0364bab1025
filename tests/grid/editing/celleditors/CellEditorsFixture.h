#pragma once

// A shown form holding one cell editor on the fake grid, a control that stands in for the
// grid's window and takes the focus when the edit ends, and keys and characters sent through
// the input simulator as a user types them.

#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/core/FormatSettings.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/grid/editing/celleditors/FakeCellEditorGrid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>
#include <string>

namespace skelda::grid::testing {

// The process-wide format settings at their defaults for a test, put back after it.
class ScopedFormatSettings {
public:
    ScopedFormatSettings() { plat::FormatSettings() = plat::DefaultFormatSettings(); }
    ~ScopedFormatSettings() { plat::FormatSettings() = FSaved; }
    ScopedFormatSettings(const ScopedFormatSettings&) = delete;
    ScopedFormatSettings& operator=(const ScopedFormatSettings&) = delete;

private:
    plat::TFormatSettings FSaved = plat::FormatSettings();
};

// The keys every editor hands back to the grid, by name for the tables.
struct TKeyCase {
    const char* Name;
    unsigned Key;
    bool Tabs;
    bool AdvanceOnEnter;
    const char* Handed;
};

class CellEditorsFixture : public ::testing::Test {
protected:
    CellEditorsFixture()
    {
        form->SetBounds(0, 0, 500, 400);
        gridWindow->SetBounds(10, 200, 120, 22);
        gridWindow->SetParent(form);
        grid.GridControl = gridWindow;
        grid.GridSender = form;
        form->Show();
    }

    // An editor of class T on the form and the fake grid, shown and focused, the log empty.
    template <typename T>
    T* Open(plat::TRect Bounds = plat::Bounds(10, 10, 160, 22))
    {
        auto* editor = new T(form);
        editor->SetBoundsRect(Bounds);
        editor->SetParent(form);
        editor->SetHost(&grid);
        grid.Editor = editor;
        Reopen(*editor);
        return editor;
    }
    // The edit starts again on the same editor.
    void Reopen(plat::TWinControl& Editor)
    {
        // The focus moves over while no edit is under way: the editor it leaves closes nothing.
        grid.Editing = false;
        Editor.SetVisible(true);
        Editor.SetEnabled(true);
        Editor.SetFocus();
        ui.Pump();
        grid.Editing = true;
        grid.Log.clear();
    }
    void Press(unsigned Key, plat::TShiftState Shift = {})
    {
        ui.Simulator().KeyPress(Key, Shift);
        ui.Pump();
    }
    void Type(const std::string& Text)
    {
        ui.Simulator().TypeText(Text);
        ui.Pump();
    }
    int Beeps() { return ui.Base().Beeper().Count(); }
    void SetTabs(bool On)
    {
        if (On)
            grid.Opts.Include(plat::goTabs);
        else
            grid.Opts.Exclude(plat::goTabs);
    }
    // Each case's key pressed on an editor Start opens afresh, and what the key handed the grid.
    template <typename TStart>
    void ExpectKeys(std::span<const TKeyCase> Cases, TStart Start)
    {
        for (const TKeyCase& c : Cases) {
            SCOPED_TRACE(c.Name);
            SetTabs(c.Tabs);
            grid.Nav.SetAdvanceOnEnter(c.AdvanceOnEnter);
            Start();
            Press(c.Key);
            EXPECT_EQ(grid.Handed(), c.Handed);
        }
    }

    ScopedFormatSettings locale;
    // The grid outlives the environment, which frees the form and the editors on it.
    FakeCellEditorGrid grid;
    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    plat::TEdit* gridWindow = new plat::TEdit(form);
};


}  // namespace skelda::grid::testing
