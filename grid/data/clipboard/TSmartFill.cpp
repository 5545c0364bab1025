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

namespace {

bool ReadDate(const std::string& Text, plat::TDateTime& Value)
{
    return ParseDateTimeText(Text, Value) || ParseTimeText(Text, Value);
}

// Runs Step for each cell of the selection, columns outer and rows inner.
void ForEachCell(const plat::TGridRect& Sel, const std::function<void(int, int)>& Step)
{
    for (int C = Sel.Left; C <= Sel.Right; ++C)
        for (int R = Sel.Top; R <= Sel.Bottom; ++R)
            Step(C, R);
}

}  // namespace

std::string TSmartFill::SourceText(int ADisplCol, int ADisplRow, const TClipboardSettings& Settings)
{
    const int RealCol = FHost.RealColIndex(ADisplCol);
    if (bool Checked = false; FHost.HasCheckBox(RealCol, ADisplRow) &&
                              FHost.GetCheckBoxState(RealCol, FHost.RealRowIndex(ADisplRow), Checked))
        return Checked ? Settings.CheckTrue : Settings.CheckFalse;
    return FHost.CellDisplayText(RealCol, ADisplRow);
}

bool TSmartFill::Writable(int ACol, int ARow, const TClipboardSettings& Settings)
{
    return Settings.AllowClipboardAlways || FHost.IsEditable(ACol, ARow);
}

void TSmartFill::WriteCell(int ACol, int ARow, std::string Value, const plat::TGridRect& Sel,
                           const TClipboardSettings& Settings)
{
    if (!Writable(ACol, ARow, Settings))
        return;
    const bool TopLeft = ACol == Sel.Left && ARow == Sel.Top;
    if (!TopLeft && !FHost.BeforePasteCell(ACol, ARow, Value))
        return;
    FHost.PasteCellText(ACol, ARow, Value);
    if (!TopLeft)
        FHost.AfterPasteCell(ACol, ARow, Value);
    FHost.CellsPasted(FState.ClipTopLeft, {ACol, ARow, ACol, ARow}, coCopy);
}

void TSmartFill::FillValue(const plat::TGridRect& Sel, const TClipboardSettings& Settings)
{
    const std::string Value = SourceText(Sel.Left, Sel.Top, Settings);
    FHost.PasteBegin();
    const TOnExit End([this] { FHost.PasteEnd(); });
    ForEachCell(Sel, [&](int C, int R) { WriteCell(C, R, Value, Sel, Settings); });
}

void TSmartFill::FillSeries(const plat::TGridRect& Sel, int Pasted, const TClipboardSettings& Settings)
{
    const bool SingleCol = Sel.Left == Sel.Right;
    const std::string First = SourceText(Sel.Left, Sel.Top, Settings);
    const std::string Second =
        SingleCol ? SourceText(Sel.Left, Sel.Top + 1, Settings) : SourceText(Sel.Left + 1, Sel.Top, Settings);
    const char TimeSeparator = UtilTimeSeparator();
    const bool IsDate = First.find(TimeSeparator) != std::string::npos ||
                        Second.find(TimeSeparator) != std::string::npos || LooksLikeDate(First) ||
                        LooksLikeDate(Second);
    FHost.PasteBegin();
    const TOnExit End([this] { FHost.PasteEnd(); });
    if (IsDate ? FillDates(Sel, First, Second, Settings) : FillNumbers(Sel, First, Second, Settings))
        return;
    FillPattern(Sel, Pasted, Settings);
}

bool TSmartFill::FillDates(const plat::TGridRect& Sel, const std::string& First, const std::string& Second,
                           const TClipboardSettings& Settings)
{
    plat::TDateTime Date1 = 0;
    plat::TDateTime Date2 = 0;
    if (!ReadDate(First, Date1) || !ReadDate(Second, Date2))
        return true;
    int Y1 = 0, M1 = 0, D1 = 0, Y2 = 0, M2 = 0, D2 = 0;
    plat::DecodeDate(Date1, Y1, M1, D1);
    plat::DecodeDate(Date2, Y2, M2, D2);
    const double Step = Date2 - Date1;
    const bool AsTime = First.find(UtilDateSeparator()) == std::string::npos;
    plat::TDateTime Running = Date1;
    try {
        ForEachCell(Sel, [&](int C, int R) {
            WriteCell(C, R, plat::FormatDateTime(AsTime ? "tt" : "ddddd", Running), Sel, Settings);
            Running = IncDateStep(Y2 - Y1, M2 - M1, D2 - D1, Step, Running);
        });
    } catch (const plat::EConvertError&) {
        // A date beyond the calendar ends the series where it stands.
    }
    return true;
}

bool TSmartFill::FillNumbers(const plat::TGridRect& Sel, const std::string& First, const std::string& Second,
                             const TClipboardSettings& Settings)
{
    const char DecimalSeparator = UtilDecimalSeparator();
    if (First.find(DecimalSeparator) != std::string::npos || Second.find(DecimalSeparator) != std::string::npos) {
        double Value1 = 0;
        double Value2 = 0;
        if (!plat::TryStrToFloat(First, Value1) || !plat::TryStrToFloat(Second, Value2))
            return true;
        double Running = Value1;
        try {
            ForEachCell(Sel, [&](int C, int R) {
                WriteCell(C, R, plat::Format(Settings.FloatFormat, {Running}), Sel, Settings);
                Running += Value2 - Value1;
            });
        } catch (const plat::EConvertError&) {
            // A FloatFormat that takes no float ends the series.
        }
        return true;
    }
    int Value1 = 0;
    int Value2 = 0;
    if (!TryTextToInt(First, Value1) || !TryTextToInt(Second, Value2))
        return false;
    long long Running = Value1;
    ForEachCell(Sel, [&](int C, int R) {
        WriteCell(C, R, std::to_string(Running), Sel, Settings);
        Running += static_cast<long long>(Value2) - Value1;
    });
    return true;
}

void TSmartFill::FillPattern(const plat::TGridRect& Sel, int Period, const TClipboardSettings& Settings)
{
    if (Period <= 0)
        return;
    if (Sel.Left == Sel.Right) {
        for (int R = Sel.Top + Period; R <= Sel.Bottom; ++R)
            if (Writable(Sel.Left, R, Settings))
                FHost.PasteCellText(Sel.Left, R, FHost.CellDisplayText(FHost.RealColIndex(Sel.Left), R - Period));
        FHost.CellsPasted({Sel.Left, Sel.Top}, {Sel.Left, Sel.Top + Period, Sel.Left, Sel.Bottom}, coCopy);
    } else {
        for (int C = Sel.Left + Period; C <= Sel.Right; ++C)
            if (Writable(C, Sel.Top, Settings))
                FHost.PasteCellText(C, Sel.Top, FHost.CellDisplayText(FHost.RealColIndex(C - Period), Sel.Top));
        FHost.CellsPasted({Sel.Left, Sel.Top}, {Sel.Left + Period, Sel.Top, Sel.Right, Sel.Bottom}, coCopy);
    }
}

}  // namespace skelda::grid
