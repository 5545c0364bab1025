#include "grid/data/office/TSheetTexts.h"

#include "grid/data/office/OfficeAddresses.h"
#include "grid/data/office/files/TSheetCells.h"
#include "platform/core/Exception.h"
#include "platform/system/DateTime.h"
#include "platform/system/DateTimeFormat.h"
#include "platform/system/FloatFormat.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace skelda::grid {

namespace {

// What the grid keeps beside the texts: a row of its store for each row, and for a row holding a
// text a cell (a string and an object slot) for each column.
constexpr std::uint64_t GridRowBytes = 32;
constexpr std::uint64_t GridCellBytes = 40;

// The longest text of a number or a date counted: FloatToStr's longest ("-2.22507385850720E-308")
// and a date with its time in the usual formats, with room to spare.
constexpr std::size_t LongestNumberText = 32;

// The heap block of a text the grid keeps: none for a short one, which its string holds itself.
std::uint64_t TextBlockBytes(std::size_t Length)
{
    return Length < 16 ? 0 : (Length + 1 + 8 + 15) / 16 * 16;
}

// Whether a date has a day in the calendar the grid writes (years 1 to 9999), as the date
// routines round it to the millisecond.
bool InCalendar(plat::TDateTime Date)
{
    static const double FirstDay = plat::EncodeDate(1, 1, 1);
    static const double LastDay = plat::EncodeDate(9999, 12, 31);
    if (!std::isfinite(Date) || std::fabs(Date) > LastDay + 1)
        return false;
    const double Day = std::trunc(std::round(Date * plat::MSecsPerDay) / plat::MSecsPerDay);
    return Day >= FirstDay && Day <= LastDay;
}

// A date cell as the grid writes dates and times (the short date format, the long time format
// after it when the time is not midnight), a time of day alone without a date; a serial without
// a day in the calendar as its number, as a General cell shows it.
std::string DateText(double Serial)
{
    // The sheet counts a 29 February 1900, so its first two months lie one day off the grid's.
    const plat::TDateTime Date = Serial >= 1 && Serial < 61 ? Serial + 1 : Serial;
    if (!InCalendar(Date))
        return plat::FloatToStr(Serial);
    return plat::FormatDateTime(Serial >= 0 && Serial < 1 ? "tt" : "c", Date);
}

// The grid breaks lines with CR LF, a sheet with LF: an LF comes in as CR LF unless a CR stands
// before it already, as in the texts other programs write; a CR alone is a character of the cell.
void AppendGridLineBreaks(std::string_view Text, std::string& Out)
{
    for (std::size_t From = 0;;) {
        const std::size_t Break = Text.find('\n', From);
        Out.append(Text.substr(From, Break - From));
        if (Break == std::string_view::npos)
            return;
        Out += Break > 0 && Text[Break - 1] == '\r' ? "\n" : "\r\n";
        From = Break + 1;
    }
}

// A band of the range's rows that one read may hand out.
std::size_t BandRows(std::size_t Cols)
{
    return std::max<std::size_t>(1, MaxRangeCells / std::max<std::size_t>(1, Cols));
}

}  // namespace

std::uint64_t WorkbookLoadBudget(std::uint64_t FileBytes)
{
    return std::max<std::uint64_t>(64 * FileBytes, std::uint64_t{256} << 20);
}

TSheetTexts::TSheetTexts(const ISheet& Sheet, const TUsedRange& Range, std::uint64_t BudgetBytes)
    : FRows(static_cast<std::size_t>(Range.LastRow - Range.FirstRow + 1)),
      FCols(static_cast<std::size_t>(Range.LastCol - Range.FirstCol + 1)),
      FBudgetBytes(BudgetBytes),
      FGridBytes(GridRowBytes * FRows)
{
    if (Range.SingleCell)
        FSingle = Sheet.CellValue(static_cast<int>(Range.FirstRow), static_cast<int>(Range.FirstCol));
    else
        FKept = Sheet.VisitKeptValues(1, 1, 0, 0, [](int, int, const TSheetValueView&) {});
    for (std::size_t First = 0; !FSingle && !FKept && First < FRows; First += BandRows(FCols)) {
        const std::size_t Rows = std::min(BandRows(FCols), FRows - First);
        const std::int64_t FirstRow = Range.FirstRow + static_cast<std::int64_t>(First);
        FBands.push_back(
            Sheet.RangeView(RangeAddress(Range.FirstCol, FirstRow, Range.LastCol, FirstRow + static_cast<std::int64_t>(Rows) - 1)));
        const ISheetRange& Band = *FBands.back();
        if (Band.RowCount() < Rows)
            throw plat::Exception("the sheet handed " + std::to_string(Band.RowCount()) + " of the " +
                                  std::to_string(Rows) + " rows from row " + std::to_string(FirstRow));
        for (std::size_t I = 0; I < Rows; ++I)
            if (Band.ColCount(I) < FCols)
                throw plat::Exception("the sheet handed " + std::to_string(Band.ColCount(I)) + " of the " +
                                      std::to_string(FCols) + " columns of row " +
                                      std::to_string(FirstRow + static_cast<std::int64_t>(I)));
    }
    ForEachValue(Sheet, Range, [&](std::size_t Row, std::size_t, const TSheetValueView& Value) { Count(Row, Value); });
    // At its fullest the load holds the sheet and the texts while it builds them, and the texts
    // and the grid while they move there.
    FNeedBytes = FTextBytes + std::max(Sheet.HeldBytes(), FGridBytes);
    if (Fits())
        ForEachValue(Sheet, Range,
                     [&](std::size_t Row, std::size_t Col, const TSheetValueView& Value) { Build(Row, Col, Value); });
    FBands.clear();
}

