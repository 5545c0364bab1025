/*
 * Saves a filled grid in file or stream form and loads the bytes into a fresh grid with the same
 * settings. It then loads them back into the grid that wrote them and checks that every cell and a
 * second save come out the same. The cases cover hidden columns at the start, middle and end,
 * hidden columns left out, and fixed columns and rows on each side, saved as cells or not. Save
 * and Load move the bytes through a temporary file or a memory stream. AllCells walks the shown
 * columns, mapping each to its real index.
 */
#include "grid/data/textformat/TTextFormat.h"

#include "platform/core/TStream.h"
#include "tests/grid/data/textformat/FakeTextFormatGrid.h"
#include "tests/platform/core/TempFiles.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace skelda::grid {
namespace {

using testing::FakeTextFormatGrid;

enum class TForm { File, Stream };

// Writes the grid in the form and gives back what was written.
std::string Save(FakeTextFormatGrid& Grid, TForm Form, const TempFolder& Folder)
{
    if (Form == TForm::File) {
        const std::string File = Folder.File("grid.txt");
        Grid.Format.File.SaveToFile(File, true);
        return ReadBytes(File);
    }
    plat::TMemoryStream Stream;
    Grid.Format.Stream.SaveToStream(Stream);
    return std::string(Stream.Bytes().begin(), Stream.Bytes().end());
}

void Load(FakeTextFormatGrid& Grid, TForm Form, const TempFolder& Folder, const std::string& Saved)
{
    if (Form == TForm::File) {
        const std::string File = Folder.File("grid.txt");
        WriteBytes(File, Saved);
        Grid.Format.File.LoadFromFile(File);
        return;
    }
    plat::TMemoryStream Stream;
    Stream.WriteBuffer(Saved.data(), static_cast<std::int64_t>(Saved.size()));
    // Rewinds so the load starts at the first byte written, since the stream form reads from the
    // current position.
    Stream.SetPosition(0);
    Grid.Format.Stream.LoadFromStream(Stream);
}

// Every cell of the grid, fixed ones too, by shown column and row.
std::string AllCells(FakeTextFormatGrid& Grid)
{
    std::ostringstream Out;
    // The counts head the text, so a change in size shows in the comparison as well as a change in
    // any cell.
    Out << Grid.ColCount() << "x" << Grid.RowCount() << ":";
    for (int R = 0; R < Grid.RowCount(); ++R)
        for (TShownCol C(0); C.Index() < Grid.ColCount(); ++C)
            Out << Grid.At(Grid.ToReal(C).Index(), R) << "|";
    return Out.str();
}

TEST(TextFormatRoundTrip, AGridReadsBackWhatItWrote)
{
    struct Case {
        const char* Name;
        TForm Form;
        bool FixedCells;
        bool HiddenCells;
        std::set<int> Hidden;  // real columns
        int FixedC, FixedR, FixedRight, Footers;
    };
    // FixedCells decides whether the fixed columns and rows are saved as cells. FixedC, FixedR,
    // FixedRight and Footers give the fixed lines on the left, top, right and bottom.
    const Case Cases[] = {
        {"file, hidden first", TForm::File, true, true, {0}, 0, 0, 0, 0},
        {"file, hidden between", TForm::File, true, true, {2, 3}, 0, 0, 0, 0},
        {"file, hidden last", TForm::File, true, true, {5}, 0, 0, 0, 0},
        {"file, hidden between fixed lines", TForm::File, false, true, {3}, 1, 1, 1, 1},
        {"file, hidden left out", TForm::File, true, false, {2}, 0, 0, 0, 0},
        {"file, fixed right columns", TForm::File, false, false, {}, 1, 0, 2, 0},
        {"file, fixed footer rows", TForm::File, false, false, {}, 0, 1, 0, 2},
        {"file, fixed lines on every side", TForm::File, false, false, {}, 1, 1, 1, 1},
        {"file, fixed lines saved", TForm::File, true, false, {}, 1, 1, 1, 1},
        {"stream, fixed right columns", TForm::Stream, false, false, {}, 1, 0, 2, 0},
        {"stream, fixed footer rows", TForm::Stream, false, false, {}, 0, 1, 0, 2},
        {"stream, fixed lines on every side", TForm::Stream, false, false, {}, 1, 1, 1, 1},
        {"stream, fixed lines saved", TForm::Stream, true, false, {}, 1, 1, 1, 1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TempFolder Folder;
        FakeTextFormatGrid Grid;
        Grid.Fill(6, 5);
        Grid.HiddenCols = C.Hidden;
        Grid.HiddenCells = C.HiddenCells;
        Grid.FixedCells = C.FixedCells;
        Grid.FixedC = C.FixedC;
        Grid.FixedR = C.FixedR;
        Grid.FixedRight = C.FixedRight;
        Grid.Footers = C.Footers;
        // A distinct width on each real column makes a width saved onto the wrong column show up
        // in the byte comparison.
        for (int Col = 0; Col < 6; ++Col)
            Grid.Widths[Col] = 20 + Col;
        const std::string First = Save(Grid, C.Form, Folder);

        // A fresh grid shows the hidden columns it was given; its texts are all there.
        FakeTextFormatGrid Fresh;
        Fresh.CopySettingsFrom(Grid);
        Fresh.HiddenCells = C.HiddenCells;
        Load(Fresh, C.Form, Folder, First);
        // With HiddenCells the hidden columns were written as ordinary columns, so a grid that
        // hides nothing gains that many shown columns. Without it they were left out and the count
        // matches.
        EXPECT_EQ(Fresh.ColCount(), Grid.ColCount() + (C.HiddenCells ? Grid.NumHiddenColumns() : 0));
        EXPECT_EQ(Fresh.RowCount(), Grid.RowCount());
        // Saving the fresh grid must give the same bytes, so every position and width read back
        // onto the column it came from.
        EXPECT_EQ(Save(Fresh, C.Form, Folder), First);

        const std::string Before = AllCells(Grid);
        // Loading into the grid that still hides its columns must leave the shown cells as they
        // were. It must also leave the hidden columns' texts, which Fill set to column:row, in
        // place.
        Load(Grid, C.Form, Folder, First);
        EXPECT_EQ(AllCells(Grid), Before);
        for (const int Hidden : C.Hidden)
            EXPECT_EQ(Grid.At(Hidden, 1), std::to_string(Hidden) + ":1");
        // Widths too land on their own columns in the grid that hides some.
        EXPECT_EQ(Save(Grid, C.Form, Folder), First);
    }
}

}  // namespace
}  // namespace skelda::grid
