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
#include <optional>
#include <vector>

namespace skelda::grid {

// -1: no row.
int TVezEzuzorEvad::Search(const std::string& s)
{
    // A fresh TTypeAheadSearch is built on each call and destroyed at the end of the statement, so
    // nothing held in that object carries over between calls.
    const std::optional<TShownRow> Row = TTypeAheadSearch(*FState->FindHost).Search(s);
    // An empty optional means no match. A found row is turned back into a plain int through
    // Index().
    return Row ? Row->Index() : -1;
}

// Find, FindWide, FindFirst, FindNext and Replace all go straight to FFind. FindNext takes no
// arguments, so it can only work from state that FFind holds from earlier calls.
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

// This works on the given strings alone, through TCellHighlights, with no grid state. The Mark
// versions below differ only in passing mtMark instead of mtHilight.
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

// The column is a real index and the row a shown one, each wrapped in its own type before it
// reaches the highlights. Every cell, column and row method below uses the same pairing, so mixing
// up the two kinds of index puts the tags on another cell.
void TVezEzuzorEvad::HilightInCell(bool DoCase, int ARealCol, int ADisplRow, const std::string& HiText)
{
    FFind->Highlights().TagCell(mtHilight, DoCase, TRealCol(ARealCol), TShownRow(ADisplRow), HiText);
}
// DoFixed is passed through, so the highlights decide whether fixed cells are tagged as well.
void TVezEzuzorEvad::HilightInCol(bool DoFixed, bool DoCase, int ARealCol, const std::string& HiText)
{
    FFind->Highlights().TagCol(mtHilight, DoFixed, DoCase, TRealCol(ARealCol), HiText);
}
void TVezEzuzorEvad::HilightInRow(bool DoFixed, bool DoCase, int ADisplRow, const std::string& HiText)
{
    FFind->Highlights().TagRow(mtHilight, DoFixed, DoCase, TShownRow(ADisplRow), HiText);
}
void TVezEzuzorEvad::HilightInGrid(bool DoFixed, bool DoCase, const std::string& HiText)
{
    FFind->Highlights().TagGrid(mtHilight, DoFixed, DoCase, HiText);
}
void TVezEzuzorEvad::UnHilightInCell(int ARealCol, int ADisplRow)
{
    FFind->Highlights().UntagCell(mtHilight, TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::UnHilightInCol(bool DoFixed, int ARealCol)
{
    FFind->Highlights().UntagCol(mtHilight, DoFixed, TRealCol(ARealCol));
}
void TVezEzuzorEvad::UnHilightInRow(bool DoFixed, int ADisplRow)
{
    FFind->Highlights().UntagRow(mtHilight, DoFixed, TShownRow(ADisplRow));
}
// The Un variants take no search text and no case flag, only the kind of tag and the range.
void TVezEzuzorEvad::UnHilightInGrid(bool DoFixed) { FFind->Highlights().UntagGrid(mtHilight, DoFixed); }
void TVezEzuzorEvad::MarkInCell(bool DoCase, int ARealCol, int ADisplRow, const std::string& HiText)
{
    FFind->Highlights().TagCell(mtMark, DoCase, TRealCol(ARealCol), TShownRow(ADisplRow), HiText);
}
void TVezEzuzorEvad::MarkInCol(bool DoFixed, bool DoCase, int ARealCol, const std::string& HiText)
{
    FFind->Highlights().TagCol(mtMark, DoFixed, DoCase, TRealCol(ARealCol), HiText);
}
void TVezEzuzorEvad::MarkInRow(bool DoFixed, bool DoCase, int ADisplRow, const std::string& HiText)
{
    FFind->Highlights().TagRow(mtMark, DoFixed, DoCase, TShownRow(ADisplRow), HiText);
}
void TVezEzuzorEvad::MarkInGrid(bool DoFixed, bool DoCase, const std::string& HiText)
{
    FFind->Highlights().TagGrid(mtMark, DoFixed, DoCase, HiText);
}
void TVezEzuzorEvad::UnMarkInCell(int ARealCol, int ADisplRow)
{
    FFind->Highlights().UntagCell(mtMark, TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::UnMarkInCol(bool DoFixed, int ARealCol)
{
    FFind->Highlights().UntagCol(mtMark, DoFixed, TRealCol(ARealCol));
}
void TVezEzuzorEvad::UnMarkInRow(bool DoFixed, int ADisplRow)
{
    FFind->Highlights().UntagRow(mtMark, DoFixed, TShownRow(ADisplRow));
}
void TVezEzuzorEvad::UnMarkInGrid(bool DoFixed) { FFind->Highlights().UntagGrid(mtMark, DoFixed); }

// These getters and setters read and write state held in FFind, the same object the find calls
// above use.
plat::TPoint TVezEzuzorEvad::GetSearchCell() const { return FFind->GetSearchCell(); }
void TVezEzuzorEvad::SetSearchCell(plat::TPoint Value) { FFind->SetSearchCell(Value); }
int TVezEzuzorEvad::GetFindCol() const { return FFind->GetFindCol(); }
void TVezEzuzorEvad::SetFindCol(int Value) { FFind->SetFindCol(Value); }
int TVezEzuzorEvad::GetFindRow() const { return FFind->GetFindRow(); }
void TVezEzuzorEvad::SetFindRow(int Value) { FFind->SetFindRow(Value); }
bool TVezEzuzorEvad::GetFindBusy() const { return FFind->GetFindBusy(); }

// Text is filled through the reference, and FFind's answer is returned. The method is const and
// only reads the highlights.
bool TVezEzuzorEvad::TextBeforeHighlight(int ARealCol, int ADisplRow, std::string& Text) const
{
    return FFind->Highlights().TextBeforeTags(TRealCol(ARealCol), TShownRow(ADisplRow), Text);
}

// The Sender is ignored. The transient editor held in FState supplies the cell and the text
// instead.
void TVezEzuzorEvad::FixedEditChanged(plat::TObject* /*Sender*/)
{
    const TGridTransEdit* Edit = FState->EditTrans;
    // OnEditChange fires only when a handler is assigned and an editor exists. It receives the
    // editor's cell as plain column and row ints, together with the editor's current text.
    if (OnEditChange && Edit)
        OnEditChange(this, Edit->GetCell().Col.Index(), Edit->GetCell().Row.Index(), Edit->GetText());
}

}  // namespace skelda::grid
