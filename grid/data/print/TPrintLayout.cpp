/*
 * Lays out a run's pages and drives their drawing. PrintPages sets the canvas to tenths of a
 * millimetre, takes font metrics and column widths from TPrintMeasures or measures them, then
 * splits the range's columns into bands that fit between the margins. For each band PrintBandRows
 * feeds rows to IPrintCells until a page is full and then opens the next one. Row heights and cell
 * sizes are measured lazily through IPrintCells and cached in TPrintMeasures by font scale. The
 * run holds what the cells read while drawing (widths, indents, page index, font scale), and SetUp
 * sizes its vectors before any band is laid out.
 */
#include "grid/data/print/TPrintLayout.h"

#include "grid/data/print/TPrintHost.h"
#include "grid/data/print/TPrintMeasures.h"
#include "grid/data/print/TPrintPageFrame.h"
#include "grid/data/print/TPrintRun.h"
#include "grid/settings/TPrintSettings.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace skelda::grid {

namespace {

bool AtTop(TPrintPosition Position)
{
    return Position == ppTopLeft || Position == ppTopRight || Position == ppTopCenter;
}

bool AtBottom(TPrintPosition Position)
{
    return Position == ppBottomLeft || Position == ppBottomRight || Position == ppBottomCenter;
}

// Leaves the font on the canvas with its height mapped from its point size at scale 1, and
// measures "gh" for a full line's height.
int TextHeightIn(plat::TCanvas& Canvas, const plat::TFont& Font)
{
    Canvas.Font().Assign(Font);
    Canvas.Font().SetHeight(MapFontHeight(Font.GetSize(), 1.0));
    return Canvas.TextHeight("gh");
}

// Rejects NaN, infinities, zero and negative scales.
bool UsableScale(double Scale)
{
    return std::isfinite(Scale) && Scale > 0.0;
}

// The canvas's pen, font and brush as the caller had them, put back when the layout ends.
class TKeptCanvasTools {
public:
    explicit TKeptCanvasTools(plat::TCanvas& ACanvas)
        : FCanvas(ACanvas)
    {
        FPen.Assign(ACanvas.Pen());
        FFont.Assign(ACanvas.Font());
        FBrush.Assign(ACanvas.Brush());
    }
    ~TKeptCanvasTools()
    {
        FCanvas.Pen().Assign(FPen);
        FCanvas.Font().Assign(FFont);
        FCanvas.Brush().Assign(FBrush);
    }
    TKeptCanvasTools(const TKeptCanvasTools&) = delete;
    TKeptCanvasTools& operator=(const TKeptCanvasTools&) = delete;

private:
    plat::TCanvas& FCanvas;
    plat::TPen FPen;
    plat::TFont FFont;
    plat::TBrush FBrush;
};

// Measures at a font scale and puts the run's font scale back, also when measuring fails.
class TFontScaleScope {
public:
    TFontScaleScope(TPrintRun& ARun, double Scale)
        : FRun(ARun)
        , FSaved(ARun.FontScale)
    {
        ARun.FontScale = Scale;
    }
    ~TFontScaleScope() { FRun.FontScale = FSaved; }
    TFontScaleScope(const TFontScaleScope&) = delete;
    TFontScaleScope& operator=(const TFontScaleScope&) = delete;

private:
    TPrintRun& FRun;
    double FSaved;
};

}  // namespace

TPrintLayout::TPrintLayout(TPrintHost& AHost, TPrintRun& ARun, TPrintMeasures& AMeasures)
    : FHost(AHost)
    , FRun(ARun)
    , FMeasures(AMeasures)
{
}

bool TPrintLayout::IsPrintRow(TShownRow ARow) const
{
    if (!FRun.SelectedOnly)
        return true;
    if (FHost.PrintSettings().GetFixedCellsAlways() && ARow.Index() < FHost.FixedRows())
        return true;
    if (FHost.DisjunctRowSelect())
        return FHost.RowSelected(ARow);
    const plat::TGridRect Selection = FHost.Selection();
    return ARow.Index() >= Selection.Top && ARow.Index() <= Selection.Bottom;
}