template <typename TVisit>
void TSheetTexts::ForEachValue(const ISheet& Sheet, const TUsedRange& Range, TVisit&& Visit)
{
    if (FSingle) {
        Visit(0, 0, ViewOf(*FSingle));
        return;
    }
    if (FKept) {
        FMeasured = {};
        (void)Sheet.VisitKeptValues(static_cast<int>(Range.FirstRow), static_cast<int>(Range.FirstCol),
                                    static_cast<int>(Range.LastRow), static_cast<int>(Range.LastCol),
                                    [&](int Row, int Col, const TSheetValueView& Value) {
                                        Visit(static_cast<std::size_t>(Row - Range.FirstRow),
                                              static_cast<std::size_t>(Col - Range.FirstCol), Value);
                                    });
        return;
    }
    std::size_t First = 0;
    for (const std::unique_ptr<ISheetRange>& Band : FBands) {
        FMeasured = {};
        const std::size_t Rows = std::min(BandRows(FCols), FRows - First);
        for (std::size_t I = 0; I < Rows; ++I)
            for (std::size_t J = 0; J < FCols; ++J)
                Visit(First + I, J, Band->Value(I, J));
        First += Rows;
    }
}

void TSheetTexts::Count(std::size_t Row, const TSheetValueView& Value)
{
    using EKind = TSheetValue::EKind;
    if (Value.Kind == EKind::Empty || (Value.Kind == EKind::Text && Value.Text.empty()))
        return;
    FTextBytes += sizeof(TCell);
    if (Value.Kind == EKind::Error)
        return;
    FTextBytes += Value.Kind == EKind::Text      ? TextBlockBytes(GridTextLength(Value.Text))
                  : Value.Kind == EKind::Boolean ? 0
                                                 : TextBlockBytes(LongestNumberText);
    if (Row != FLastTextRow) {
        FGridBytes += GridCellBytes * FCols;
        FLastTextRow = Row;
    }
}

void TSheetTexts::Build(std::size_t Row, std::size_t Col, const TSheetValueView& Value)
{
    using EKind = TSheetValue::EKind;
    if (Value.Kind == EKind::Empty || (Value.Kind == EKind::Text && Value.Text.empty()))
        return;
    TCell& Cell = FCells.emplace_back();
    Cell.Row = static_cast<std::uint32_t>(Row);
    Cell.Col = static_cast<std::uint32_t>(Col);
    switch (Value.Kind) {
        case EKind::Error:
            Cell.Col |= LeftAlone;
            break;
        case EKind::Text:
            Cell.Text.reserve(GridTextLength(Value.Text));
            AppendGridLineBreaks(Value.Text, Cell.Text);
            break;
        case EKind::Number:
            Cell.Text = plat::FloatToStr(Value.Number);
            break;
        case EKind::Date:
            Cell.Text = DateText(Value.Number);
            break;
        case EKind::Boolean:
            Cell.Text = Value.Boolean ? "True" : "False";
            break;
        case EKind::Empty:
            break;
    }
}

std::size_t TSheetTexts::GridTextLength(std::string_view Text)
{
    if (Text.data() == FMeasured.data() && Text.size() == FMeasured.size())
        return FMeasuredLength;
    std::size_t Length = Text.size();
    for (std::size_t Break = Text.find('\n'); Break != std::string_view::npos; Break = Text.find('\n', Break + 1))
        if (Break == 0 || Text[Break - 1] != '\r')
            ++Length;
    FMeasured = Text;
    FMeasuredLength = Length;
    return Length;
}

}  // namespace skelda::grid
