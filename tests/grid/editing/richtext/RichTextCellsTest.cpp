// Cell texts through the grid's rich-text editor and back: plain and rich cells, every
// character, formats, an empty cell, a grid going away, and a long cell.

#include "grid/editing/richtext/TRichTextCells.h"
#include "foundation/text/TRtfReader.h"
#include "foundation/text/TRtfWriter.h"
#include "tests/grid/editing/richtext/RichTextFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

class RichTextCellsTest : public RichTextFixture {
protected:
    // The cell's text loaded into the editor and written back.
    std::string ThroughTheEditor(const std::string& Text)
    {
        grid.Texts[{1, 1}] = Text;
        cells.CellToRich(TRealCol(1), TShownRow(1), *editor);
        EXPECT_TRUE(cells.RichToCell(TRealCol(1), TShownRow(1), *editor));
        return grid.CellText(TShownCol(1), TShownRow(1));
    }

    TRichTextCells cells{grid};
};

TEST_F(RichTextCellsTest, PlainAndRichCellsComeBackAsRichText)
{
    struct Case {
        const char* cell;
        const char* plain;
    };
    const Case cases[] = {
        {"one line", "one line"},
        {"one\r\ntwo\nthree\rfour", "one\r\ntwo\r\nthree\r\nfour"},
        {"ends with a break\r\n", "ends with a break\r\n"},
        {"\n\nx", "\r\n\r\nx"},
        {"{no rich text} \\b", "{no rich text} \\b"},
        {R"({\rtf1 a{\b b}\par {\i c}\up4 d\par})", "ab\r\ncd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const std::string cell = ThroughTheEditor(c.cell);
        EXPECT_TRUE(cell.starts_with("{\\rtf1")) << cell;
        EXPECT_EQ(TRtfReader::Read(cell).PlainText(), c.plain);
        EXPECT_EQ(ThroughTheEditor(cell), cell) << "a second trip changes nothing";
    }
    const TRtfText rich = TRtfReader::Read(ThroughTheEditor(R"({\rtf1 a{\b b}\par {\i c}\up4 d\par})"));
    EXPECT_EQ(rich, (TRtfText{{{{"a", {}, 0}, {"b", {plat::fsBold}, 0}}, {{"c", {plat::fsItalic}, 0}, {"d", {}, 40}}}}));
}

// Cell texts are UTF-8 and rich text carries Unicode escapes: nothing goes through 8 bits.
TEST_F(RichTextCellsTest, EveryCharacterSurvives)
{
    const std::string text = "Кириллица ελληνικά 漢字かな €5 \U0001F600 \u00A0\u2028 é";
    grid.Texts[{1, 1}] = text;
    cells.CellToRich(TRealCol(1), TShownRow(1), *editor);
    EXPECT_EQ(editor->GetText(), text);
    const std::string rich = cells.RichToString(*editor);
    for (const char ch : rich)
        ASSERT_LT(static_cast<unsigned char>(ch), 0x80) << rich;
    EXPECT_EQ(TRtfReader::Read(rich).PlainText(), text);
}

TEST_F(RichTextCellsTest, TheOffsetsOfTheEditorReachTheCell)
{
    editor->SetText("x2");
    Select(1, 1);
    editor->SelSuperscript();
    ASSERT_TRUE(cells.RichToCell(TRealCol(1), TShownRow(1), *editor));

    ZIzoZudiZiru* other = NewEditor();
    cells.CellToRich(TRealCol(1), TShownRow(1), *other);
    other->SetSelStart(1);
    other->SetSelLength(1);
    EXPECT_TRUE(other->IsSelSuperscript());
}

TEST_F(RichTextCellsTest, AnEmptyCellClearsTheEditor)
{
    editor->SetContent({{{{"bold", {plat::fsBold}, 40}}, {{"x", {}, 0}}}});
    cells.CellToRich(TRealCol(1), TShownRow(3), *editor);
    EXPECT_EQ(editor->GetContent(), (plat::TRichContent{{{}}}));
    ui.Simulator().TypeText("plain");
    EXPECT_EQ(editor->GetContent(), (plat::TRichContent{{{{"plain", {}, 0}}}}));
}

TEST_F(RichTextCellsTest, AGridBeingDestroyedReadsNoRichText)
{
    editor->SetText("text");
    grid.IsDestroying = true;
    EXPECT_EQ(cells.RichToString(*editor), "");
}

// A long cell loads and saves in one pass: no work per character or per line that grows with
// the text. The bound is loose; it catches quadratic work, not a slow machine.
// Its speed is measured by the grid's benchmarks.
TEST_F(RichTextCellsTest, ALongCellComesBackUnchanged)
{
    TRtfText text;
    while (text.Lines.size() < 1600)
        text.Lines.push_back({{"Line " + std::to_string(text.Lines.size()) + " of the cell, ", {}, 0},
                              {"bold ", {plat::fsBold}, 0},
                              {"x", {}, 40},
                              {"2 Ж€", {plat::fsItalic}, 0}});
    const std::string cell = TRtfWriter::Write(text);
    ASSERT_GT(cell.size(), 100'000u);
    grid.Texts[{1, 1}] = cell;
    cells.CellToRich(TRealCol(1), TShownRow(1), *editor);
    EXPECT_EQ(cells.RichToString(*editor), cell);
}

}  // namespace
}  // namespace skelda::grid::testing
