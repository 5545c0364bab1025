/*
 * Converts between a cell's stored text and a rich edit's content of lines and runs. Parsed rich
 * text and plain text both map into that content, and the content maps back into rich text.
 * CellToRich picks the reader by how the text opens. Writing always produces rich text through
 * RichToString, so a plain cell that goes through RichToCell comes back as rich text.
 */
#include "grid/editing/richtext/TRichTextCells.h"

#include "grid/editing/richtext/TRichEditHost.h"
#include "foundation/text/TRtfReader.h"
#include "foundation/text/TRtfWriter.h"
#include "platform/controls/standard/TRichEdit.h"

namespace skelda::grid {

using namespace foundation;

namespace {

plat::TRichContent ContentOfPlainText(const std::string& Text)
{
    plat::TRichContent content;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = Text.find_first_of("\r\n", start);
        plat::TRichLine& line = content.Lines.emplace_back();
        // Every break starts a new line, so a trailing break leaves an empty last line. For
        // "ab\r\ncd", the first pass takes "ab" (end 2, length 2). The next start is 4, and npos
        // runs "cd" to the end.
        const std::size_t length = end == std::string::npos ? std::string::npos : end - start;
        if (length != 0 && start < Text.size())
            line.push_back({Text.substr(start, length), {}, 0});
        if (end == std::string::npos)
            return content;
        // CR LF counts as one break; a lone CR or LF counts as one too.
        start = end + (Text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

plat::TRichContent ContentOfRtf(const TRtfText& Text)
{
    plat::TRichContent content;
    for (const std::vector<TRtfRun>& line : Text.Lines) {
        plat::TRichLine& runs = content.Lines.emplace_back();
        for (const TRtfRun& run : line)
            runs.push_back({run.Text, run.Style, run.OffsetTwips});
    }
    return content;
}

TRtfText RtfOfContent(const plat::TRichContent& Content)
{
    TRtfText text;
    for (const plat::TRichLine& line : Content.Lines) {
        std::vector<TRtfRun>& runs = text.Lines.emplace_back();
        for (const plat::TRichRun& run : line)
            runs.push_back({run.Text, run.Style, run.OffsetTwips});
    }
    return text;
}

}  // namespace

void TRichTextCells::CellToRich(TRealCol ACol, TShownRow ARow, plat::TCustomRichEdit& RichEditor)
{
    const std::string text = FHost.ReadCellText(ACol, ARow);
    // An empty cell clears the editor instead of loading empty content.
    if (text.empty())
        RichEditor.Clear();
    else if (text.starts_with("{\\"))
        RichEditor.SetContent(ContentOfRtf(TRtfReader::Read(text)));
    else
        RichEditor.SetContent(ContentOfPlainText(text));
}

bool TRichTextCells::RichToCell(TRealCol ACol, TShownRow ARow, plat::TCustomRichEdit& RichEditor)
{
    return FHost.WriteCellText(ACol, ARow, RichToString(RichEditor));
}

std::string TRichTextCells::RichToString(const plat::TCustomRichEdit& RichEditor) const
{
    // Returns an empty string while the host is being destroyed, without reading the editor.
    if (FHost.Destroying())
        return {};
    return TRtfWriter::Write(RtfOfContent(RichEditor.GetContent()));
}

}  // namespace skelda::grid
