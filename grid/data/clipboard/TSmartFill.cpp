/*
 * Continues a paste over the rest of the selection. FillValue writes the top-left cell's text into
 * every cell. FillSeries reads the first two cells, runs a date or number series from them, and
 * otherwise repeats the pasted cells with the pasted count as period. Series writes go through
 * WriteCell, which skips unwritable cells, raises the owner's before and after events for all but
 * the top-left cell, and reports each cell through CellsPasted. PasteBegin precedes all writes and
 * PasteEnd follows them, unless an event freed the grid; the methods then return false at once.
 */
#include "grid/data/clipboard/TSmartFill.h"

#include "grid/data/clipboard/TClipboardHost.h"
#include "grid/data/clipboard/TClipboardState.h"
#include "grid/support/OnExit.h"
#include "foundation/text/DateTexts.h"
#include "foundation/text/LocaleSettings.h"
#include "foundation/text/NumberTexts.h"
#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/system/Conversions.h"
#include "platform/system/DateTime.h"
#include "platform/system/DateTimeFormat.h"

#include <functional>

namespace skelda::grid {

using namespace foundation;

namespace {

// A text is a date when the date-time reader takes it, otherwise when the time reader takes it;
// either one fills Value.
bool ReadDate(const std::string& Text, plat::TDateTime& Value)
{
    return ParseDateTimeText(Text, Value) || ParseTimeText(Text, Value);
}

// Whether the grid lives after the step.
using TCellStep = std::function<bool(TShownCol, TShownRow)>;

// Runs Step for each cell of the selection, columns outer and rows inner, until a step freed the
// grid: whether it lives.
bool ForEachCell(const plat::TGridRect& Sel, const TCellStep& Step)
{
    for (TShownCol C(Sel.Left); C.Index() <= Sel.Right; ++C)
        for (TShownRow R(Sel.Top); R.Index() <= Sel.Bottom; ++R)
            if (!Step(C, R))
                return false;
    return true;
}

}  // namespace

// Check boxes are kept by real row.
std::string TSmartFill::SourceText(TShownCol ACol, TShownRow ARow, const TClipboardSettings& Settings)
{
    const TRealCol RealCol = FHost.ToReal(ACol);
    // Whether a check box is there is asked by shown row, but its state is read by real row; if
    // either fails, the cell's display text is used.
    if (bool Checked = false;
        FHost.HasCheckBox(RealCol, ARow) && FHost.GetCheckBoxState(RealCol, FHost.ToReal(ARow), Checked))
        return Checked ? Settings.CheckTrue : Settings.CheckFalse;
    return FHost.CellDisplayText(RealCol, ARow);
}

bool TSmartFill::Writable(TShownCol ACol, TShownRow ARow, const TClipboardSettings& Settings)
{
    return Settings.AllowClipboardAlways || FHost.IsEditable(ACol, ARow);
}

bool TSmartFill::WriteCell(TShownCol ACol, TShownRow ARow, std::string Value, const plat::TGridRect& Sel,
                           const TClipboardSettings& Settings)
{
    // A cell that may not be written is skipped, not treated as a failure, so the walk goes on.
    if (!Writable(ACol, ARow, Settings))
        return true;
    const bool TopLeft = ACol == TShownCol(Sel.Left) && ARow == TShownRow(Sel.Top);
    bool Allow = true;
    // BeforePasteCell may change this cell's Value or clear Allow to skip it; a false return means
    // the grid was freed.
    if (!TopLeft && !FHost.BeforePasteCell(ACol, ARow, Value, Allow))
        return false;
    if (!Allow)
        return true;
    if (!FHost.PasteCellText(ACol, ARow, Value))
        return false;
    if (!TopLeft && !FHost.AfterPasteCell(ACol, ARow, Value))
        return false;
    FHost.CellsPasted(FState.ClipTopLeft, {ACol.Index(), ARow.Index(), ACol.Index(), ARow.Index()}, coCopy);
    return true;
}

bool TSmartFill::FillValue(const plat::TGridRect& Sel, const TClipboardSettings& Settings)
{
    // Read once before any write; each cell gets its own copy, so one cell's BeforePasteCell
    // changes never reach the next.
    const std::string Value = SourceText(TShownCol(Sel.Left), TShownRow(Sel.Top), Settings);
    FHost.PasteBegin();
    // PasteEnd runs on every exit, exceptions included, and is dismissed only when the grid was
    // freed.
    TOnExit End([this] { FHost.PasteEnd(); });
    if (ForEachCell(Sel, [&](TShownCol C, TShownRow R) { return WriteCell(C, R, Value, Sel, Settings); }))
        return true;
    End.Dismiss();
    return false;
}

bool TSmartFill::FillSeries(const plat::TGridRect& Sel, int Pasted, const TClipboardSettings& Settings)
{
    const bool SingleCol = Sel.Left == Sel.Right;
    const TShownCol Left(Sel.Left);
    const TShownRow Top(Sel.Top);
    const std::string First = SourceText(Left, Top, Settings);
    // The second source sits below the first when Left equals Right, otherwise to its right.
    const std::string Second =
        SingleCol ? SourceText(Left, Top + 1, Settings) : SourceText(Left + 1, Top, Settings);
    const char TimeSeparator = UtilTimeSeparator();
    const bool IsDate = First.find(TimeSeparator) != std::string::npos ||
                        Second.find(TimeSeparator) != std::string::npos || LooksLikeDate(First) ||
                        LooksLikeDate(Second);
    FHost.PasteBegin();
    TOnExit End([this] { FHost.PasteEnd(); });
    bool Applied = false;
    // FillPattern runs only when the series left Applied false and the grid still lives; the &&
    // order keeps a freed grid untouched.
    const bool Alive = (IsDate ? FillDates(Applied, Sel, First, Second, Settings)
                               : FillNumbers(Applied, Sel, First, Second, Settings)) &&
                       (Applied || FillPattern(Sel, Pasted, Settings));
    if (!Alive)
        End.Dismiss();
    return Alive;
}

bool TSmartFill::FillDates(bool& Applied, const plat::TGridRect& Sel, const std::string& First,
                           const std::string& Second, const TClipboardSettings& Settings)
{
    // Applied stays true even when a text does not read as a date, so no pattern follows and
    // nothing is filled.
    Applied = true;
    plat::TDateTime Date1 = 0;
    plat::TDateTime Date2 = 0;
    if (!ReadDate(First, Date1) || !ReadDate(Second, Date2))
        return true;
    int Y1 = 0, M1 = 0, D1 = 0, Y2 = 0, M2 = 0, D2 = 0;
    plat::DecodeDate(Date1, Y1, M1, D1);
    plat::DecodeDate(Date2, Y2, M2, D2);
    const double Step = Date2 - Date1;
    // A first text without the date separator is treated as a time and written with "tt",
    // otherwise with "ddddd".
    const bool AsTime = First.find(UtilDateSeparator()) == std::string::npos;
    // Running starts at the first value, so the top-left cell is rewritten in that format and each
    // later cell is one step further.
    plat::TDateTime Running = Date1;
    try {
        return ForEachCell(Sel, [&](TShownCol C, TShownRow R) {
            if (!WriteCell(C, R, plat::FormatDateTime(AsTime ? "tt" : "ddddd", Running), Sel, Settings))
                return false;
            Running = IncDateStep(Y2 - Y1, M2 - M1, D2 - D1, Step, Running);
            return true;
        });
    } catch (const plat::EConvertError&) {
        // A date beyond the calendar ends the series where it stands.
    }
    return true;
}

bool TSmartFill::FillNumbers(bool& Applied, const plat::TGridRect& Sel, const std::string& First,
                             const std::string& Second, const TClipboardSettings& Settings)
{
    Applied = true;
    const char DecimalSeparator = UtilDecimalSeparator();
    if (First.find(DecimalSeparator) != std::string::npos || Second.find(DecimalSeparator) != std::string::npos) {
        double Value1 = 0;
        double Value2 = 0;
        if (!plat::TryStrToFloat(First, Value1) || !plat::TryStrToFloat(Second, Value2))
            return true;
        double Running = Value1;
        try {
            return ForEachCell(Sel, [&](TShownCol C, TShownRow R) {
                // For example, 1.5 and 2.0 give 1.5, 2.0, 2.5 and so on, each formatted through
                // FloatFormat.
                if (!WriteCell(C, R, plat::Format(Settings.FloatFormat, {Running}), Sel, Settings))
                    return false;
                Running += Value2 - Value1;
                return true;
            });
        } catch (const plat::EConvertError&) {
            // A FloatFormat that takes no float ends the series.
        }
        return true;
    }
    int Value1 = 0;
    int Value2 = 0;
    // This is the only series failure that sets Applied false, handing the fill to FillPattern.
    if (!TryTextToInt(First, Value1) || !TryTextToInt(Second, Value2)) {
        Applied = false;
        return true;
    }
    // Running and the step are 64-bit: 2000000000 and -2000000000 step by -4000000000 without int
    // overflow.
    long long Running = Value1;
    return ForEachCell(Sel, [&](TShownCol C, TShownRow R) {
        if (!WriteCell(C, R, std::to_string(Running), Sel, Settings))
            return false;
        Running += static_cast<long long>(Value2) - Value1;
        return true;
    });
}

bool TSmartFill::FillPattern(const plat::TGridRect& Sel, int Period, const TClipboardSettings& Settings)
{
    if (Period <= 0)
        return true;
    const TShownCol Left(Sel.Left);
    const TShownRow Top(Sel.Top);
    if (Sel.Left == Sel.Right) {
        const TRealCol Col = FHost.ToReal(Left);
        // Each row copies the display text from Period rows above and rereads rows already filled;
        // with Period 2 over rows 0 to 5, rows 0 and 1 repeat. These writes raise no owner events.
        for (TShownRow R = Top + Period; R.Index() <= Sel.Bottom; ++R)
            if (Writable(Left, R, Settings) && !FHost.PasteCellText(Left, R, FHost.CellDisplayText(Col, R - Period)))
                return false;
        FHost.CellsPasted({Sel.Left, Sel.Top}, {Sel.Left, Sel.Top + Period, Sel.Left, Sel.Bottom}, coCopy);
    } else {
        for (TShownCol C = Left + Period; C.Index() <= Sel.Right; ++C)
            if (Writable(C, Top, Settings) &&
                !FHost.PasteCellText(C, Top, FHost.CellDisplayText(FHost.ToReal(C - Period), Top)))
                return false;
        FHost.CellsPasted({Sel.Left, Sel.Top}, {Sel.Left + Period, Sel.Top, Sel.Right, Sel.Bottom}, coCopy);
    }
    return true;
}

}  // namespace skelda::grid
