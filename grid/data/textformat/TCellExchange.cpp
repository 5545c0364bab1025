/*
 * Turns cell texts into what the writers store, and stored texts back into cells. SaveCell takes
 * the display text or the stored text, puts check-box texts in empty check cells, and reduces
 * mini-HTML and RTF by the save flags before the owner's hook sees the result. LoadCell runs the
 * load hook before the text is stored. UsedCells scans every cell for the box around the non-empty
 * ones. CellToReal checks a reduced number text with NumberErrorPosition before reading it.
 */
#include "grid/data/textformat/TCellExchange.h"

#include "foundation/HtmlTagText.h"
#include "grid/data/textformat/TTextFormatHost.h"
#include "foundation/text/NumberTexts.h"
#include "foundation/text/TRtfReader.h"
#include "foundation/text/TextKinds.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace skelda::grid {

using namespace foundation;

namespace {

// Where Text stops being a number ([sign] digits [. digits] [e|E [sign] digits], a digit before
// the exponent): 0 when it is one, with Value read; else the position, from 1 in characters, of
// the first character that does not fit, or one past the end when the text ends too early or
// the number lies beyond the range of a double.
int NumberErrorPosition(std::string_view Text, double& Value)
{
    // Positions count code points, not bytes, so a multi-byte character counts once: "é1" fails at
    // 1.
    const std::u32string Chars = plat::Utf8ToCodePoints(Text);
    const std::size_t N = Chars.size();
    std::size_t I = 0;
    const auto Digits = [&] {
        const std::size_t From = I;
        while (I < N && Chars[I] >= U'0' && Chars[I] <= U'9')
            ++I;
        return I - From;
    };
    if (I < N && (Chars[I] == U'-' || Chars[I] == U'+'))
        ++I;
    std::size_t Mantissa = Digits();
    if (I < N && Chars[I] == U'.') {
        ++I;
        Mantissa += Digits();
    }
    // A number needs a digit before or after the point. For "-." the position is 3, one past what
    // was read.
    if (Mantissa == 0)
        return static_cast<int>(I) + 1;
    if (I < N && (Chars[I] == U'e' || Chars[I] == U'E')) {
        ++I;
        if (I < N && (Chars[I] == U'-' || Chars[I] == U'+'))
            ++I;
        // An exponent mark needs digits after it: "1e" gives 3, and "1e+" gives 4.
        if (Digits() == 0)
            return static_cast<int>(I) + 1;
    }
    if (I < N)
        return static_cast<int>(I) + 1;
    // Only ASCII is left, so bytes and characters agree; from_chars takes no "+".
    const std::string_view Plain = Text.starts_with('+') ? Text.substr(1) : Text;
    const auto Result = std::from_chars(Plain.data(), Plain.data() + Plain.size(), Value);
    // An overflow such as "1e999" reports one past the end, 6, as does any other failure of
    // from_chars.
    if (Result.ec != std::errc() || !std::isfinite(Value))
        return static_cast<int>(N) + 1;
    return 0;
}

}  // namespace

bool SavedAsStored(std::string_view Text)
{
    // Without a "<" there is no mini-HTML to look for.
    return Text.find('<') == std::string_view::npos && GetTextKind(Text, false) != tkRtf;
}

std::string SavedTextOfKind(std::string Value, bool SaveWithHTML, bool SaveWithRTF)
{
    switch (GetTextKind(Value, true)) {
    case tkHtml:
        if (!SaveWithHTML)
            Value = foundation::StripHtmlTags(Value);
        break;
    case tkRtf:
        // Taking out CR and LF keeps the RTF of a cell on a single line of the file.
        if (SaveWithRTF)
            std::erase_if(Value, [](char C) { return C == '\r' || C == '\n'; });
        else
            Value = TRtfReader::Read(Value).PlainText();
        break;
    default:
        break;
    }
    return Value;
}

void TCellExchange::SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value)
{
    // A true answer keeps Value as the host left it. Otherwise the text comes from the display
    // format or from the store.
    if (!FHost.TextBeforeHighlight(ACol, ARow, Value))
        Value = FHost.SaveVirtCells() ? FHost.FormattedCellText(ACol, ARow) : FHost.RawText(ACol, ARow);
    if (Value.empty()) {
        const TCellType Kind = FHost.CellType(ACol, ARow);
        TCheckBoxState State = cbUnchecked;
        // The state is looked up by real row. When the host reports no state, Value stays empty.
        if ((Kind == ctCheckBox || Kind == ctTriStateCheckBox) &&
            FHost.CellCheckBoxState(ACol, FHost.ToReal(ARow), State))
            Value = State == cbChecked ? FHost.CheckTrueText(ACol, ARow) : FHost.CheckFalseText(ACol, ARow);
    }
    // Check-box texts pass through the same HTML and RTF reduction, so the save hook always sees
    // the final text.
    Value = SavedTextOfKind(std::move(Value), FHost.SaveWithHTML(), FHost.SaveWithRTF());
    FHost.SaveCellEvent(ACol, ARow, Value);
}

void TCellExchange::LoadCell(TRealCol ACol, TShownRow ARow, std::string Value)
{
    FHost.LoadCellEvent(ACol, ARow, Value);
    FHost.SetRawText(ACol, ARow, std::move(Value));
}

plat::TGridRect TCellExchange::UsedCells()
{
    const int Cols = FHost.ColCount();
    const int Rows = FHost.RowCount();
    // The box starts inverted, so the first non-empty cell sets all four of its edges.
    plat::TGridRect Used{Cols - 1, Rows - 1, 0, 0};
    for (TShownCol C(0); C.Index() < Cols; ++C) {
        // Columns are walked in shown order but read by real column, as the store keys them.
        const TRealCol RealCol = FHost.ToReal(C);
        for (TShownRow R(0); R.Index() < Rows; ++R) {
            if (FHost.CellText(RealCol, R).empty())
                continue;
            Used.Left = std::min(Used.Left, C.Index());
            Used.Top = std::min(Used.Top, R.Index());
            Used.Right = std::max(Used.Right, C.Index());
            Used.Bottom = std::max(Used.Bottom, R.Index());
        }
    }
    if (Used.Right < Used.Left || Used.Bottom < Used.Top)
        return {};
    return Used;
}

double TCellExchange::CellToReal(TRealCol ACol, TShownRow ARow)
{
    const std::string Text = FHost.CellText(ACol, ARow);
    if (Text.empty())
        return 0;
    double Value = 0;
    const int Position = NumberErrorPosition(NormalizeNumberText(Text), Value);
    // Position counts in the reduced text, so it can differ from where the fault lies in the
    // cell's own text.
    if (Position != 0)
        FHost.RaiseGridError("Error at position: " + std::to_string(Position) + " in Cell [" +
                             std::to_string(ACol.Index()) + ", " + std::to_string(ARow.Index()) + "].");
    return Value;
}

}  // namespace skelda::grid
