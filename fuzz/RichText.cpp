// Cell texts through the grid's rich-text editor and back: any UTF-8 text loads into the editor
// with every character (line breaks as the editor keeps them), its rich text is 7-bit and reads
// back as the editor's content, and loading that rich text again changes nothing. A text that
// starts as rich text ("{\") loads as rich text, with the characters the reader gives it.
//
// Input: the cell's text; bytes that are not UTF-8 stand for U+FFFD.

#include "FontconfigLeaks.h"
#include "FuzzSupport.h"
#include "HeadlessWidgets.h"

#include "grid/editing/richtext/TRichTextCells.h"
#include "grid/editing/richtext/ZIzoZudiZiru.h"
#include "foundation/text/TRtfReader.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/Utf8.h"
#include "tests/grid/editing/richtext/FakeRichEditGrid.h"

#include <cstdint>
#include <string>
#include <string_view>

using skelda::fuzz::Check;
using namespace skelda::grid;
using skelda::grid::testing::FakeRichEditGrid;

namespace {

// The text as the editor holds it: CR LF, LF, CR and Qt's paragraph mark U+2029 are line breaks
// (CR LF when read), Qt's frame marks U+FDD0 and U+FDD1 read as U+FFFD.
std::string AsTheEditorKeepsIt(const std::string& Text)
{
    std::string result;
    const std::u32string chars = plat::Utf8ToCodePoints(Text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t ch = chars[i];
        if (ch == U'\r' || ch == U'\n' || ch == 0x2029) {
            result += "\r\n";
            if (ch == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n')
                ++i;
        } else {
            result += plat::CodePointToUtf8(ch == 0xFDD0 || ch == 0xFDD1 ? 0xFFFD : ch);
        }
    }
    return result;
}

TRtfText RtfOf(const plat::TRichContent& Content)
{
    TRtfText text;
    for (const plat::TRichLine& line : Content.Lines) {
        auto& runs = text.Lines.emplace_back();
        for (const plat::TRichRun& run : line)
            runs.push_back({run.Text, run.Style, run.OffsetTwips});
    }
    return text;
}

struct TWorkbench {
    FakeRichEditGrid Grid{3, 3};
    plat::TForm* Form = new plat::TForm(nullptr);
    ZIzoZudiZiru* Editor = nullptr;
    TRichTextCells Cells{Grid};

    TWorkbench()
    {
        Form->SetBounds(0, 0, 300, 200);
        Editor = new ZIzoZudiZiru(Form);
        Editor->SetParent(Form);
        Editor->SetBounds(0, 0, 120, 40);
        Editor->SetHost(&Grid);
        Grid.Inplace = Editor;
        Editor->HandleNeeded();
    }
};

// Made once and kept to the end: the editor lives as long as the application.
TWorkbench& Bench()
{
    static TWorkbench* bench = new TWorkbench;
    return *bench;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
    skelda::fuzz::StartHeadlessWidgets(Argc, Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size > 4096)
        return 0;
    std::string cell;
    for (const char32_t ch : plat::Utf8ToCodePoints(skelda::fuzz::AsText(Data, Size)))
        cell += plat::CodePointToUtf8(ch);

    TWorkbench& bench = Bench();
    bench.Grid.Texts[{1, 1}] = cell;
    bench.Cells.CellToRich(TRealCol(1), TShownRow(1), *bench.Editor);
    const std::string shown = bench.Editor->GetText();
    if (cell.starts_with("{\\"))
        Check(shown == AsTheEditorKeepsIt(TRtfReader::Read(cell).PlainText()), "rich text loaded otherwise", shown);
    else
        Check(shown == AsTheEditorKeepsIt(cell), "plain text loaded otherwise", shown);

    const plat::TRichContent content = bench.Editor->GetContent();
    const std::string rich = bench.Cells.RichToString(*bench.Editor);
    for (const char ch : rich)
        Check(static_cast<unsigned char>(ch) < 0x80, "a byte beyond 7 bits written", rich);
    Check(TRtfReader::Read(rich) == RtfOf(content), "the rich text reads back otherwise", rich);

    Check(bench.Cells.RichToCell(TRealCol(1), TShownRow(1), *bench.Editor), "the grid went away");
    bench.Cells.CellToRich(TRealCol(1), TShownRow(1), *bench.Editor);
    Check(bench.Editor->GetContent() == content, "the cell's rich text loads otherwise", rich);
    return 0;
}