bool TPrintLayout::IsPrintCol(TShownCol ACol) const
{
    // A disjunct row selection picks whole rows, so every column of them prints.
    if (!FRun.SelectedOnly || FHost.DisjunctRowSelect())
        return true;
    if (FHost.PrintSettings().GetFixedCellsAlways() && ACol.Index() < FHost.FixedCols())
        return true;
    if (FHost.DisjunctColSelect())
        return FHost.ColSelected(ACol);
    const plat::TGridRect Selection = FHost.Selection();
    return ACol.Index() >= Selection.Left && ACol.Index() <= Selection.Right;
}

// No range check: a column must lie within the vectors SetUp sizes, ColCount widths and ColCount +
// 1 indents, the last holding the last column's right edge.
int& TPrintLayout::MaxWidth(TShownCol ACol) { return FRun.MaxWidths[static_cast<std::size_t>(ACol.Index())]; }
int& TPrintLayout::Indent(TShownCol ACol) { return FRun.Indents[static_cast<std::size_t>(ACol.Index())]; }

int TPrintLayout::PrintPages(const plat::TGridRect& Range, IPrintCells& Cells, IPrintPageFrame& Frame)
{
    // An empty or inverted range prints nothing and returns 0 pages without touching the canvas.
    if (Range.Right < Range.Left || Range.Bottom < Range.Top)
        return 0;
    FRange = Range;
    FCells = &Cells;
    FFrame = &Frame;
    // The caller's pen, font and brush come back when the layout returns, also after a cancel.
    TKeptCanvasTools Kept(*FRun.Canvas);
    SetUp();

    FRun.PageIndex = 0;
    FRun.Band = 0;
    FRun.MultiBand = false;
    FPagesPrinted = 0;
    FStop = false;
    // Each band after the first starts on a new page; the loop ends once the wanted pages are done
    // or the owner cancels. LayOutBand always takes at least one column, so Start moves on each
    // turn.
    for (TShownCol Start(FRange.Left); Start.Index() <= FRange.Right && !FStop;) {
        if (FRun.Band > 0) {
            if (RangeDone())
                break;
            ++FRun.PageIndex;
        }
        const TShownCol End = LayOutBand(Start);
        PrintBandRows(Start, End);
        Start = End + 1;
    }
    FRun.FontScale = 1.0;
    // Pages are counted from 0, so the count is one more: two bands of three pages each end at
    // index 5 and give 6.
    return FRun.PageIndex + 1;
}

// Only when drawing: PageTo is 1-based, so with PageTo 4 the range is done once index 3 has been
// laid out.
bool TPrintLayout::RangeDone() const
{
    return FRun.DrawingMode() && FRun.PageIndex + 1 >= FRun.PageTo;
}

void TPrintLayout::SetUp()
{
    const TPrintSettings& Settings = FHost.PrintSettings();
    plat::TCanvas& Canvas = *FRun.Canvas;
    // MM_LOMETRIC counts tenths of a millimetre with y growing upward, so positions down the page
    // are negative and each row subtracts its pitch.
    Canvas.SetMapMode(plat::MM_LOMETRIC);
    FRun.FontScale = 1.0;
    Canvas.Pen().SetColor(plat::clBlack);
    Canvas.Pen().SetStyle(Settings.GetBorderStyle());
    // Double borders take a pen 10 units wide, others 2.
    Canvas.Pen().SetWidth(Settings.GetBorders() == pbDouble ? 10 : 2);
    MeasureFonts();
    // Fixed widths print columns edge to edge; otherwise each column is followed by the set
    // spacing plus 20.
    FRun.ColSpacing = Settings.GetUseFixedWidth() ? 0 : Settings.GetColumnSpacing() + 20;
    FRun.MaxWidths.assign(static_cast<std::size_t>(std::max(FHost.ColCount(), 0)), 0);
    FRun.Indents.assign(FRun.MaxWidths.size() + 1, 0);
    FMeasures.SetBlock(FRange);
    SetUpColumns();
}

