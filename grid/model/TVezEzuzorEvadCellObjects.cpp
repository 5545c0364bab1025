// The string grid's side of its cell objects: the dispatchers of their events, the auto-range
// scroll bar's measure and the removal of rows by their check boxes. The objects themselves are
// the part grid/model/cellobjects/, which the grid's cell-object operations forward to.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/cellobjects/TCellObjects.h"
#include "grid/model/structure/TGridStructure.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>

namespace skelda::grid {

TCellGraphic* TVezEzuzorEvad::GetCellGraphic(int ACol, int ARow)
{
    return FCellObjects->Store.GetCellGraphic(ACol, ARow);
}
TCellGraphic* TVezEzuzorEvad::CreateCellGraphic(int ACol, int ARow)
{
    return FCellObjects->Store.CreateCellGraphic(ACol, ARow);
}
bool TVezEzuzorEvad::RemoveCellGraphic(int ACol, int ARow) { return FCellObjects->Store.RemoveCellGraphic(ACol, ARow); }
bool TVezEzuzorEvad::RemoveCellGraphicOfType(int ACol, int ARow, TCellType Kind)
{
    return FCellObjects->Store.RemoveCellGraphicOfType(ACol, ARow, Kind);
}
bool TVezEzuzorEvad::HasCellTypeIn(int ACol, int ARow, std::initializer_list<TCellType> Kinds)
{
    return FCellObjects->Store.HasCellTypeIn(ACol, ARow, Kinds);
}
void TVezEzuzorEvad::AddBitmap(int ACol, int ARow, plat::TBitmap* ABmp, bool Transparent, TCellHAlign hal,
                               TCellVAlign val)
{
    FCellObjects->Images.AddBitmap(ACol, ARow, ABmp, Transparent, hal, val);
}
plat::TBitmap* TVezEzuzorEvad::CreateBitmap(int ACol, int ARow, bool Transparent, TCellHAlign hal, TCellVAlign val)
{
    return FCellObjects->Images.CreateBitmap(ACol, ARow, Transparent, hal, val);
}
plat::TBitmap* TVezEzuzorEvad::GetBitmap(int ACol, int ARow) const
{
    return FCellObjects->Images.GetBitmap(ACol, ARow);
}
bool TVezEzuzorEvad::HasBitmap(int ACol, int ARow) const { return FCellObjects->Images.HasBitmap(ACol, ARow); }
void TVezEzuzorEvad::RemoveBitmap(int ACol, int ARow) { FCellObjects->Images.RemoveBitmap(ACol, ARow); }
void TVezEzuzorEvad::AddPicture(int ACol, int ARow, plat::TPicture* APicture, bool Transparent,
                                TStretchMode StretchMode, int padding, TCellHAlign hal, TCellVAlign val)
{
    FCellObjects->Images.AddPicture(ACol, ARow, APicture, Transparent, StretchMode, padding, hal, val);
}
plat::TPicture* TVezEzuzorEvad::CreatePicture(int ACol, int ARow, bool Transparent, TStretchMode StretchMode,
                                              int padding, TCellHAlign hal, TCellVAlign val)
{
    return FCellObjects->Images.CreatePicture(ACol, ARow, Transparent, StretchMode, padding, hal, val);
}
plat::TPicture* TVezEzuzorEvad::GetPicture(int ACol, int ARow) const
{
    return FCellObjects->Images.GetPicture(ACol, ARow);
}
bool TVezEzuzorEvad::HasPicture(int ACol, int ARow) const { return FCellObjects->Images.HasPicture(ACol, ARow); }
void TVezEzuzorEvad::RemovePicture(int ACol, int ARow) { FCellObjects->Images.RemovePicture(ACol, ARow); }
void TVezEzuzorEvad::AddFilePicture(int ACol, int ARow, TFilePicture* AFilePicture, bool Transparent,
                                    TStretchMode StretchMode, int padding, TCellHAlign hal, TCellVAlign val)
{
    FCellObjects->Images.AddFilePicture(ACol, ARow, AFilePicture, Transparent, StretchMode, padding, hal, val);
}
TFilePicture* TVezEzuzorEvad::CreateFilePicture(int ACol, int ARow, bool Transparent, TStretchMode StretchMode,
                                                int padding, TCellHAlign hal, TCellVAlign val)
{
    return FCellObjects->Images.CreateFilePicture(ACol, ARow, Transparent, StretchMode, padding, hal, val);
}
TFilePicture* TVezEzuzorEvad::GetFilePicture(int ACol, int ARow) const
{
    return FCellObjects->Images.GetFilePicture(ACol, ARow);
}
void TVezEzuzorEvad::RemoveFilePicture(int ACol, int ARow) { FCellObjects->Images.RemoveFilePicture(ACol, ARow); }
void TVezEzuzorEvad::AddIcon(int ACol, int ARow, plat::TIcon* AIcon, TCellHAlign hal, TCellVAlign val)
{
    FCellObjects->Images.AddIcon(ACol, ARow, AIcon, hal, val);
}
plat::TIcon* TVezEzuzorEvad::CreateIcon(int ACol, int ARow, TCellHAlign hal, TCellVAlign val)
{
    return FCellObjects->Images.CreateIcon(ACol, ARow, hal, val);
}
void TVezEzuzorEvad::RemoveIcon(int ACol, int ARow) { FCellObjects->Images.RemoveIcon(ACol, ARow); }
void TVezEzuzorEvad::AddImageIdx(int ACol, int ARow, int Aidx, TCellHAlign hal, TCellVAlign val)
{
    FCellObjects->Images.AddImageIdx(ACol, ARow, Aidx, hal, val);
}
bool TVezEzuzorEvad::GetImageIdx(int ACol, int ARow, int& idx) const
{
    return FCellObjects->Images.GetImageIdx(ACol, ARow, idx);
}
void TVezEzuzorEvad::SetImageIdx(int ACol, int ARow, int Idx) { FCellObjects->Images.SetImageIdx(ACol, ARow, Idx); }
void TVezEzuzorEvad::RemoveImageIdx(int ACol, int ARow) { FCellObjects->Images.RemoveImageIdx(ACol, ARow); }
void TVezEzuzorEvad::AddDataImage(int ACol, int ARow, int Aidx, TCellHAlign hal, TCellVAlign val)
{
    FCellObjects->Images.AddDataImage(ACol, ARow, Aidx, hal, val);
}
void TVezEzuzorEvad::RemoveDataImage(int ACol, int ARow) { FCellObjects->Images.RemoveDataImage(ACol, ARow); }
bool TVezEzuzorEvad::HasDataImage(int ACol, int ARow) const { return FCellObjects->Images.HasDataImage(ACol, ARow); }
void TVezEzuzorEvad::AddMultiImage(int ACol, int ARow, int Dir, TCellHAlign hal, TCellVAlign val)
{
    FCellObjects->Images.AddMultiImage(ACol, ARow, Dir, hal, val);
}
void TVezEzuzorEvad::RemoveMultiImage(int ACol, int ARow) { FCellObjects->Images.RemoveMultiImage(ACol, ARow); }
TIntList* TVezEzuzorEvad::GetCellImageList(int ACol, int ARow) const
{
    return FCellObjects->Images.GetCellImageList(ACol, ARow);
}
std::intptr_t TVezEzuzorEvad::GetCellImageKey(int ACol, int ARow) const
{
    return FCellObjects->Images.GetCellImageKey(ACol, ARow);
}
void TVezEzuzorEvad::AddInterfacedCell(int ACol, int ARow, plat::TObject* AObject)
{
    FCellObjects->Images.AddInterfacedCell(ACol, ARow, AObject);
}
plat::TObject* TVezEzuzorEvad::GetInterfacedCell(int ACol, int ARow) const
{
    return FCellObjects->Images.GetInterfacedCell(ACol, ARow);
}
void TVezEzuzorEvad::RemoveInterfacedCell(int ACol, int ARow) { FCellObjects->Images.RemoveInterfacedCell(ACol, ARow); }
void TVezEzuzorEvad::AddRotated(int ACol, int ARow, int AAngle, const std::string& s)
{
    FCellObjects->Marks.AddRotated(ACol, ARow, AAngle, s);
}
void TVezEzuzorEvad::SetRotated(int ACol, int ARow, int AAngle) { FCellObjects->Marks.SetRotated(ACol, ARow, AAngle); }
bool TVezEzuzorEvad::IsRotated(int ACol, int ARow, int& aAngle) const
{
    return FCellObjects->Marks.IsRotated(ACol, ARow, aAngle);
}
void TVezEzuzorEvad::RemoveRotated(int ACol, int ARow) { FCellObjects->Marks.RemoveRotated(ACol, ARow); }
void TVezEzuzorEvad::AddComment(int ACol, int ARow, const std::string& Comment)
{
    FCellObjects->Marks.AddComment(ACol, ARow, Comment);
}
void TVezEzuzorEvad::AddColorComment(int ACol, int ARow, const std::string& Comment, plat::TColor Color)
{
    FCellObjects->Marks.AddColorComment(ACol, ARow, Comment, Color);
}
bool TVezEzuzorEvad::IsComment(int ACol, int ARow, std::string& comment) const
{
    return FCellObjects->Marks.IsComment(ACol, ARow, comment);
}
void TVezEzuzorEvad::RemoveComment(int ACol, int ARow) { FCellObjects->Marks.RemoveComment(ACol, ARow); }
void TVezEzuzorEvad::RemoveAllComments() { FCellObjects->Marks.RemoveAllComments(); }
void TVezEzuzorEvad::AddMarker(int ACol, int ARow, int ErrPos, int ErrLen)
{
    FCellObjects->Marks.AddMarker(ACol, ARow, ErrPos, ErrLen);
}
void TVezEzuzorEvad::RemoveMarker(int ACol, int ARow) { FCellObjects->Marks.RemoveMarker(ACol, ARow); }
void TVezEzuzorEvad::RemoveAllMarkers() { FCellObjects->Marks.RemoveAllMarkers(); }
void TVezEzuzorEvad::GetMarker(int ACol, int ARow, int& ErrPos, int& ErrLen) const
{
    FCellObjects->Marks.GetMarker(ACol, ARow, ErrPos, ErrLen);
}
void TVezEzuzorEvad::AddProgress(int ACol, int ARow, plat::TColor FGColor, plat::TColor BKColor)
{
    FCellObjects->Indicators.AddProgress(ACol, ARow, FGColor, BKColor);
}
void TVezEzuzorEvad::AddProgressEx(int ACol, int ARow, plat::TColor FGColor, plat::TColor FGTextColor,
                                   plat::TColor BKColor, plat::TColor BKTextColor)
{
    FCellObjects->Indicators.AddProgressEx(ACol, ARow, FGColor, FGTextColor, BKColor, BKTextColor);
}
void TVezEzuzorEvad::AddProgressFormatted(int ACol, int ARow, plat::TColor FGColor, plat::TColor FGTextColor,
                                          plat::TColor BKColor, plat::TColor BKTextColor, const std::string& Fmt,
                                          int Min, int Max)
{
    FCellObjects->Indicators.AddProgressFormatted(ACol, ARow, FGColor, FGTextColor, BKColor, BKTextColor, Fmt, Min,
                                                  Max);
}
bool TVezEzuzorEvad::HasProgress(int ACol, int ARow) const { return FCellObjects->Indicators.HasProgress(ACol, ARow); }
void TVezEzuzorEvad::RemoveProgress(int ACol, int ARow) { FCellObjects->Indicators.RemoveProgress(ACol, ARow); }
void TVezEzuzorEvad::AddVezProgress(int ACol, int ARow, int Min, int Max)
{
    FCellObjects->Indicators.AddVezProgress(ACol, ARow, Min, Max);
}
void TVezEzuzorEvad::RemoveVezProgress(int ACol, int ARow) { FCellObjects->Indicators.RemoveVezProgress(ACol, ARow); }
void TVezEzuzorEvad::AddProgressPie(int ACol, int ARow, plat::TColor Color, int Value)
{
    FCellObjects->Indicators.AddProgressPie(ACol, ARow, Color, Value);
}
void TVezEzuzorEvad::SetProgressPie(int ACol, int ARow, int Value)
{
    FCellObjects->Indicators.SetProgressPie(ACol, ARow, Value);
}
void TVezEzuzorEvad::RemoveProgressPie(int ACol, int ARow) { FCellObjects->Indicators.RemoveProgressPie(ACol, ARow); }
void TVezEzuzorEvad::AddRangeIndicator(int ACol, int ARow, int Range, plat::TColor NegColor, plat::TColor PosColor,
                                       bool ShowValue)
{
    FCellObjects->Indicators.AddRangeIndicator(ACol, ARow, Range, NegColor, PosColor, ShowValue);
}
void TVezEzuzorEvad::RemoveRangeIndicator(int ACol, int ARow)
{
    FCellObjects->Indicators.RemoveRangeIndicator(ACol, ARow);
}
void TVezEzuzorEvad::AddShape(int ACol, int ARow, TCellShape Shape, plat::TColor FillColor, plat::TColor LineColor,
                              TCellHAlign hal, TCellVAlign val)
{
    FCellObjects->Indicators.AddShape(ACol, ARow, Shape, FillColor, LineColor, hal, val);
}
void TVezEzuzorEvad::SetShapeColor(int ACol, int ARow, plat::TColor FillColor)
{
    FCellObjects->Indicators.SetShapeColor(ACol, ARow, FillColor);
}
plat::TColor TVezEzuzorEvad::GetShapeColor(int ACol, int ARow) const
{
    return FCellObjects->Indicators.GetShapeColor(ACol, ARow);
}
void TVezEzuzorEvad::RemoveShape(int ACol, int ARow) { FCellObjects->Indicators.RemoveShape(ACol, ARow); }
void TVezEzuzorEvad::AddRating(int ACol, int ARow, int Scale, plat::TColor FillColor, plat::TColor EmptyColor)
{
    FCellObjects->Indicators.AddRating(ACol, ARow, Scale, FillColor, EmptyColor);
}
bool TVezEzuzorEvad::HasRating(int ACol, int ARow) const { return FCellObjects->Indicators.HasRating(ACol, ARow); }
void TVezEzuzorEvad::RemoveRating(int ACol, int ARow) { FCellObjects->Indicators.RemoveRating(ACol, ARow); }
void TVezEzuzorEvad::AddScrollBar(int ACol, int ARow, bool AutoRange)
{
    FCellObjects->Indicators.AddScrollBar(ACol, ARow, AutoRange);
}
bool TVezEzuzorEvad::HasScrollBar(int ACol, int ARow) const
{
    return FCellObjects->Indicators.HasScrollBar(ACol, ARow);
}
bool TVezEzuzorEvad::HasAutoRangeScrollBar(int ACol, int ARow) const
{
    return FCellObjects->Indicators.HasAutoRangeScrollBar(ACol, ARow);
}
void TVezEzuzorEvad::RemoveScrollBar(int ACol, int ARow) { FCellObjects->Indicators.RemoveScrollBar(ACol, ARow); }
void TVezEzuzorEvad::SetScrollPosition(int ACol, int ARow, int Pos)
{
    FCellObjects->Indicators.SetScrollPosition(ACol, ARow, Pos);
}
int TVezEzuzorEvad::GetScrollPosition(int ACol, int ARow) const
{
    return FCellObjects->Indicators.GetScrollPosition(ACol, ARow);
}
void TVezEzuzorEvad::SetScrollProp(int ACol, int ARow, const TScrollProp& Prop)
{
    FCellObjects->Indicators.SetScrollProp(ACol, ARow, Prop);
}
TScrollProp TVezEzuzorEvad::GetScrollProp(int ACol, int ARow) const
{
    return FCellObjects->Indicators.GetScrollProp(ACol, ARow);
}
void TVezEzuzorEvad::AddButton(int ACol, int ARow, int bw, int bh, const std::string& Caption, TCellHAlign hal,
                               TCellVAlign val)
{
    FCellObjects->Buttons.AddButton(ACol, ARow, bw, bh, Caption, hal, val);
}
void TVezEzuzorEvad::AddBitButton(int ACol, int ARow, int bw, int bh, const std::string& Caption,
                                  plat::TBitmap* Glyph, TCellHAlign hal, TCellVAlign val)
{
    FCellObjects->Buttons.AddBitButton(ACol, ARow, bw, bh, Caption, Glyph, hal, val);
}
plat::TBitmap* TVezEzuzorEvad::CreateBitButton(int ACol, int ARow, int bw, int bh, const std::string& Caption,
                                               TCellHAlign hal, TCellVAlign val)
{
    return FCellObjects->Buttons.CreateBitButton(ACol, ARow, bw, bh, Caption, hal, val);
}
void TVezEzuzorEvad::SetButtonText(int ACol, int ARow, const std::string& Caption)
{
    FCellObjects->Buttons.SetButtonText(ACol, ARow, Caption);
}
std::string TVezEzuzorEvad::GetButtonText(int ACol, int ARow) const
{
    return FCellObjects->Buttons.GetButtonText(ACol, ARow);
}
void TVezEzuzorEvad::PushButton(int ACol, int ARow, bool push) { FCellObjects->Buttons.PushButton(ACol, ARow, push); }
plat::TRect TVezEzuzorEvad::GetButtonRect(int ACol, int ARow) const
{
    return FCellObjects->Buttons.GetButtonRect(ACol, ARow);
}
bool TVezEzuzorEvad::HasButton(int ACol, int ARow) const { return FCellObjects->Buttons.HasButton(ACol, ARow); }
void TVezEzuzorEvad::RemoveButton(int ACol, int ARow) { FCellObjects->Buttons.RemoveButton(ACol, ARow); }
void TVezEzuzorEvad::RemoveAllButtons() { FCellObjects->Buttons.RemoveAllButtons(); }
plat::TRect TVezEzuzorEvad::GetExpandRect(int ACol, int ARow) const
{
    return FCellObjects->Buttons.GetExpandRect(ACol, ARow);
}
void TVezEzuzorEvad::AddRadio(int ACol, int ARow, int DirRadio, int IdxRadio, plat::TStrings* sl)
{
    FCellObjects->RadioGroups.AddRadio(ACol, ARow, DirRadio, IdxRadio, sl);
}
plat::TStringList* TVezEzuzorEvad::CreateRadio(int ACol, int ARow, int DirRadio, int IdxRadio)
{
    return FCellObjects->RadioGroups.CreateRadio(ACol, ARow, DirRadio, IdxRadio);
}
bool TVezEzuzorEvad::GetRadioIdx(int ACol, int ARow, int& IdxRadio) const
{
    return FCellObjects->RadioGroups.GetRadioIdx(ACol, ARow, IdxRadio);
}
bool TVezEzuzorEvad::SetRadioIdx(int ACol, int ARow, int IdxRadio)
{
    return FCellObjects->RadioGroups.SetRadioIdx(ACol, ARow, IdxRadio);
}
plat::TStrings* TVezEzuzorEvad::GetRadioStrings(int ACol, int ARow) const
{
    return FCellObjects->RadioGroups.GetRadioStrings(ACol, ARow);
}
bool TVezEzuzorEvad::IsRadio(int ACol, int ARow) const { return FCellObjects->RadioGroups.IsRadio(ACol, ARow); }
void TVezEzuzorEvad::RemoveRadio(int ACol, int ARow) { FCellObjects->RadioGroups.RemoveRadio(ACol, ARow); }
bool TVezEzuzorEvad::SelectNextRadio(int ACol, int ARow, bool FromKey)
{
    return FCellObjects->RadioGroups.SelectNextRadio(ACol, ARow, FromKey);
}
void TVezEzuzorEvad::AddCheckBox(int ACol, int ARow, bool State, bool Data)
{
    FCellObjects->CheckBoxes.AddCheckBox(ACol, ARow, State, Data);
}
void TVezEzuzorEvad::AddCheckBox(int ACol, int ARow, TCheckBoxState State)
{
    FCellObjects->CheckBoxes.AddCheckBox(ACol, ARow, State);
}
void TVezEzuzorEvad::AddCheckBoxColumn(int ACol, bool DefaultState, bool DataCheckBox)
{
    FCellObjects->CheckBoxes.AddCheckBoxColumn(ACol, DefaultState, DataCheckBox);
}
void TVezEzuzorEvad::AddTriStateCheckBoxColumn(int ACol, TCheckBoxState State)
{
    FCellObjects->CheckBoxes.AddTriStateCheckBoxColumn(ACol, State);
}
void TVezEzuzorEvad::RemoveCheckBoxColumn(int ACol) { FCellObjects->CheckBoxes.RemoveCheckBoxColumn(ACol); }
void TVezEzuzorEvad::RemoveCheckBox(int ACol, int ARow) { FCellObjects->CheckBoxes.RemoveCheckBox(ACol, ARow); }
bool TVezEzuzorEvad::HasCheckBox(int ACol, int ARow) { return FCellObjects->CheckBoxes.HasCheckBox(ACol, ARow); }
bool TVezEzuzorEvad::HasDataCheckBox(int ACol, int ARow)
{
    return FCellObjects->CheckBoxes.HasDataCheckBox(ACol, ARow);
}
bool TVezEzuzorEvad::GetCheckBoxState(int ACol, int ARow, bool& State)
{
    return FCellObjects->CheckBoxes.GetCheckBoxState(ACol, ARow, State);
}
bool TVezEzuzorEvad::GetCheckBoxState(int ACol, int ARow, TCheckBoxState& State)
{
    return FCellObjects->CheckBoxes.GetCheckBoxState(ACol, ARow, State);
}
bool TVezEzuzorEvad::IsChecked(int ACol, int ARow) { return FCellObjects->CheckBoxes.IsChecked(ACol, ARow); }
bool TVezEzuzorEvad::SetCheckBoxState(int ACol, int ARow, bool State)
{
    return FCellObjects->CheckBoxes.SetCheckBoxState(ACol, ARow, State);
}
bool TVezEzuzorEvad::SetCheckBoxState(int ACol, int ARow, TCheckBoxState State)
{
    return FCellObjects->CheckBoxes.SetCheckBoxState(ACol, ARow, State);
}
bool TVezEzuzorEvad::ToggleCellCheckBox(int ACol, int ARow, bool FromClick)
{
    return FCellObjects->CheckBoxes.ToggleCellCheckBox(ACol, ARow, FromClick);
}
bool TVezEzuzorEvad::ApplyCheckBoxState(int ACol, int ARow, bool State)
{
    return FCellObjects->CheckBoxes.ApplyCheckBoxState(ACol, ARow, State);
}
void TVezEzuzorEvad::CheckAll(int ACol) { FCellObjects->CheckBoxes.CheckAll(ACol); }
void TVezEzuzorEvad::UnCheckAll(int ACol) { FCellObjects->CheckBoxes.UnCheckAll(ACol); }
bool TVezEzuzorEvad::IsInCheckBox(int ACol, int ARow, int XPos, int YPos)
{
    return FCellObjects->CheckBoxes.IsInCheckBox(ACol, ARow, XPos, YPos);
}
TCheckBoxState TVezEzuzorEvad::BoolToCheckBoxState(bool bChecked)
{
    return TCheckBoxCells::BoolToCheckBoxState(bChecked);
}
void TVezEzuzorEvad::AddRadioButton(int ACol, int ARow, bool State)
{
    FCellObjects->RadioButtons.AddRadioButton(ACol, ARow, State);
}
void TVezEzuzorEvad::RemoveRadioButton(int ACol, int ARow) { FCellObjects->RadioButtons.RemoveRadioButton(ACol, ARow); }
bool TVezEzuzorEvad::HasRadioButton(int ACol, int ARow) const
{
    return FCellObjects->RadioButtons.HasRadioButton(ACol, ARow);
}
bool TVezEzuzorEvad::IsRadioButtonChecked(int ACol, int ARow) const
{
    return FCellObjects->RadioButtons.IsRadioButtonChecked(ACol, ARow);
}
bool TVezEzuzorEvad::SetRadioButtonState(int ACol, int ARow, bool State)
{
    return FCellObjects->RadioButtons.SetRadioButtonState(ACol, ARow, State);
}
void TVezEzuzorEvad::AddRadioButtonColumn(int ACol) { FCellObjects->RadioButtons.AddRadioButtonColumn(ACol); }
void TVezEzuzorEvad::RemoveRadioButtonColumn(int ACol) { FCellObjects->RadioButtons.RemoveRadioButtonColumn(ACol); }
void TVezEzuzorEvad::SetRadioButtonColumnIndex(int ACol, int Index)
{
    FCellObjects->RadioButtons.SetRadioButtonColumnIndex(ACol, Index);
}
int TVezEzuzorEvad::GetRadioButtonColumnIndex(int ACol) const
{
    return FCellObjects->RadioButtons.GetRadioButtonColumnIndex(ACol);
}
bool TVezEzuzorEvad::SelectRadioButton(int ACol, int ARow, bool FromClick)
{
    return FCellObjects->RadioButtons.SelectRadioButton(ACol, ARow, FromClick);
}
void TVezEzuzorEvad::SetCellInt(int ACol, int ARow, int Value) { FCellObjects->Values.SetCellInt(ACol, ARow, Value); }
int TVezEzuzorEvad::GetCellInt(int ACol, int ARow) { return FCellObjects->Values.GetCellInt(ACol, ARow); }
void TVezEzuzorEvad::SetCellFloat(int ACol, int ARow, double Value)
{
    FCellObjects->Values.SetCellFloat(ACol, ARow, Value);
}
double TVezEzuzorEvad::GetCellFloat(int ACol, int ARow) { return FCellObjects->Values.GetCellFloat(ACol, ARow); }
double TVezEzuzorEvad::GetAllCellFloat(int ACol, int RealRow)
{
    return FCellObjects->Values.GetAllCellFloat(ACol, RealRow);
}
void TVezEzuzorEvad::RestoreCheckBoxState(int ACol, int ARow, TCheckBoxState State)
{
    FCellObjects->CheckBoxes.RestoreState(ACol, ARow, State);
}

void TVezEzuzorEvad::CheckBoxChange(int ACol, int ARow, bool State)
{
    if (OnCheckBoxChange)
        OnCheckBoxChange(this, ACol, ARow, State);
}

bool TVezEzuzorEvad::RatingChange(int ACol, int ARow, double Value)
{
    bool Allow = true;
    if (OnRatingChange)
        OnRatingChange(this, ACol, ARow, Value, Allow);
    return Allow;
}

void TVezEzuzorEvad::ColorSelect(plat::TColor Color, const std::string& Value)
{
    if (OnColorSelect)
        OnColorSelect(this, GetCol(), GetRow(), Color, Value);
}

void TVezEzuzorEvad::ImageSelect(int Index)
{
    if (OnImageSelect)
        OnImageSelect(this, GetCol(), GetRow(), Index);
}

void TVezEzuzorEvad::CanAddRow(bool& CanAdd)
{
    if (OnCanAddRow)
        OnCanAddRow(this, CanAdd);
}

void TVezEzuzorEvad::CanInsertRow(int ARow, bool& CanInsert)
{
    if (OnCanInsertRow)
        OnCanInsertRow(this, ARow, CanInsert);
}

void TVezEzuzorEvad::CellTextChanged(int ACol, int ARow)
{
    if (!HasAutoRangeScrollBar(ACol, ARow))
        return;
    const std::string Text = GetCellText(ACol, ARow);
    plat::TCanvas& Measure = Canvas();
    Measure.Font().Assign(Font());
    const int Lines = 1 + static_cast<int>(std::count(Text.begin(), Text.end(), '\n'));
    SetScrollProp(ACol, ARow, {GetRowHeights(ARow), Lines * Measure.TextHeight("Wg")});
}

void TVezEzuzorEvad::RemoveCheckedRows(int CheckBoxColumn, bool RemoveChecked)
{
    FStructure->Bulk.RemoveRowsIf([&](TShownRow ARow) {
        bool Checked = false;
        return GetCheckBoxState(CheckBoxColumn, RealRowIndex(ARow.Index()), Checked) && Checked == RemoveChecked;
    });
}

}  // namespace skelda::grid
