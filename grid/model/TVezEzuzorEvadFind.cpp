// Finding cells: the type-ahead search, find and replace, highlighting and marking, and the
// fixed-cell edit box's change.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/find/TGridFind.h"
#include "grid/data/find/TTypeAheadSearch.h"
#include "grid/editing/mouse/TGridTransEdit.h"
#include "grid/model/hosts/TFindHostAdapter.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/outline/TOutline.h"
#include "grid/settings/FindTypes.h"

#include <algorithm>
#include <vector>

namespace skelda::grid {

int TVezEzuzorEvad::Search(const std::string& s)
{
    return TTypeAheadSearch(*FState->FindHost).Search(s);
}

plat::TPoint TVezEzuzorEvad::Find(plat::TPoint StartCell, const std::string& s, TFindParams FindParams)
{
    return FFind->Find(StartCell, s, FindParams);
}
plat::TPoint TVezEzuzorEvad::FindWide(plat::TPoint StartCell, const std::string& s, TFindParams FindParams)
{
    return FFind->FindWide(StartCell, s, FindParams);
}
plat::TPoint TVezEzuzorEvad::FindFirst(const std::string& s, TFindParams FindParams)
{
    return FFind->FindFirst(s, FindParams);
}
plat::TPoint TVezEzuzorEvad::FindNext() { return FFind->FindNext(); }
int TVezEzuzorEvad::Replace(const std::string& OrigStr, const std::string& NewStr, TFindParams FindParams)
{
    return FFind->Replace(OrigStr, NewStr, FindParams);
}

std::string TVezEzuzorEvad::HilightText(bool DoCase, const std::string& S, const std::string& Text)
{
    return TCellHighlights::TagText(mtHilight, DoCase, S, Text);
}
std::string TVezEzuzorEvad::UnHilightText(const std::string& S) { return TCellHighlights::UntagText(mtHilight, S); }
std::string TVezEzuzorEvad::MarkText(bool DoCase, const std::string& S, const std::string& Text)
{
    return TCellHighlights::TagText(mtMark, DoCase, S, Text);
}
std::string TVezEzuzorEvad::UnMarkText(const std::string& S) { return TCellHighlights::UntagText(mtMark, S); }

void TVezEzuzorEvad::HilightInCell(bool DoCase, int Col, int Row, const std::string& HiText)
{
    FFind->Highlights().TagCell(mtHilight, DoCase, Col, Row, HiText);
}
void TVezEzuzorEvad::HilightInCol(bool DoFixed, bool DoCase, int Col, const std::string& HiText)
{
    FFind->Highlights().TagCol(mtHilight, DoFixed, DoCase, Col, HiText);
}
void TVezEzuzorEvad::HilightInRow(bool DoFixed, bool DoCase, int Row, const std::string& HiText)
{
    FFind->Highlights().TagRow(mtHilight, DoFixed, DoCase, Row, HiText);
}
void TVezEzuzorEvad::HilightInGrid(bool DoFixed, bool DoCase, const std::string& HiText)
{
    FFind->Highlights().TagGrid(mtHilight, DoFixed, DoCase, HiText);
}
void TVezEzuzorEvad::UnHilightInCell(int Col, int Row) { FFind->Highlights().UntagCell(mtHilight, Col, Row); }
void TVezEzuzorEvad::UnHilightInCol(bool DoFixed, int Col) { FFind->Highlights().UntagCol(mtHilight, DoFixed, Col); }
void TVezEzuzorEvad::UnHilightInRow(bool DoFixed, int Row) { FFind->Highlights().UntagRow(mtHilight, DoFixed, Row); }
void TVezEzuzorEvad::UnHilightInGrid(bool DoFixed) { FFind->Highlights().UntagGrid(mtHilight, DoFixed); }
void TVezEzuzorEvad::MarkInCell(bool DoCase, int Col, int Row, const std::string& HiText)
{
    FFind->Highlights().TagCell(mtMark, DoCase, Col, Row, HiText);
}
void TVezEzuzorEvad::MarkInCol(bool DoFixed, bool DoCase, int Col, const std::string& HiText)
{
    FFind->Highlights().TagCol(mtMark, DoFixed, DoCase, Col, HiText);
}
void TVezEzuzorEvad::MarkInRow(bool DoFixed, bool DoCase, int Row, const std::string& HiText)
{
    FFind->Highlights().TagRow(mtMark, DoFixed, DoCase, Row, HiText);
}
void TVezEzuzorEvad::MarkInGrid(bool DoFixed, bool DoCase, const std::string& HiText)
{
    FFind->Highlights().TagGrid(mtMark, DoFixed, DoCase, HiText);
}
void TVezEzuzorEvad::UnMarkInCell(int Col, int Row) { FFind->Highlights().UntagCell(mtMark, Col, Row); }
void TVezEzuzorEvad::UnMarkInCol(bool DoFixed, int Col) { FFind->Highlights().UntagCol(mtMark, DoFixed, Col); }
void TVezEzuzorEvad::UnMarkInRow(bool DoFixed, int Row) { FFind->Highlights().UntagRow(mtMark, DoFixed, Row); }
void TVezEzuzorEvad::UnMarkInGrid(bool DoFixed) { FFind->Highlights().UntagGrid(mtMark, DoFixed); }

plat::TPoint TVezEzuzorEvad::GetSearchCell() const { return FFind->GetSearchCell(); }
void TVezEzuzorEvad::SetSearchCell(plat::TPoint Value) { FFind->SetSearchCell(Value); }
int TVezEzuzorEvad::GetFindCol() const { return FFind->GetFindCol(); }
void TVezEzuzorEvad::SetFindCol(int Value) { FFind->SetFindCol(Value); }
int TVezEzuzorEvad::GetFindRow() const { return FFind->GetFindRow(); }
void TVezEzuzorEvad::SetFindRow(int Value) { FFind->SetFindRow(Value); }
bool TVezEzuzorEvad::GetFindBusy() const { return FFind->GetFindBusy(); }

bool TVezEzuzorEvad::TextBeforeHighlight(int ACol, int ARow, std::string& Text) const
{
    return FFind->Highlights().TextBeforeTags(ACol, ARow, Text);
}

void TVezEzuzorEvad::FixedEditChanged(plat::TObject* /*Sender*/)
{
    const TGridTransEdit* Edit = FState->EditTrans;
    if (OnEditChange && Edit)
        OnEditChange(this, Edit->GetCell().Col.Index(), Edit->GetCell().Row.Index(), Edit->GetText());
}

}  // namespace skelda::grid