void TPrintLayout::MeasureFonts()
{
    const TPrintSettings& Settings = FHost.PrintSettings();
    plat::TCanvas& Canvas = *FRun.Canvas;
    TPrintFontMetrics Metrics;
    // Cached metrics spare the measuring but still leave the canvas with the body font mapped at
    // scale 1, as the measuring branch leaves it.
    if (FMeasures.FontMetrics()) {
        Metrics = *FMeasures.FontMetrics();
        Canvas.Font().Assign(Settings.Font());
        Canvas.Font().SetHeight(MapFontHeight(Settings.Font().GetSize(), 1.0));
    } else {
        Metrics.HeaderLineHeight = TextHeightIn(Canvas, Settings.HeaderFont());
        Metrics.FooterLineHeight = TextHeightIn(Canvas, Settings.FooterFont());
        // The pad is an eighth of the body font's line height, rounded down: 43 gives 5.
        Metrics.Pad = TextHeightIn(Canvas, Settings.Font()) >> 3;
        Metrics.HalfG = Canvas.TextWidth("g") / 2;
        FMeasures.SetFontMetrics(Metrics);
    }
    FRun.HeaderLineHeight = Metrics.HeaderLineHeight;
    FRun.FooterLineHeight = Metrics.FooterLineHeight;
    FRun.Pad = Metrics.Pad;
    FRun.HalfG = Metrics.HalfG;
}

void TPrintLayout::SetUpColumns()
{
    // Widths cached for the same number of columns are reused with the fit scale they were found
    // at; the owner's width event is then not asked again.
    if (FMeasures.HasColumnWidths() && FMeasures.ColumnWidths().size() == FRun.MaxWidths.size()) {
        FRun.MaxWidths = FMeasures.ColumnWidths();
        FRun.FitScale = FMeasures.FitScale();
        return;
    }
    FRun.FitScale = 1.0;
    CalcPrintColumnWidths();
    const double Scale = FitScale();
    // Scaled widths are truncated: 1000 at 0.75 becomes 750.
    if (Scale != 1.0)
        for (int& Width : FRun.MaxWidths)
            Width = static_cast<int>(Width * Scale);
    FRun.FitScale = Scale;
    // The owner may change each range column's width after scaling; a negative answer counts as 0.
    // Repeated fixed columns outside the range are not offered.
    for (TShownCol C(FRange.Left); C.Index() <= FRange.Right; ++C) {
        int& Width = MaxWidth(C);
        FHost.PrintSetColumnWidth(C, Width);
        Width = std::max(Width, 0);
    }
    FMeasures.SetColumnWidths(FRun.MaxWidths, FRun.FitScale);
}

void TPrintLayout::CalcPrintColumnWidths()
{
    const TPrintSettings& Settings = FHost.PrintSettings();
    const int FixedCols = FHost.FixedCols();
    const int FixedRows = FHost.FixedRows();
    // Fixed columns that a band may repeat are measured as well, also when the range leaves
    // them out: a repeated column of no width would print its cells on top of each other.
    const int RepeatedCols = Settings.GetRepeatFixedCols() ? std::min(FixedCols, FRange.Left) : 0;
    const auto ForEachColumn = [&](auto&& Visit) {
        for (TShownCol C(0); C.Index() < RepeatedCols; ++C)
            if (IsPrintCol(C))
                Visit(C);
        for (TShownCol C(FRange.Left); C.Index() <= FRange.Right; ++C)
            if (IsPrintCol(C))
                Visit(C);
    };
    if (Settings.GetNoAutoSize()) {
        ForEachColumn([&](TShownCol C) {
            // Columns of fixed screen width take that width on paper, rounded, and no cell is
            // measured.
            MaxWidth(C) = static_cast<int>(std::lround(FHost.ColWidthPx(C) * FRun.ScreenToPrint));
        });
        return;
    }
    const auto MeasureRow = [&](TShownRow R) {
        ForEachColumn([&](TShownCol C) {
            // A block across columns takes no column's width from its base.
            if (FHost.CellSpan(FHost.ToReal(C), R).X > 0)
                return;
            // The column's widest width so far is the bound, so a cell needs measuring only to
            // show it could widen the column.
            int& Max = MaxWidth(C);
            Max = std::max(Max, Settings.GetUseFixedWidth() ? Settings.GetFixedWidth() : MeasuredWidth(C, R, Max));
        });
    };
    // Repeated fixed rows above the range also set widths, since they print in every band.
    if (Settings.GetRepeatFixedRows())
        for (TShownRow R(0); R.Index() < std::min(FixedRows, FRange.Top); ++R)
            MeasureRow(R);
    for (TShownRow R(FRange.Top); R.Index() <= FRange.Bottom; ++R)
        MeasureRow(R);
}

