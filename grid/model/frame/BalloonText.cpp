/*
 * Turns a cell text into what a balloon hint shows: PlainOf picks the conversion by text kind,
 * BalloonPlainText trims and tidies the result, and CutBalloonText limits its length in code
 * points.
 */
#include "grid/model/frame/BalloonText.h"

#include "foundation/HtmlTagText.h"
#include "foundation/text/TRtfReader.h"
#include "foundation/text/TextKinds.h"
#include "platform/core/Utf8.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

namespace {

std::string PlainOf(std::string_view CellText, bool HtmlEnabled)
{
    switch (GetTextKind(CellText, HtmlEnabled)) {
    case tkHtml:
        return foundation::StripHtmlTags(CellText);
    case tkRtf:
        return TRtfReader::Read(CellText).PlainText();
    case tkPackedWide:
        return UnpackWideTextUtf8(CellText);
    default:
        return std::string(CellText);
    }
}

}  // namespace

std::string CutBalloonText(std::string_view Text, int Limit)
{
    // Only well-formed UTF-8 is counted by its lead bytes.
    const std::string Valid = plat::Utf8Sanitize(Text);
    int Count = 0;
    std::size_t CutAt = std::string_view::npos;
    for (std::size_t I = 0; I < Valid.size(); ++I) {
        // Continuation bytes (10xxxxxx) are skipped, so Count is the number of code points and a
        // cut always lands on a lead byte.
        if ((static_cast<unsigned char>(Valid[I]) & 0xC0) == 0x80)
            continue;
        // Remembers where the first Limit - 3 characters end. For example, Limit 5 with "abcdefg"
        // records the cut at byte 2, and the sixth character returns "ab...", five characters
        // long; a text of exactly Limit characters comes back whole.
        if (Count == Limit - 3)
            CutAt = I;
        if (++Count > Limit)
            return Valid.substr(0, CutAt) + "...";
    }
    return Valid;
}

std::string BalloonPlainText(std::string_view CellText, bool HtmlEnabled)
{
    std::string Text = PlainOf(CellText, HtmlEnabled);
    // Only tabs and line breaks are trimmed at the front, so leading spaces stay, and a text made
    // only of breaks becomes empty.
    const std::size_t First = Text.find_first_not_of("\t\r\n");
    Text.erase(0, First == std::string::npos ? Text.size() : First);
    std::replace(Text.begin(), Text.end(), '\t', ' ');
    return CutBalloonText(Text, BalloonTextLimit);
}

}  // namespace skelda::grid
