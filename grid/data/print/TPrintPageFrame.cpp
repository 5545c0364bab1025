#include "grid/data/print/TPrintPageFrame.h"

#include "grid/data/print/PrintCanvasState.h"
#include "grid/data/print/TPrintPageHost.h"
#include "grid/data/print/TPrintRun.h"
#include "grid/painting/GridMiniHtml.h"
#include "grid/settings/TPrintSettings.h"
#include "foundation/text/TextKinds.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/system/DateTimeFormat.h"

#include <QImage>

#include <array>

namespace skelda::grid {

using namespace foundation;

namespace {

// A mini-HTML title is measured in a box this tall: it never cuts the title short.
constexpr int kUnboundedHeightPx = 65535;
// The right slots keep this far from the right margin.
constexpr int kRightSlotGap = 20;

bool IsTop(TPrintPosition Position)
{
    return Position == ppTopLeft || Position == ppTopRight || Position == ppTopCenter;
}

// The left slots put later parts in front, so what is added last reads first.
bool IsLeft(TPrintPosition Position)
{
    return Position == ppTopLeft || Position == ppBottomLeft;
}

int SlotIndex(TPrintPosition Position)
{
    return Position - ppTopLeft;
}

// 0 left, 1 right, 2 centre, in the order of TPrintPosition.
int SlotColumn(TPrintPosition Position)
{
    return SlotIndex(Position) % 3;
}

// The canvas a mini-HTML title's room is measured on: the same resolution for every pass and
// every target, so that counting on one canvas and drawing on another (the preview's picture)
// break the pages alike; a printer's, so that the room is what paper shows. Nothing is drawn
// on it.
class TReferenceBackend final : public plat::TCanvasBackend {
public:
    explicit TReferenceBackend(QImage& APixel)
        : FImage(plat::MakeImageCanvasBackend(APixel))
    {
    }

    QPainter* BeginPaint() override { return FImage->BeginPaint(); }
    void EndPaint() override { FImage->EndPaint(); }
    QImage* Pixels() override { return FImage->Pixels(); }
    plat::TSize DeviceSize() const override { return FImage->DeviceSize(); }
    int PixelsPerInch() const override { return 1200; }

private:
    std::unique_ptr<plat::TCanvasBackend> FImage;
};

}  // namespace

struct TPrintPageFrame::TTitle {
    TPrintPosition Position = ppNone;
    // TitleText, which joins its slot as the other parts do.
    std::string Text;
    // Or TitleLines: the first line joins its slot, the others go below it.
    const plat::TStrings* Lines = nullptr;
    // Or TitleLines read as one mini-HTML text.
    std::string Html;