double TPrintLayout::FitScale() const
{
    const TPrintSettings& Settings = FHost.PrintSettings();
    const TFitToPage Fit = Settings.GetFitToPage();
    if (Fit == fpNever)
        return 1.0;
    // Room excludes the margins and the spacing, and Content the spacing, so only the columns'
    // widths are scaled: page width 2100, margins 100 each, four columns with spacing 20 and
    // widths summing to 2600 give Room 1820 and Scale 0.7.
    double Total = 0.0;
    double Spacing = 0.0;
    for (TShownCol C(FRange.Left); C.Index() <= FRange.Right; ++C)
        if (IsPrintCol(C)) {
            Total += FRun.MaxWidths[static_cast<std::size_t>(C.Index())] + FRun.ColSpacing;
            Spacing += FRun.ColSpacing;
        }
    const double Room =
        static_cast<double>(FRun.PageWidth) - Settings.GetRightSize() - Settings.GetLeftSize() - Spacing;
    const double Content = Total - Spacing;
    // No printed column, or all of width 0, leaves the scale at 1.
    double Scale = Content > 0.0 ? Room / Content : 1.0;
    if (!UsableScale(Scale))
        return 1.0;
    switch (Fit) {
    // fpShrink keeps the 0.7 of the example above; fpGrow would make it 1.
    case fpShrink:
        Scale = std::min(Scale, 1.0);
        break;
    case fpGrow:
        Scale = std::max(Scale, 1.0);
        break;
    case fpCustom:
        // The owner is asked only when the fit differs from 1; a refusal or an unusable answer
        // keeps 1.
        if (Scale != 1.0) {
            bool Allow = true;
            FHost.FitToPage(Scale, Allow);
            if (!Allow || !UsableScale(Scale))
                Scale = 1.0;
        }
        break;
    default:
        break;
    }
    return Scale;
}

int TPrintLayout::MeasuredWidth(TShownCol ACol, TShownRow ARow, int Widest)
{
    // A cached size serves when exact or when its bound is no wider than the column's widest so
    // far: a bound of 300 with Widest 250 could still widen the column, so the cell is measured
    // again with 250 as bound.
    if (const auto Known = FMeasures.CellSize(ACol, ARow, 1.0); Known && (Known->WidthExact || Known->Size.X <= Widest))
        return Known->Size.X;
    return MeasureCell(ACol, ARow, 1.0, Widest).Size.X;
}

int TPrintLayout::MeasuredHeight(TShownCol ACol, TShownRow ARow, double FontScale)
{
    // Heights are always exact, so any cached size at this font scale serves.
    if (const auto Known = FMeasures.CellSize(ACol, ARow, FontScale))
        return Known->Size.Y;
    // Rows need no widths, so any bound of the width will do.
    return MeasureCell(ACol, ARow, FontScale, std::numeric_limits<int>::max()).Size.Y;
}

TPrintCellSize TPrintLayout::MeasureCell(TShownCol ACol, TShownRow ARow, double FontScale, int WidthBound)
{
    TPrintCellSize Size;
    {
        // The scope sets the run's font scale for the measuring and puts it back even if measuring
        // throws; the result is cached under that scale.
        TFontScaleScope Scope(FRun, FontScale);
        Size = FCells->MeasurePrintCellUpTo(FHost.ToReal(ACol), ARow, WidthBound);
    }
    FMeasures.SetCellSize(ACol, ARow, FontScale, Size);
    return Size;
}

