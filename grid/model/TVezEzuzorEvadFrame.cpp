// The grid's paint pass, its non-client border, the notifications of its child windows and the
// design-time panel's hit test; the work is the frame part's (grid/model/frame/).

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/frame/TGridFrame.h"
#include "platform/controls/core/ControlCanvas.h"
#include "platform/controls/core/PaintContext.h"

namespace skelda::grid {

// Each of these methods forwards to one part of FFrame (Border, Background, SizingLines, RichCells
// or Design). Those that draw on the client area pass the grid's own Canvas(). The NC border
// instead draws on the window canvas that WMNCPaint hands in.
void TVezEzuzorEvad::DrawNCBorder(plat::TCanvas& WindowCanvas) { FFrame->Border.DrawNCBorder(WindowCanvas); }
void TVezEzuzorEvad::PaintBackgroundOutsideCells() { FFrame->Background.PaintBackgroundOutsideCells(Canvas()); }
void TVezEzuzorEvad::DrawBackgroundPicture(const plat::TRect& R)
{
    FFrame->Background.DrawBackgroundPicture(Canvas(), R);
}
void TVezEzuzorEvad::DrawBackgroundTiles(const plat::TRect& R) { FFrame->Background.DrawBackgroundTiles(Canvas(), R); }
void TVezEzuzorEvad::DrawColSizingLine(int X) { FFrame->SizingLines.DrawColSizingLine(X); }
void TVezEzuzorEvad::DrawRowSizingLine(int Y) { FFrame->SizingLines.DrawRowSizingLine(Y); }
// The plain int display column and row are wrapped as TShownCol and TShownRow, so the rich-cell
// part receives shown indexes, not real ones.
void TVezEzuzorEvad::DrawRichCell(int ADisplCol, int ADisplRow, const plat::TRect& ARect, plat::TCanvas& ACanvas)
{
    FFrame->RichCells.DrawRichCell(TShownCol(ADisplCol), TShownRow(ADisplRow), ARect, ACanvas);
}
int TVezEzuzorEvad::DesignHelperHitTest(int X, int Y) { return FFrame->Design.DesignHelperHitTest(X, Y); }
void TVezEzuzorEvad::DesignHelperClick(int X, int Y) { FFrame->Design.DesignHelperClick(X, Y); }
void TVezEzuzorEvad::PaintDesignHelper() { FFrame->Design.PaintDesignHelper(Canvas()); }

// The pen and brush are set solid before the base paint, so the cells start from solid styles
// whatever an earlier drawing step left.
void TVezEzuzorEvad::Paint()
{
    Canvas().Pen().SetStyle(plat::psSolid);
    Canvas().Brush().SetStyle(plat::bsSolid);
    TBaseGrid::Paint();
    // These run after the base paint so that the pushed fixed cell, the overlay, the design helper
    // and the pan mark are drawn over the cells. OnPainted fires last, once all of them are drawn.
    PaintPushedFixedCell();
    FFrame->Overlay.AfterCells(Canvas());
    PaintDesignHelper();
    PaintPanMark();
    if (OnPainted)
        OnPainted(this);
}

void TVezEzuzorEvad::WMNCPaint(plat::TMessage& Message)
{
    // The base handler runs first. The border is drawn over its result only while the grid is not
    // updating and the message carries a context with a painter.
    TBaseGrid::Dispatch(Message);
    const plat::TPaintContext* Context = plat::TWMPaint(Message).Context();
    if (!Updating() && Context && Context->Painter) {
        plat::TControlCanvas WindowCanvas;
        // The attachment binds the canvas to the context for this scope only.
        const plat::TCanvasAttachment Attached(WindowCanvas, *Context);
        DrawNCBorder(WindowCanvas);
    }
    Message.Result = 0;
}

void TVezEzuzorEvad::WMNotify(plat::TMessage& Message)
{
    // The frame's notification part returns true when it handled the message. Only otherwise does
    // the base grid dispatch it.
    if (!FFrame->Notifications.WMNotify(Message))
        TBaseGrid::Dispatch(Message);
}

void TVezEzuzorEvad::CMDesignHitTest(plat::TMessage& Message)
{
    // The base answer is kept unless the design part claims the point, in which case Result
    // becomes 1.
    TBaseGrid::Dispatch(Message);
    const plat::TWMMouse Mouse(Message);
    if (FFrame->Design.DesignHitTest(Mouse.XPos(), Mouse.YPos()))
        Message.Result = 1;
}

bool TVezEzuzorEvad::GetShowColNrs() const
{
    return FState->ShowColNrs;
}

// Both setters only store the value. They trigger no repaint.
void TVezEzuzorEvad::SetShowColNrs(bool Value)
{
    FState->ShowColNrs = Value;
}

bool TVezEzuzorEvad::GetSelectionRTFKeep() const
{
    return FState->SelectionRTFKeep;
}

void TVezEzuzorEvad::SetSelectionRTFKeep(bool Value)
{
    FState->SelectionRTFKeep = Value;
}

}  // namespace skelda::grid