    int FurtherLines() const { return Lines && Lines->Count() > 1 ? Lines->Count() - 1 : 0; }
};

TPrintPageFrame::TPrintPageFrame(TPrintPageHost& AHost, TPrintRun& ARun)
    : FHost(AHost)
    , FRun(ARun)
{
}

TPrintPageFrame::~TPrintPageFrame() = default;

TPrintPageFrame::TTitle TPrintPageFrame::ReadTitle(const TPrintSettings& Settings) const
{
    TTitle Title;
    Title.Position = Settings.GetTitle();
    if (Title.Position == ppNone)
        return Title;
    if (!Settings.GetTitleText().empty()) {
        Title.Text = Settings.GetTitleText();
        return Title;
    }
    const plat::TStrings& Lines = Settings.TitleLines();
    std::string Joined;
    for (int i = 0; i < Lines.Count(); ++i)
        Joined += Lines.GetStrings(i);
    if (GetTextKind(Joined, FHost.EnableHTML()) == tkHtml)
        Title.Html = std::move(Joined);
    else if (Lines.Count() > 0)
        Title.Lines = &Lines;
    return Title;
}

int TPrintPageFrame::PrintHeaderFooter()
{
    // The header and footer scale with the fit, as the rows do. A failure ends the run, so the
    // scale needs putting back only on the way out.
    const double Scale = FRun.FontScale;
    FRun.FontScale = FRun.FitScale;
    const int TopRoom = DrawHeaderFooter();
    FRun.FontScale = Scale;
    return TopRoom;
}

TPrintPageFrame::TSlots TPrintPageFrame::SlotTexts(const TPrintSettings& Settings, const TTitle& Title)
{
    TSlots Slots;
    const auto Add = [&Slots](TPrintPosition Position, const std::string& Part) {
        if (Position == ppNone)
            return;
        std::string& Slot = Slots[SlotIndex(Position)];
        Slot = IsLeft(Position) ? Part + " " + Slot : Slot + " " + Part;
    };
    const plat::TDateTime Now = FHost.PrintNow();
    Add(Settings.GetTime(), plat::FormatDateTime("hh:nn", Now));
    Add(Settings.GetDate(), plat::FormatDateTime(Settings.GetDateFormat(), Now));
    if (Settings.GetPageNr() != ppNone)
        Add(Settings.GetPageNr(),
            Settings.GetPagePrefix() + " " + GetPrintPageNumberText() + " " + Settings.GetPageSuffix());
    if (!Title.Text.empty()) {
        Add(Title.Position, Title.Text);
    } else if (Title.Lines) {
        std::string& Slot = Slots[SlotIndex(Title.Position)];
        const std::string First = Title.Lines->GetStrings(0);
        Slot = IsLeft(Title.Position) ? JoinWithSpace(First, Slot) : JoinWithSpace(Slot, First);
    }
    return Slots;
}

int TPrintPageFrame::DrawHeaderFooter()
{
    const TPrintSettings& Settings = FHost.PrintSettings();
    const TTitle Title = ReadTitle(Settings);
    const bool HtmlAtTop = !Title.Html.empty() && IsTop(Title.Position);
    const bool Draws = FRun.Draws();
    if (!Draws && !HtmlAtTop)
        return 0;

    const TPrintToolsGuard Saved(*FRun.Canvas);
    FRun.Canvas->Brush().SetStyle(plat::bsClear);
    const TSlots Slots = Draws ? SlotTexts(Settings, Title) : TSlots{};
    if (Draws) {
        SelectFont(*FRun.Canvas, Settings.HeaderFont());
        const int Y = -Settings.GetHeaderSize();
        DrawSlots(Slots, true, Y, Settings);
        if (IsTop(Title.Position))
            DrawFurtherTitleLines(Title, Y, Settings);
    }
    const int Left = Settings.GetLeftSize();
    if (HtmlAtTop && Draws)
        LayOutHtml(*FRun.Canvas, Title.Html, Settings.HeaderFont(),
                   plat::TRect{Left, -Settings.GetHeaderSize(), FRun.PageWidth, -Settings.GetHeaderSize()}, true);
    const int TopRoom =
        HtmlAtTop ? TopTitleRoom(Title.Html, Settings.HeaderFont(), Left, -Settings.GetHeaderSize()) : 0;
    if (!Draws)
        return TopRoom;

    SelectFont(*FRun.Canvas, Settings.FooterFont());
    int Y = FRun.PageBottom + FRun.FooterLineHeight + FRun.Pad + Settings.GetFooterSize();
    const bool TitleAtBottom = Title.Position != ppNone && !IsTop(Title.Position);
    // Further title lines go below the footer line; the line moves up by them so that the last
    // one sits where a footer line of its own would, inside the room the layout keeps, instead
    // of running off the page.
    if (TitleAtBottom)
        Y += Title.FurtherLines() * FRun.Canvas->TextHeight("gh");
    DrawSlots(Slots, false, Y, Settings);
    if (TitleAtBottom)
        DrawFurtherTitleLines(Title, Y, Settings);
    if (!Title.Html.empty() && !HtmlAtTop)
        LayOutHtml(*FRun.Canvas, Title.Html, Settings.FooterFont(),
                   plat::TRect{Left, FRun.PageBottom + Settings.GetFooterSize(), FRun.PageWidth, FRun.PageBottom},
                   true);
    return TopRoom;
}

void TPrintPageFrame::DrawSlots(const TSlots& Slots, bool Top, int Y, const TPrintSettings& Settings)
{
    for (TPrintPosition Position : Top ? std::array{ppTopLeft, ppTopRight, ppTopCenter}
                                       : std::array{ppBottomLeft, ppBottomRight, ppBottomCenter})
        if (const std::string& Text = Slots[SlotIndex(Position)]; !Text.empty())
            FRun.Canvas->TextOut(SlotX(SlotColumn(Position), Text, Settings), Y, Text);
}

void TPrintPageFrame::DrawFurtherTitleLines(const TTitle& Title, int Y, const TPrintSettings& Settings)
{
    const int LineHeight = FRun.Canvas->TextHeight("gh");
    for (int i = 1; i <= Title.FurtherLines(); ++i) {
        const std::string Line = Title.Lines->GetStrings(i);
        FRun.Canvas->TextOut(SlotX(SlotColumn(Title.Position), Line, Settings), Y - i * LineHeight, Line);
    }
}

void TPrintPageFrame::SelectFont(plat::TCanvas& Canvas, const plat::TFont& Font)
{
    plat::TFont& CanvasFont = Canvas.Font();
    CanvasFont.Assign(Font);
    CanvasFont.SetHeight(MapFontHeight(Font.GetSize(), FRun.FontScale));
}

int TPrintPageFrame::SlotX(int Column, const std::string& Text, const TPrintSettings& Settings)
{
    switch (Column) {
    case 0:
        return Settings.GetLeftSize();
    case 1:
        return FRun.PageWidth - FRun.Canvas->TextWidth(Text) - Settings.GetRightSize() - kRightSlotGap;
    default:
        return (FRun.PageWidth - FRun.Canvas->TextWidth(Text)) / 2;
    }
}

int TPrintPageFrame::TopTitleRoom(const std::string& Html, const plat::TFont& Font, int Left, int Top)
{
    if (!FTopTitleRoom) {
        QImage Pixel(1, 1, QImage::Format_RGB32);
        plat::TCanvas Reference(std::make_unique<TReferenceBackend>(Pixel));
        Reference.SetMapMode(plat::MM_LOMETRIC);
        FTopTitleRoom =
            LayOutHtml(Reference, Html, Font, plat::TRect{Left, Top, FRun.PageWidth, Top}, false) + FRun.Pad;
    }
    return *FTopTitleRoom;
}

int TPrintPageFrame::LayOutHtml(plat::TCanvas& Canvas, const std::string& Html, const plat::TFont& Font,
                                const plat::TRect& Box, bool Draw)
{
    SelectFont(Canvas, Font);
    int HeightPx = 0;
    {
        const TPixelDrawing Pixels(Canvas, Box);
        plat::TRect Rect = Pixels.Rect();
        TGridHtmlRoles Roles = FHost.PrintHtmlRoles();
        // Pictures grow by the run's printer-to-screen factor, in this canvas's pixels.
        Roles.PrintScale = FRun.ResFactor * Canvas.Backend().PixelsPerInch() / FRun.Canvas->Backend().PixelsPerInch();
        if (Box.Bottom == Box.Top) {
            Rect.Bottom = Rect.Top + kUnboundedHeightPx;
            Rect.Bottom = Rect.Top + MeasureGridHtml(Canvas, Html, Rect, Roles).cy;
        }
        HeightPx = Rect.Bottom - Rect.Top;
        if (Draw)
            DrawGridHtml(Canvas, Html, Rect, Roles);
    }
    return Canvas.DPtoLP(plat::TPoint{0, 0}).Y - Canvas.DPtoLP(plat::TPoint{0, HeightPx}).Y;
}

std::string TPrintPageFrame::GetPrintPageNumberText()
{
    const TPrintSettings& Settings = FHost.PrintSettings();
    int PageNum = FRun.PageIndex + 1;
    std::string Text;
    if (FRun.MultiBand) {
        PageNum = FRun.PagesInBand + 1;
        Text = std::to_string(PageNum) + "-" + std::to_string(FRun.Band);
    } else if (!Settings.GetPageNumSep().empty() && FRun.KnownPages > 1) {
        Text = std::to_string(PageNum + Settings.GetPageNumberOffset()) + Settings.GetPageNumSep() +
               std::to_string(FRun.KnownPages + Settings.GetMaxPagesOffset());
    } else {
        Text = std::to_string(PageNum + Settings.GetPageNumberOffset());
    }
    FHost.PrintGetPageNum(PageNum, FRun.Band, Text);
    return Text;
}

std::string JoinWithSpace(const std::string& A, const std::string& B)
{
    if (A.empty())
        return B;
    if (B.empty())
        return A;
    return A + " " + B;
}

}  // namespace skelda::grid
