/*
 * Test fixture that puts a TGridClipboard over a FakeClipboardGrid and gives it a TBlockClipboard
 * of its own. Helpers offer plain text on that board, read what the board holds, and paste text at
 * a shown cell. A paste leaves its row and column counts in Rows and Cols.
 */
#pragma once

#include "grid/data/clipboard/TGridClipboard.h"
#include "platform/system/MimeTypes.h"
#include "tests/grid/data/clipboard/FakeClipboardGrid.h"

#include <gtest/gtest.h>

namespace skelda::grid::testing {

// The clipboard part on a fake grid, with an in-process clipboard of its own.
class ClipboardFixture : public ::testing::Test {
protected:
    ClipboardFixture()
    {
        // Routes the host's per-cell paste back into the clipboard part, as the grid's own
        // PasteCellText would.
        Grid.PasteCellHook = [this](TShownCol ACol, TShownRow ARow, const std::string& Value) {
            Clip.PasteCellText(ACol, ARow, Value);
        };
    }
    std::string Held(std::string_view MimeType = plat::kMimeText) const
    {
        return Board.Data(MimeType).value_or("<none>");
    }
    void Offer(const std::string& Text)
    {
        plat::TMimeData Content;
        Content.SetData(plat::kMimeText, Text);
        Board.SetContent(Content);
    }
    // At a shown cell.
    int PasteText(int ACol, int ARow, const std::string& Text)
    {
        return Clip.PasteTextAt(TShownCol(ACol), TShownRow(ARow), Rows, Cols, Text);
    }

    FakeClipboardGrid Grid;
    TGridClipboard Clip{Grid};
    TBlockClipboard Board;
    int Rows = -1;
    int Cols = -1;
};

}  // namespace skelda::grid::testing
