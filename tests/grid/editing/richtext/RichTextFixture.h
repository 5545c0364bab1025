#pragma once

// A form holding the grid's rich-text editor on a fake grid, with a plain edit standing in for
// the grid's window and another one elsewhere on the form.

#include "grid/editing/richtext/ZIzoZudiZiru.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/grid/editing/richtext/FakeRichEditGrid.h"

#include <gtest/gtest.h>

namespace skelda::grid::testing {

class RichTextFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        form->SetBounds(0, 0, 500, 400);
        editor = NewEditor();
        grid.Inplace = grid.Editor = editor;
        gridStandIn = AddEdit(300);
        elsewhere = AddEdit(340);
        grid.GridStandIn = gridStandIn;
        grid.Current = {1, 2};
        // The editor stands open over the current cell.
        grid.Editing = true;
        form->Show();
        editor->SetFocus();
    }
    ZIzoZudiZiru* NewEditor()
    {
        auto* made = new ZIzoZudiZiru(form);
        made->SetParent(form);
        made->SetBounds(10, 10, 200, 40);
        made->SetHost(&grid);
        return made;
    }
    plat::TEdit* AddEdit(int Top)
    {
        auto* edit = new plat::TEdit(form);
        edit->SetParent(form);
        edit->SetBounds(10, Top, 100, 21);
        return edit;
    }
    void Select(int Start, int Length)
    {
        editor->SetSelStart(Start);
        editor->SetSelLength(Length);
    }

    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    FakeRichEditGrid grid{5, 10};
    ZIzoZudiZiru* editor = nullptr;
    plat::TEdit* gridStandIn = nullptr;
    plat::TEdit* elsewhere = nullptr;
};

}  // namespace skelda::grid::testing