int TPrintLayout::GetPrintRowHeight(TShownRow ARow)
{
    if (const auto Known = FMeasures.RowHeight(ARow))
        return *Known;
    const int Height = MeasureRowHeight(ARow);
    FMeasures.SetRowHeight(ARow, Height);
    return Height;
}

int TPrintLayout::MeasureRowHeight(TShownRow ARow)
{
    const TPrintSettings& Settings = FHost.PrintSettings();
    if (Settings.GetNoAutoSizeRow())
        return static_cast<int>(std::lround(FHost.RowHeightPx(ARow) * FRun.ScreenToPrint)) - 4;
    if (Settings.GetUseFixedHeight())
        return Settings.GetFixedHeight();
    int Tallest = -1;
    // Only cells not merged across rows set the height, measured at the fit scale the columns were
    // scaled by.
    for (TShownCol C(FRange.Left); C.Index() <= FRange.Right; ++C)
        if (FHost.CellSpan(FHost.ToReal(C), ARow).Y == 0)
            Tallest = std::max(Tallest, MeasuredHeight(C, ARow, FRun.FitScale));
    // A row whose every cell lies in a block merged across rows takes its last cell's height.
    if (Tallest < 0)
        Tallest = MeasuredHeight(TShownCol(FRange.Right), ARow, FRun.FitScale);
    // An eighth more room: a tallest cell of 80 gives 90, which the owner may change; a negative
    // answer counts as 0.
    int Height = Tallest + Tallest / 8;
    FHost.PrintSetRowHeight(ARow, Height);
    return std::max(Height, 0);
}

int TPrintLayout::ColumnPitch(TShownCol ACol) const
{
    // Columns that do not print take no width in the band.
    return IsPrintCol(ACol) ? FRun.MaxWidths[static_cast<std::size_t>(ACol.Index())] + FRun.ColSpacing : 0;
}

TShownCol TPrintLayout::LayOutBand(TShownCol Start)
{
    const TPrintSettings& Settings = FHost.PrintSettings();
    const int FixedCols = FHost.FixedCols();
    ++FRun.Band;
    FRun.PagesInBand = 0;
    // Repeated fixed columns never overlap the band's own columns.
    const TShownCol FirstFixed(0);
    const TShownCol AfterFixed(FixedCols);
    const TShownCol RangeLeft(FRange.Left);
    const TShownCol RangeRight(FRange.Right);
    // Fixed columns repeat at the band's left only when the band starts past them and it is either
    // a later band or the range starts past them.
    FRun.RepeatCols = Settings.GetRepeatFixedCols() && FixedCols >= 1 && Start >= AfterFixed &&
                      (Start > RangeLeft || RangeLeft > AfterFixed);
    int FixedWidth = 0;
    if (FRun.RepeatCols)
        for (TShownCol C = FirstFixed; C < AfterFixed; ++C)
            FixedWidth += ColumnPitch(C);

    // The band lies between the margins, centred or not.
    const int LeftMargin = Settings.GetLeftSize();
    const int RightMargin = FRun.PageWidth - Settings.GetRightSize();
    const int Room = RightMargin - LeftMargin;
    int Width = FixedWidth;
    TShownCol End = Start - 1;
    // Columns join while they fit: with room 1900, repeated fixed columns 300 wide and pitches
    // 500, 600 and 700, the first two join (1400) and the third (2100) waits for the next band.
    while (End < RangeRight && Width + ColumnPitch(End + 1) <= Room) {
        ++End;
        Width += ColumnPitch(End);
    }
    // A band of only fixed columns would print them alone on pages of their own while the
    // columns they label wait for the next band: the band takes the next printed column with
    // them, whether or not it fits, and the margin cuts it below.
    const TShownCol FirstOwn = std::max(Start, AfterFixed);
    bool HasOwn = false;
    for (TShownCol C = FirstOwn; C <= End && !HasOwn; ++C)
        HasOwn = IsPrintCol(C);
    // At least one column always joins, even one wider than the page, so PrintPages moves on.
    while (End < RangeRight && (End < Start || (!HasOwn && FirstOwn <= RangeRight))) {
        ++End;
        Width += ColumnPitch(End);
        HasOwn = End >= FirstOwn && IsPrintCol(End);
    }
    // MultiBand records that the range's columns need more than this band.
    if (End < RangeRight)
        FRun.MultiBand = true;
    FPrintPageWidth = Width;

    int Left = LeftMargin;
    // A narrower band is centred in the room when the settings ask for it.
    if (Settings.GetCentered() && Width < Room)
        Left += (Room - Width) / 2;
    // The fixed columns' indents are chained only when they repeat; the band's own columns start
    // after their width.
    Indent(FirstFixed) = Left;
    if (FRun.RepeatCols)
        for (TShownCol C = FirstFixed; C < AfterFixed; ++C)
            Indent(C + 1) = Indent(C) + ColumnPitch(C);
    Indent(Start) = Left + FixedWidth;
    for (TShownCol C = Start; C <= End; ++C)
        Indent(C + 1) = Indent(C) + ColumnPitch(C);
    // A band wider than the page's room ends at the right margin; the cells stop at its edge.
    if (Width > Room) {
        const auto Cut = [&](TShownCol C) { Indent(C) = std::min(Indent(C), RightMargin); };
        if (FRun.RepeatCols)
            for (TShownCol C = FirstFixed; C <= AfterFixed; ++C)
                Cut(C);
        for (TShownCol C = Start; C <= End + 1; ++C)
            Cut(C);
    }

    FPrintColStart = Start;
    FPrintColEnd = End;
    // Each band starts a page of its own.
    LayOutPageBlocks();
    BeginPage();
    return End;
}

