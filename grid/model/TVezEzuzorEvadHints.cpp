// The grid's hints and balloons: CM_HINTSHOW and the hint settings; the grid answers the cell
// hints' and the balloons' hosts in hosts/ (TCellHintHostAdapter, TBalloonHostAdapter).

#include "grid/editing/hints/TCellHintBuilder.h"
#include "grid/editing/hints/TBalloonCells.h"
#include "grid/editing/hints/TBalloonTips.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/hosts/TCellHintHostAdapter.h"
#include "grid/model/hosts/TBalloonHostAdapter.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/cellobjects/TCellObjects.h"
#include "grid/editing/mouse/TMouseState.h"
#include "platform/controls/forms/HintInfo.h"

namespace skelda::grid {

// Each balloon call forwards to FBalloons, and BalloonWindow returns the tooltip window that
// FBalloons holds, so the grid keeps no balloon state of its own here.
void TVezEzuzorEvad::BalloonInit() { FBalloons->BalloonInit(); }
void TVezEzuzorEvad::BalloonDone() { FBalloons->BalloonDone(); }
void TVezEzuzorEvad::BalloonEnableChange() { FBalloons->BalloonEnableChange(); }
plat::TBalloonToolTip* TVezEzuzorEvad::BalloonWindow() const { return FBalloons->Window(); }

// ---- The hint -------------------------------------------------------------------------------------

void TVezEzuzorEvad::CMHintShow(plat::TMessage& Message)
{
    // A cell hint is built only when the message carries hint info; Result is set to 0 whether or
    // not a hint was built.
    if (plat::THintInfo* Info = plat::TCMHintShow(Message).HintInfo())
        BuildCellHint(*Info);
    Message.Result = 0;
}

// A new builder is made on each call over the cell-hint host kept in FState; whatever
// BuildCellHint returns is discarded, so the hint info passed in is the only output.
void TVezEzuzorEvad::BuildCellHint(plat::THintInfo& HintInfo)
{
    (void)TCellHintBuilder(*FState->CellHintHost).BuildCellHint(HintInfo);
}

// The three hint flags live in FState; their setters only store the value and trigger no repaint
// or rebuild, so a change shows at the next hint.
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

// Each balloon operation wraps its ints as a real column and a shown row, so a caller must pass
// the column's real index but the row's displayed index; a fresh TBalloonCells over FState's
// balloon host is made per call.
void TVezEzuzorEvad::AddBalloon(int ARealCol, int ADisplRow, const std::string& Title, const std::string& Text,
                                TBalloonIcon Icon)
{
    TBalloonCells(*FState->BalloonHost).AddBalloon(TRealCol(ARealCol), TShownRow(ADisplRow), Title, Text, Icon);
}

void TVezEzuzorEvad::RemoveBalloon(int ARealCol, int ADisplRow)
{
    TBalloonCells(*FState->BalloonHost).RemoveBalloon(TRealCol(ARealCol), TShownRow(ADisplRow));
}

bool TVezEzuzorEvad::HasBalloon(int ARealCol, int ADisplRow)
{
    return TBalloonCells(*FState->BalloonHost).HasBalloon(TRealCol(ARealCol), TShownRow(ADisplRow));
}

// Title, Text and Icon are out parameters filled by TBalloonCells; the return value says whether
// the cell holds a balloon.
bool TVezEzuzorEvad::IsBalloon(int ARealCol, int ADisplRow, std::string& Title, std::string& Text, TBalloonIcon& Icon)
{
    return TBalloonCells(*FState->BalloonHost).IsBalloon(TRealCol(ARealCol), TShownRow(ADisplRow), Title, Text, Icon);
}

// The position is read from the mouse state rather than from the balloon objects, so it reflects
// whatever was last stored there.
plat::TPoint TVezEzuzorEvad::GetLastBalloonPos() const
{
    return FMouse->LastBalloonPos;
}

}  // namespace skelda::grid
