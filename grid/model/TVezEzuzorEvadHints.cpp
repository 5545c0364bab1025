// The grid's hints and balloons: CM_HINTSHOW, the hint settings, and how the grid answers the
// cell hints' and the balloons' hosts.

#include "grid/editing/hints/TCellHintBuilder.h"
#include "grid/editing/hints/TBalloonCells.h"
#include "grid/editing/hints/TBalloonTips.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadInteractionHost.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/cellobjects/TCellObjects.h"
#include "grid/editing/mouse/TMouseState.h"
#include "platform/controls/forms/HintInfo.h"

namespace skelda::grid {

void TVezEzuzorEvad::BalloonInit() { FBalloons->BalloonInit(); }
void TVezEzuzorEvad::BalloonDone() { FBalloons->BalloonDone(); }
void TVezEzuzorEvad::BalloonEnableChange() { FBalloons->BalloonEnableChange(); }
plat::TBalloonToolTip* TVezEzuzorEvad::BalloonWindow() const { return FBalloons->Window(); }

// ---- The hint -------------------------------------------------------------------------------------

void TVezEzuzorEvad::CMHintShow(plat::TMessage& Message)
{
    if (plat::THintInfo* Info = plat::TCMHintShow(Message).HintInfo())
        BuildCellHint(*Info);
    Message.Result = 0;
}

void TVezEzuzorEvad::BuildCellHint(plat::THintInfo& HintInfo)
{
    TCellHintBuilder(*FInteraction).BuildCellHint(HintInfo);
}

bool TVezEzuzorEvad::GetHintShowCells() const
{
    return FState->HintShowCells;
}

void TVezEzuzorEvad::SetHintShowCells(bool Value)
{
    FState->HintShowCells = Value;
}

bool TVezEzuzorEvad::GetHintShowLargeText() const
{
    return FState->HintShowLargeText;
}

void TVezEzuzorEvad::SetHintShowLargeText(bool Value)
{
    FState->HintShowLargeText = Value;
}

bool TVezEzuzorEvad::GetHTMLHint() const
{
    return FState->HTMLHint;
}

void TVezEzuzorEvad::SetHTMLHint(bool Value)
{
    FState->HTMLHint = Value;
}

void TVezEzuzorEvad::AddBalloon(int ACol, int ARow, const std::string& Title, const std::string& Text,
                                TBalloonIcon Icon)
{
    TBalloonCells(*FInteraction).AddBalloon(ACol, ARow, Title, Text, Icon);
}

void TVezEzuzorEvad::RemoveBalloon(int ACol, int ARow)
{
    TBalloonCells(*FInteraction).RemoveBalloon(ACol, ARow);
}

bool TVezEzuzorEvad::HasBalloon(int ACol, int ARow)
{
    return TBalloonCells(*FInteraction).HasBalloon(ACol, ARow);
}

bool TVezEzuzorEvad::IsBalloon(int ACol, int ARow, std::string& Title, std::string& Text, TBalloonIcon& Icon)
{
    return TBalloonCells(*FInteraction).IsBalloon(ACol, ARow, Title, Text, Icon);
}

plat::TPoint TVezEzuzorEvad::GetLastBalloonPos() const
{
    return FMouse->LastBalloonPos;
}

// ---- TCellHintHost, TBalloonHost --------------------------------------------------------------------

plat::TSize TVezEzuzorEvad::TInteractionHost::CellTextSize(int ACol, int ARow)
{
    return FGrid.GetCellTextSize(FGrid.RealColIndex(ACol), ARow, false, false);
}

bool TVezEzuzorEvad::TInteractionHost::HintLinkAt(int ACol, int ARow, plat::TPoint P, std::string& Anchor,
                                                  std::string& Title)
{
    const TLinkHit Hit = LinkAt(ACol, ARow, P.X, P.Y);
    Anchor = Hit.Anchor;
    Title = Hit.Title;
    return !Hit.Anchor.empty();
}

bool TVezEzuzorEvad::TInteractionHost::GridHint(int ACol, int ARow, std::string& Hint)
{
    std::string WideHint;
    return FGrid.FireAlive([&] { FGrid.GetGridHint(ACol, ARow, WideHint, Hint); });
}

TCellGraphic* TVezEzuzorEvad::TInteractionHost::BaseBalloon(int ACol, int ARow)
{
    return FGrid.FCellObjects->Store.BaseOfType(ACol, ARow, {ctBalloon});
}

// ---- The balloon text request (TFrameHost) ---------------------------------------------------------

void TVezEzuzorEvad::THost::CellBalloonData(int ACol, int ARow, TCellBalloon& ABalloon)
{
    std::string Title;
    std::string Text;
    TBalloonIcon Icon = biNone;
    if (!FGrid.IsBalloon(FGrid.RealColIndex(ACol), ARow, Title, Text, Icon))
        return;
    ABalloon.Title = Title;
    ABalloon.Text = Text;
    ABalloon.Icon = Icon;
}

void TVezEzuzorEvad::THost::SetLastBalloonPos(plat::TPoint ACell)
{
    FGrid.FMouse->LastBalloonPos = ACell;
}

}  // namespace skelda::grid