void TPrintLayout::LayOutPageBlocks()
{
    const TPrintSettings& Settings = FHost.PrintSettings();
    const int TitleLines = Settings.TitleLines().Count();
    const TPrintPosition Title = Settings.GetTitle();
    // Whether any of time, date, page number or title sits at the given edge.
    const auto Any = [&](bool (*At)(TPrintPosition)) {
        return At(Settings.GetTime()) || At(Settings.GetDate()) || At(Settings.GetPageNr()) || At(Title);
    };
    if (Any(AtTop)) {
        FRun.HeaderBlock = FRun.Pad + FRun.HeaderLineHeight + Settings.GetHeaderSize();
        if (AtTop(Title) && TitleLines > 0)
            FRun.HeaderBlock += (TitleLines - 1) * FRun.HeaderLineHeight;
    } else {
        FRun.HeaderBlock = Settings.GetHeaderSize();
    }
    if (Any(AtBottom)) {
        // The footer keeps room for one line even when nothing sits at the bottom, and two when
        // something does.
        FRun.FooterBlock = 2 * (FRun.Pad + FRun.FooterLineHeight) + Settings.GetFooterSize();
        if (AtBottom(Title) && TitleLines > 0)
            FRun.FooterBlock += (TitleLines - 1) * FRun.FooterLineHeight;
    } else {
        FRun.FooterBlock = FRun.Pad + FRun.FooterLineHeight + Settings.GetFooterSize();
    }
    // A row is placed only while its bottom, Y less its height, stays above this limit.
    FLimit = FRun.PageBottom + FRun.FooterBlock;
}

void TPrintLayout::BeginPage()
{
    // Counting runs open no pages and call no page events.
    if (!FRun.Draws())
        return;
    if (FRun.Mode == TPrintMode::DrawPrint) {
        // The job opens with its first page; every later printed page needs a page of its own.
        if (FPagesPrinted > 0) {
            FHost.PrinterNewPage();
            // The mapping mode is set again on the new page before anything is drawn on it.
            FRun.Canvas->SetMapMode(plat::MM_LOMETRIC);
        }
        ++FPagesPrinted;
    }
    // The owner's page event gets the 1-based page number.
    FHost.PrintPage(*FRun.Canvas, FRun.PageIndex + 1, FRun.PageWidth, FRun.PageBottom);
}

