// The questions the string grid asks its owner about single cells, and its notifications: each
// a virtual operation that applies the grid's own rule and then fires its event.

#include "grid/model/TVezEzuzorEvad.h"

#include "foundation/TVezHintInfo.h"
#include "grid/data/filter/TGridFilter.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/editing/selection/TGridSelecting.h"
#include "grid/settings/TBackGround.h"
#include "grid/settings/TBands.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TGrouping.h"
#include "grid/settings/TMouseActions.h"
#include "grid/support/TCellGraphic.h"
#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/TCollection.h"
#include "grid/support/TGridItem.h"
#include "foundation/text/LinkTexts.h"
#include "foundation/text/TextKinds.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TFont.h"

#include <string>

namespace skelda::grid {

using namespace foundation;

// ---- The look a new record starts with ------------------------------------------------------

TCellLookDefaults TVezEzuzorEvad::GetCellPropertyDefaults(int ARealCol, int ADisplRow, plat::TBrush& Brush,
                                                          plat::TFont& Font)
{
    // The base grid's defaults come first; the grid's own visual rules below then overlay them.
    TCellLookDefaults Look = TBaseGrid::GetCellPropertyDefaults(ARealCol, ADisplRow, Brush, Font);
    // Fixed compares the real column with the fixed-column count. A fixed cell is never counted as
    // selected, so only normal cells test the selection.
    const bool Fixed = ARealCol < GetFixedCols() || ADisplRow < GetFixedRows();
    // The selection is held in shown coordinates, so the real column goes through DisplColIndex
    // before the test.
    const bool Selected = !Fixed && GetSelection().Contains(DisplColIndex(ARealCol), ADisplRow);
    plat::TGridDrawState State;
    // gdFixed in the state lets GetVisualProperties colour a fixed cell as a header rather than as
    // a data cell.
    if (Fixed)
        State.Include(plat::gdFixed);
    // Seeded with the grid-wide word wrap and alignments, so GetVisualProperties only changes what
    // a cell's own rules override.
    TCellVisualProperties Visual;
    Visual.WordWrap = FLook->GetWordWrap();
    Visual.HAlign = FLook->GetDefaultAlignment();
    Visual.VAlign = FLook->GetVAlignment();
    // The look without the selection: its text colour would otherwise stay with the cell, white
    // on the cell's own background once the selection moves on (and in every export).
    GetVisualProperties(ARealCol, ADisplRow, Visual, Font, Brush, false, false, false, State);
    // Only the layout and gradient fields are copied into the record; the font and brush were
    // already changed in place by GetVisualProperties.
    Look.GradientDirection = Visual.GradientDirection;
    Look.WordWrap = Visual.WordWrap;
    Look.Alignment = Visual.HAlign;
    Look.VAlignment = Visual.VAlign;
    Look.ColorTo = Visual.ColorTo;
    Look.MirrorColor = Visual.MirrorColor;
    Look.MirrorColorTo = Visual.MirrorColorTo;
    const TBackGroundDisplay Display = FState->BackGround->GetDisplay();
    // A record made now must not freeze a colour that only the grid's own colouring gives.
    if (IsFixed(ARealCol, ADisplRow) || FState->Bands->GetActive() || Display == bdGradientHorz ||
        Display == bdGradientVert || Selected) {
        // clNone in both the brush and ColorTo leaves the record with no colour of its own. This
        // test uses IsFixed, which also counts fixed footers, right fixed columns and cells an
        // event declares fixed, unlike Fixed above.
        Brush.SetColor(plat::clNone);
        Look.ColorTo = plat::clNone;
    }
    return Look;
}

// The base cell of a merged block answers for every cell of the block. Footers and right fixed
// columns are tested by count first: with 20 rows and 2 fixed footers, rows 18 and 19 are fixed.
// Everything else goes through IsFixedCell, which starts from false so its early return does not
// fire.
bool TVezEzuzorEvad::IsFixed(int ARealCol, int ADisplRow)
{
    const plat::TPoint Base = BaseCell(ARealCol, ADisplRow);
    const int Col = DisplColIndex(Base.X);
    if (Base.Y >= GetRowCount() - FState->FixedFooters || Col >= GetColCount() - FState->FixedRightCols)
        return true;
    bool Result = false;
    IsFixedCell(Col, Base.Y, Result);
    return Result;
}

// ---- Queries --------------------------------------------------------------------------------

void TVezEzuzorEvad::QueryCellColor(int ARealCol, int ADisplRow, plat::TFont& AFont, plat::TBrush& ABrush,
                                    plat::TGridDrawState AState)
{
    // The active-cell look applies only to the header cells of the current cell, never to the
    // current cell itself.
    if (FLook->GetActiveCellShow()) {
        // The headers are found where they show, as the current cell is.
        const int DisplCol = DisplColIndex(ARealCol);
        // The row header is the last fixed column in the current row: with 1 fixed column that is
        // shown column 0 at GetRow(). The column header is the last fixed row in the current
        // column.
        const bool RowHeader = GetFixedCols() > 0 && ADisplRow == GetRow() && DisplCol == GetFixedCols() - 1;
        const bool ColHeader = GetFixedRows() > 0 && DisplCol == GetCol() && ADisplRow == GetFixedRows() - 1;
        if (RowHeader || ColHeader) {
            AFont.Assign(FLook->ActiveCellFont());
            ABrush.SetColor(FLook->GetActiveCellColor());
        }
    }
    // Only cells that have a stored property record are overridden, and the lookup runs only after
    // HasCellProperties confirms that one exists.
    if (const TCellProperties* Record =
            HasCellProperties(ARealCol, ADisplRow) ? FindCellProperties(ARealCol, ADisplRow) : nullptr) {
        // The record's brush colour is used only for the listed cell types, and other types keep
        // the brush they arrived with. The font fields below apply to every type.
        switch (GetCellType(ARealCol, ADisplRow)) {
        case ctIcon:
        case ctNone:
        case ctImageList:
        case ctEmpty:
        case ctImages:
        case ctComment:
            if (Record->GetBrushColor() != plat::clNone)
                ABrush.SetColor(Record->GetBrushColor());
            break;
        default:
            break;
        }
        // An empty value means the field is not set: a clNone colour, an empty style, size 0 or an
        // empty name leaves the incoming font as it is.
        if (Record->GetFontColor() != plat::clNone)
            AFont.SetColor(Record->GetFontColor());
        if (!Record->GetFontStyle().Empty())
            AFont.SetStyle(Record->GetFontStyle());
        if (Record->GetFontSize() != 0)
            AFont.SetSize(Record->GetFontSize());
        if (!Record->GetFontName().empty())
            AFont.SetName(Record->GetFontName());
    }
    // The event runs last, so it sees, and can overrule, both the active-cell colours and the
    // record's. It receives the row before the column.
    if (OnGetCellColor)
        OnGetCellColor(this, ADisplRow, ARealCol, AState, ABrush, AFont);
}

// Unlike QueryCellColor, no active-cell or record colours apply here; only the event can change
// the print colours.
void TVezEzuzorEvad::GetCellPrintColor(int ARealCol, int ADisplRow, plat::TFont& AFont, plat::TBrush& ABrush,
                                       plat::TGridDrawState AState)
{
    if (OnGetCellPrintColor)
        OnGetCellPrintColor(this, ADisplRow, ARealCol, AState, ABrush, AFont);
}

// A row that is both a group node and a summary takes the summary branch second, which replaces
// the borders and pen. Column 0 never gets these lines. The event runs last and can change either
// result.
void TVezEzuzorEvad::GetCellBorder(int ARealCol, int ADisplRow, TCellBorders& Borders, plat::TPen& APen)
{
    const TGrouping& Grouping = *FState->Grouping;
    if (ARealCol > 0 && Grouping.GetHeaderUnderline() && IsNode(ADisplRow)) {
        Borders = TCellBorders{cbBottom};
        APen.SetColor(Grouping.GetHeaderLineColor());
        APen.SetWidth(Grouping.GetHeaderLineWidth());
    }
    if (ARealCol > 0 && Grouping.GetSummaryLine() && IsSummary(ADisplRow)) {
        Borders = TCellBorders{cbTop};
        APen.SetColor(Grouping.GetSummaryLineColor());
        APen.SetWidth(Grouping.GetSummaryLineWidth());
    }
    if (OnGetCellBorder)
        OnGetCellBorder(this, ADisplRow, ARealCol, APen, Borders);
}

// True exactly when one of the three sources that GetCellBorder consults is active.
bool TVezEzuzorEvad::HasCustomBorders()
{
    const TGrouping& Grouping = *FState->Grouping;
    return OnGetCellBorder || Grouping.GetHeaderUnderline() || Grouping.GetSummaryLine();
}

void TVezEzuzorEvad::GetCellPrintBorder(int ARealCol, int ADisplRow, plat::TPen& APen, TCellBorders& Borders)
{
    if (OnGetCellPrintBorder)
        OnGetCellPrintBorder(this, ADisplRow, ARealCol, APen, Borders);
}

void TVezEzuzorEvad::QueryCellAlignment(int ARealCol, int ADisplRow, plat::TAlignment& HAlign, TVAlignment& VAlign)
{
    // Column 0 is centred while that mouse-action option is on; the alignment event can still
    // change it afterwards.
    if (ARealCol == 0 && FState->MouseActions->GetHotmailRowSelect())
        HAlign = plat::taCenter;
    if (OnGetAlignment)
        OnGetAlignment(this, ADisplRow, ARealCol, HAlign, VAlign);
}

void TVezEzuzorEvad::GetCellFormat(int ARealCol, TSortStyle& Style, std::string& Prefix, std::string& Suffix)
{
    if (OnGetFormat)
        OnGetFormat(this, ARealCol, Style, Prefix, Suffix);
}

void TVezEzuzorEvad::GetCellEditor(int ARealCol, int ADisplRow, TEditorType& Editor)
{
    if (OnGetEditorType)
        OnGetEditorType(this, ARealCol, ADisplRow, Editor);
}

void TVezEzuzorEvad::GetCellEditorForShow(int ARealCol, int ADisplRow, TEditorType& Editor)
{
    if (OnGetEditorType)
        OnGetEditorType(this, ARealCol, ADisplRow, Editor);
}

// Without a handler every cell counts as having an editor. The handler starts from edNormal, so a
// cell has none only when the handler sets edNone.
bool TVezEzuzorEvad::HasNoEditor(int ARealCol, int ADisplRow)
{
    if (!OnGetEditorType)
        return false;
    TEditorType Editor = edNormal;
    OnGetEditorType(this, ARealCol, ADisplRow, Editor);
    return Editor == edNone;
}

// IsFixed is in and out: a value that is already true stays true and nothing is evaluated. The
// always-fixed rules hold only while the grid has exactly the minimum number of rows or columns.
// For example, with FixedRowAlways and MinFixedRows 1, row 0 of a one-row grid is fixed. The event
// is asked only after every rule has said no, so it can add fixed cells but never remove them.
void TVezEzuzorEvad::IsFixedCell(int ADisplCol, int ADisplRow, bool& IsFixed)
{
    if (IsFixed)
        return;
    const TVezEzuzorEvadState& S = *FState;
    IsFixed = (S.FixedRowAlways && ADisplRow <= S.MinFixedRows && GetRowCount() == S.MinFixedRows) ||
              (S.FixedColAlways && ADisplCol < S.MinFixedCols && GetColCount() == S.MinFixedCols) ||
              ADisplCol < GetFixedCols() || ADisplRow < GetFixedRows();
    if (!IsFixed && OnIsFixedCell)
        OnIsFixedCell(this, ADisplRow, ADisplCol, IsFixed);
}

// Works on the base cell of a merged block. A stored read-only flag overrides an incoming true.
// Even an editable record is refused when goEditing is off, range select-and-edit is off and the
// selecting state's EditDisable is false. Cells beyond the real column range skip the event and
// end up editable; every other cell goes through CanEditCell, whose handler decides last.
void TVezEzuzorEvad::CanEditCellCheck(int ARealCol, int ADisplRow, bool& CanEdit)
{
    const plat::TPoint Base = BaseCell(ARealCol, ADisplRow);
    if (CanEdit && HasCellProperties(Base.X, Base.Y)) {
        CanEdit = !FindCellProperties(Base.X, Base.Y)->GetReadOnly();
        if (!GetOptions().Contains(plat::goEditing) && !FState->MouseActions->GetRangeSelectAndEdit() &&
            !FSelecting->State.EditDisable)
            CanEdit = false;
    }
    if (Base.X < GetColCount() + NumHiddenColumns())
        CanEditCell(Base.X, Base.Y, CanEdit);
    else
        CanEdit = true;
}

void TVezEzuzorEvad::QueryPasswordCell(int ARealCol, int ADisplRow, bool& IsPassword)
{
    if (OnIsPasswordCell)
        OnIsPasswordCell(this, ADisplRow, ARealCol, IsPassword);
}

void TVezEzuzorEvad::GetCellWordWrap(int ARealCol, int ADisplRow, bool& WordWrap)
{
    if (OnGetWordWrap)
        OnGetWordWrap(this, ARealCol, ADisplRow, WordWrap);
}

// A handler, when set, decides alone. Otherwise combos show only with DropDownAlwaysVisible, and
// then only for cells whose editor is a combo edit or combo list. That editor starts from the
// grid's default and then passes through the editor-type event.
bool TVezEzuzorEvad::HasComboBox(int ARealCol, int ADisplRow)
{
    bool Result = false;
    if (OnHasComboBox) {
        OnHasComboBox(this, ARealCol, ADisplRow, Result);
        return Result;
    }
    if (!FState->ControlLook->GetDropDownAlwaysVisible())
        return false;
    TEditorType Editor = FState->DefaultEditor;
    GetCellEditorForShow(ARealCol, ADisplRow, Editor);
    return Editor == edComboEdit || Editor == edComboList;
}

// Fixed cells are ruled out before any handler is asked. After that the order is the same as in
// HasComboBox, with the four spin editor types.
bool TVezEzuzorEvad::HasSpinEdit(int ARealCol, int ADisplRow)
{
    if (ARealCol < GetFixedCols() || ADisplRow < GetFixedRows())
        return false;
    bool Result = false;
    if (OnHasSpinEdit) {
        OnHasSpinEdit(this, ARealCol, ADisplRow, Result);
        return Result;
    }
    if (!FState->ControlLook->GetSpinButtonsAlwaysVisible())
        return false;
    TEditorType Editor = FState->DefaultEditor;
    GetCellEditor(ARealCol, ADisplRow, Editor);
    return Editor == edSpinEdit || Editor == edFloatSpinEdit || Editor == edTimeSpinEdit || Editor == edDateSpinEdit;
}

void TVezEzuzorEvad::GetCheckTrue(int ARealCol, int ADisplRow, std::string& Value)
{
    // The grid-wide text goes in first, so a handler sees the default and may simply leave it.
    Value = FState->CheckTrue;
    if (OnGetCheckTrue)
        OnGetCheckTrue(this, ARealCol, ADisplRow, Value);
}

void TVezEzuzorEvad::GetCheckFalse(int ARealCol, int ADisplRow, std::string& Value)
{
    Value = FState->CheckFalse;
    if (OnGetCheckFalse)
        OnGetCheckFalse(this, ARealCol, ADisplRow, Value);
}

// The plain hint is copied into the office hint's notes before the wide-hint event runs, so a wide
// hint replaces Hint but not the notes. The office hint event runs last, after the notes are
// filled.
void TVezEzuzorEvad::GetGridHint(int ADisplCol, int ADisplRow, std::string& WideHint, std::string& Hint)
{
    // Each event may free the grid (a hint handler closing the form); nothing is touched after.
    if (OnGridHint) {
        if (!FireAlive([&] { OnGridHint(this, ADisplRow, ADisplCol, Hint); }))
            return;
        FState->OfficeHint->Notes().SetText(Hint);
    }
    if (OnGridWideHint) {
        if (!FireAlive([&] { OnGridWideHint(this, ADisplRow, ADisplCol, WideHint); }))
            return;
        // A wide hint travels as the other wide texts do, in the packed form.
        if (!WideHint.empty())
            Hint = PackWideText(UnpackWideText(WideHint));
    }
    if (OnOfficeHint)
        OnOfficeHint(this, ADisplCol, ADisplRow, *FState->OfficeHint);
}

void TVezEzuzorEvad::GetCellCursor(int ADisplCol, int ADisplRow, int X, int Y)
{
    if (!OnGetCellCursor)
        return;
    // The handler starts from RestoreCursor, so a handler that sets nothing puts the stored cursor
    // back. Without a handler the cursor is left alone.
    plat::TCursor Cursor = FState->RestoreCursor;
    OnGetCellCursor(this, ADisplCol, ADisplRow, X, Y, Cursor);
    plat::TControl::SetCursor(Cursor);
}


bool TVezEzuzorEvad::CanShowFixedDropDown(int ACol)
{
    // Drop-downs are allowed unless a handler says otherwise.
    bool Allow = true;
    if (OnCanShowFixedDropDown)
        OnCanShowFixedDropDown(this, ACol, Allow);
    return Allow;
}

std::string TVezEzuzorEvad::GetFormattedCellText(int ARealCol, int ADisplRow)
{
    return FCellLook->GetFormattedCellText(TRealCol(ARealCol), TShownRow(ADisplRow));
}

// Remap selects how ACol is read: true treats it as a shown column, false as a real column.
// GetCellPropertyDefaults passes false with its real column.
void TVezEzuzorEvad::GetVisualProperties(int ACol, int ADisplRow, TCellVisualProperties& Visual, plat::TFont& AFont,
                                         plat::TBrush& ABrush, bool Remap, bool WithSelection, bool Print,
                                         plat::TGridDrawState& AState)
{
    if (Remap)
        FCellLook->GetVisualProperties(TShownCol(ACol), TShownRow(ADisplRow), Visual, AFont, ABrush, WithSelection,
                                       Print, AState);
    else
        FCellLook->GetVisualProperties(TRealCol(ACol), TShownRow(ADisplRow), Visual, AFont, ABrush, WithSelection,
                                       Print, AState);
}

// ---- Notifications --------------------------------------------------------------------------

void TVezEzuzorEvad::CanEditCell(int ARealCol, int ADisplRow, bool& CanEdit)
{
    if (OnCanEditCell)
        OnCanEditCell(this, ADisplRow, ARealCol, CanEdit);
}

void TVezEzuzorEvad::SearchFooterAction(const std::string& Value, int ACol, int ARow, TSearchAction Action)
{
    if (OnSearchFooterAction)
        OnSearchFooterAction(this, Value, ACol, ARow, Action);
}

void TVezEzuzorEvad::ButtonClick(int ARealCol, int ADisplRow)
{
    if (OnButtonClick)
        OnButtonClick(this, ARealCol, ADisplRow);
}

// Once the handler has run, and the grid has survived it, the row height is set from
// GetExpandHeight for the new state.
void TVezEzuzorEvad::ExpandClick(int ARealCol, int ADisplRow, bool Expanded)
{
    if (OnExpandClick && !FireAlive([&] { OnExpandClick(this, ARealCol, ADisplRow, Expanded); }))
        return;
    // A handler that took the row away leaves none to size.
    if (ADisplRow < GetRowCount())
        SetRowHeights(ADisplRow, GetExpandHeight(ARealCol, ADisplRow, Expanded));
}

// Reads the base cell's graphic. Without a TCellGraphic the height is the default. Otherwise the
// expanded height is read from the graphic's angle field and the collapsed height from its index
// field.
int TVezEzuzorEvad::GetExpandHeight(int ARealCol, int ADisplRow, bool Expanded)
{
    const plat::TPoint Base = BaseCell(ARealCol, ADisplRow);
    const auto* Graphic = dynamic_cast<const TCellGraphic*>(GetGraphicObject(Base.X, Base.Y));
    if (!Graphic)
        return GetDefaultRowHeight();
    return Expanded ? Graphic->GetCellAngle() : Graphic->GetCellIndex();
}

void TVezEzuzorEvad::ComboCloseUp(int ARealCol, int ADisplRow)
{
    if (OnComboCloseUp)
        OnComboCloseUp(this, ADisplRow, ARealCol);
}

void TVezEzuzorEvad::ComboDropDown(int ARealCol, int ADisplRow)
{
    if (OnComboDropDown)
        OnComboDropDown(this, ADisplRow, ARealCol);
}

void TVezEzuzorEvad::PrintGetPageNum(int PageNum, int PageColNum, std::string& Text)
{
    if (OnPrintGetPageNum)
        OnPrintGetPageNum(this, PageNum, PageColNum, Text);
}

void TVezEzuzorEvad::GetEditorProp(int ARealCol, int ADisplRow, TEditLink* EditLink)
{
    // Both events fire in this order: the first receives the edit link, and the second only the
    // position, with the row first.
    if (OnGetEditorProp)
        OnGetEditorProp(this, ARealCol, ADisplRow, EditLink);
    if (OnGetEditorPropInt)
        OnGetEditorPropInt(this, ADisplRow, ARealCol);
}

void TVezEzuzorEvad::CheckBoxClick(int ADisplCol, int ADisplRow, bool State)
{
    if (OnCheckBoxClick)
        OnCheckBoxClick(this, ADisplCol, ADisplRow, State);
}

void TVezEzuzorEvad::FixedEdit(int ADisplCol, int ADisplRow, TGridFixedCellEditor& Editor, plat::TStrings& Values)
{
    if (OnFixedEdit)
        OnFixedEdit(this, ADisplCol, ADisplRow, Editor, Values);
}

void TVezEzuzorEvad::FilterDone()
{
    if (OnFilterDone)
        OnFilterDone(this);
}

void TVezEzuzorEvad::SelectionChangedNotify(int ADisplLeft, int ADisplTop, int ADisplRight, int ADisplBottom)
{
    const TGridLook Look = FLook->GetLook();
    // For these three looks the whole current selection is repainted, not the range passed in;
    // that range goes only to the event.
    if (Look == glVista || Look == glWin7 || Look == glOffice2007) {
        const plat::TGridRect Selection = GetSelection();
        RepaintRect({Selection.Left, Selection.Top, Selection.Right, Selection.Bottom});
    }
    if (OnSelectionChanged)
        OnSelectionChanged(this, ADisplLeft, ADisplTop, ADisplRight, ADisplBottom);
}

void TVezEzuzorEvad::UpdateFooterCalc(int ARealCol)
{
    CalcFooter(ARealCol);
}

void TVezEzuzorEvad::UpdateAllFooterCalc()
{
    // -1 asks CalcFooter for every column rather than a single one.
    CalcFooter(-1);
}

void TVezEzuzorEvad::RichTextSelChange(plat::TObject*)
{
    if (OnRichEditSelectionChange)
        OnRichEditSelectionChange(this);
}

void TVezEzuzorEvad::Click()
{
    // The current cell's value is saved only if the base Click and its handlers left the grid
    // alive.
    if (FireAlive([this] { TBaseGrid::Click(); }))
        SaveOldCellValue(GetCol(), GetRow());
}

// A shown cell, whose text the store keeps at its real column, a block's at its base, which the
// editor edits.
void TVezEzuzorEvad::SaveOldCellValue(int ADisplCol, int ADisplRow)
{
    // The position is stored as shown coordinates, while the text is read raw from the base cell
    // at the real column. A negative column or row stores an empty text.
    FState->OldCell.Col = ADisplCol;
    FState->OldCell.Row = ADisplRow;
    FState->OldCell.Text.clear();
    if (ADisplCol >= 0 && ADisplRow >= 0) {
        const plat::TPoint Base = BaseCell(RealColIndex(ADisplCol), ADisplRow);
        FState->OldCell.Text = GetRawCell(Base.X, Base.Y);
    }
    // The grid's modified flag is saved with the text, so it can be restored together with the
    // value.
    FState->OldCell.Modified = FState->Modified;
}

void TVezEzuzorEvad::GetDisplText(int ARealCol, int ADisplRow, std::string& Value)
{
    TBaseGrid::GetDisplText(ARealCol, ADisplRow, Value);
    // The prefixes are tried in order, and the first one LinkifyText reports as applied ends the
    // loop.
    if (FState->URLShowInText)
        for (const std::string_view Prefix : {"HTTP://", "WWW.", "MAILTO:", "HTTPS://", "NNTP://", "FILE://", "FTP://"})
            if (LinkifyText(Value, Prefix, Value))
                break;
    // The count is added only in column 1 of a node row: span minus sub-node rows minus the node
    // row itself. For example, a span of 10 with 2 sub-nodes gives 10 - 2 - 1 = 7.
    if (ARealCol == 1 && FState->Grouping->GetShowGroupCount() && IsNode(ADisplRow))
        Value += GroupCountText(GetNodeSpan(ADisplRow) - GetSubNodeCount(ADisplRow) - 1);
}

std::string TVezEzuzorEvad::GroupCountText(int ACount) const
{
    const std::string& Fmt = FState->Grouping->GetGroupCountFormat();
    if (!Fmt.empty()) {
        try {
            // Format receives the count as its only argument. An empty format, or one that raises
            // a conversion error, falls through to the plain form, e.g. " (7)".
            return plat::Format(Fmt, {ACount});
        } catch (const plat::EConvertError&) {
            // A format that does not fit the count shows the plain count.
        }
    }
    return " (" + std::to_string(ACount) + ")";
}

}  // namespace skelda::grid