int TPrintLayout::DrawRow(int Y, TShownCol Start, TShownCol End, TShownRow ARow)
{
    // Repeated fixed columns print first at the same Y; the band's own call returns the row's
    // pitch, which both share.
    if (FRun.RepeatCols)
        FCells->PrintRow(Y, TShownCol(0), TShownCol(FHost.FixedCols() - 1), ARow);
    return FCells->PrintRow(Y, Start, End, ARow);
}

void TPrintLayout::PrintBandRows(TShownCol Start, TShownCol End)
{
    const TPrintSettings& Settings = FHost.PrintSettings();
    const int FixedRows = FHost.FixedRows();
    // Rows of a part of the grid are told as selected rows.
    const bool PartOfRows =
        FRange.Top > FixedRows || FRange.Bottom < FHost.RowCount() - 1 - FHost.FixedFooters();
    const bool RepeatRows = Settings.GetRepeatFixedRows() && FixedRows >= 1;
    const TShownRow LastRow(FRange.Bottom);
    TShownRow Row(FRange.Top);
    std::optional<TShownRow> Notified;
    bool PageTop = true;
    int RowsOnPage = 0;
    int Y = 0;
    while (Row <= LastRow && !FStop) {
        // A row is notified once, though the loop comes back to it after a page break.
        if (Row != Notified) {
            FHost.ExportNotification(PartOfRows ? esExportSelRow : esExportNewRow, Row.Index());
            Notified = Row;
        }
        if (PageTop) {
            PageTop = false;
            // A page's rows start below the header block, the title spacing and what the frame's
            // header and footer take. Fixed rows repeat under it when asked, unless the page
            // starts at row 0 or it is the run's first page and the range begins among the fixed
            // rows.
            Y = -FRun.HeaderBlock - Settings.GetTitleSpacing() - FFrame->PrintHeaderFooter();
            if (RepeatRows && Row.Index() > 0 && (FRun.PageIndex > 0 || FRange.Top >= FixedRows))
                for (TShownRow R(0); R.Index() < FixedRows; ++R)
                    Y -= DrawRow(Y, Start, End, R);
        }
        // Rows that do not print are stepped over without ending the page.
        if (!IsPrintRow(Row)) {
            ++Row;
        } else if (RowsOnPage == 0 || Y - GetPrintRowHeight(Row) > FLimit) {
            // The first row of a page goes on it even when too tall for any page, clipped.
            Y -= DrawRow(Y, Start, End, Row);
            ++Row;
            ++RowsOnPage;
        }
        bool NewPage = false;
        // The owner may ask for a break before the next row; it is honoured only once the page
        // holds a row.
        FHost.PrintNewPage(Row, NewPage);

        const bool Exhausted = Row > LastRow;
        // The page is full when the next printed row would cross the limit.
        const bool Full = RowsOnPage > 0 && !Exhausted && IsPrintRow(Row) && Y - GetPrintRowHeight(Row) <= FLimit;
        if (!Exhausted && !Full && !(NewPage && RowsOnPage > 0))
            continue;
        if (FRun.Draws()) {
            // The page event gets the first row after the page and the Y where its rows end.
            FHost.PrintPageDone(*FRun.Canvas, Row, Y, FRun.PageIndex + 1, FRun.PageWidth, FRun.PageBottom);
            // The owner's cancel ends the layout after this page.
            FHost.PrintCancel(FRun.PageIndex + 1, FStop);
        }
        // Closing lines are asked for on every page; the cells draw nothing while the run does not
        // draw.
        FCells->PrintClosingLines(Start, End, Y);
        if (Exhausted || FStop)
            break;
        // Having reached the last wanted page also stops PrintPages' band loop through FStop.
        if (RangeDone()) {
            FStop = true;
            break;
        }
        // The next page of the band: its header and footer blocks are laid out again and the page
        // opened, so the waiting row goes under the new header.
        ++FRun.PageIndex;
        ++FRun.PagesInBand;
        LayOutPageBlocks();
        PageTop = true;
        RowsOnPage = 0;
        BeginPage();
    }
}

}  // namespace skelda::grid
