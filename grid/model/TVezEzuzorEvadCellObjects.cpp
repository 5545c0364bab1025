// The string grid's side of its cell objects: the dispatchers of their events, the auto-range
// scroll bar's measure and the removal of rows by their check boxes. The objects themselves are
// the part grid/model/cellobjects/, which the grid's cell-object operations forward to.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/cellobjects/TCellObjects.h"
#include "grid/model/structure/TGridStructure.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>
#include <optional>

namespace skelda::grid {

TCellGraphic* TVezEzuzorEvad::GetCellGraphic(int ARealCol, int ADisplRow)
{
    // Like most forwarders below, this wraps the real column and shown row in their index types
    // and hands them to one part of the cell objects, here the store.
    return FCellObjects->Store.GetCellGraphic(TRealCol(ARealCol), TShownRow(ADisplRow));
}
TCellGraphic* TVezEzuzorEvad::CreateCellGraphic(int ARealCol, int ADisplRow)
{
    // Creation and removal go through the same store part as the lookup, in the same coordinate
    // spaces.
    return FCellObjects->Store.CreateCellGraphic(TRealCol(ARealCol), TShownRow(ADisplRow));
}
bool TVezEzuzorEvad::RemoveCellGraphic(int ARealCol, int ADisplRow)
{
    return FCellObjects->Store.RemoveCellGraphic(TRealCol(ARealCol), TShownRow(ADisplRow));
}
bool TVezEzuzorEvad::RemoveCellGraphicOfType(int ARealCol, int ADisplRow, TCellType Kind)
{
    // Only a graphic of the given kind is removed; the answer comes from the store.
    return FCellObjects->Store.RemoveCellGraphicOfType(TRealCol(ARealCol), TShownRow(ADisplRow), Kind);
}
bool TVezEzuzorEvad::HasCellTypeIn(int ARealCol, int ADisplRow, std::initializer_list<TCellType> Kinds)
{
    return FCellObjects->Store.HasCellTypeIn(TRealCol(ARealCol), TShownRow(ADisplRow), Kinds);
}
void TVezEzuzorEvad::AddBitmap(int ARealCol, int ADisplRow, plat::TBitmap* ABmp, bool Transparent, TCellHAlign hal,
                               TCellVAlign val)
{
    // Bitmaps, pictures, file pictures, icons and image indexes are all handled by the images
    // part, addressed by real column and shown row.
    FCellObjects->Images.AddBitmap(TRealCol(ARealCol), TShownRow(ADisplRow), ABmp, Transparent, hal, val);
}
plat::TBitmap* TVezEzuzorEvad::CreateBitmap(int ARealCol, int ADisplRow, bool Transparent, TCellHAlign hal,
                                            TCellVAlign val)
{
    // The create forms return what the images part gives back for the new cell.
    return FCellObjects->Images.CreateBitmap(TRealCol(ARealCol), TShownRow(ADisplRow), Transparent, hal, val);
}
plat::TBitmap* TVezEzuzorEvad::GetBitmap(int ARealCol, int ADisplRow) const
{
    return FCellObjects->Images.GetBitmap(TRealCol(ARealCol), TShownRow(ADisplRow));
}
bool TVezEzuzorEvad::HasBitmap(int ARealCol, int ADisplRow) const
{
    return FCellObjects->Images.HasBitmap(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::RemoveBitmap(int ARealCol, int ADisplRow)
{
    FCellObjects->Images.RemoveBitmap(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::AddPicture(int ARealCol, int ADisplRow, plat::TPicture* APicture, bool Transparent,
                                TStretchMode StretchMode, int padding, TCellHAlign hal, TCellVAlign val)
{
    FCellObjects->Images.AddPicture(TRealCol(ARealCol), TShownRow(ADisplRow), APicture, Transparent, StretchMode,
                                    padding, hal, val);
}
plat::TPicture* TVezEzuzorEvad::CreatePicture(int ARealCol, int ADisplRow, bool Transparent, TStretchMode StretchMode,
                                              int padding, TCellHAlign hal, TCellVAlign val)
{
    return FCellObjects->Images.CreatePicture(TRealCol(ARealCol), TShownRow(ADisplRow), Transparent, StretchMode,
                                              padding, hal, val);
}
plat::TPicture* TVezEzuzorEvad::GetPicture(int ARealCol, int ADisplRow) const
{
    return FCellObjects->Images.GetPicture(TRealCol(ARealCol), TShownRow(ADisplRow));
}
bool TVezEzuzorEvad::HasPicture(int ARealCol, int ADisplRow) const
{
    return FCellObjects->Images.HasPicture(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::RemovePicture(int ARealCol, int ADisplRow)
{
    FCellObjects->Images.RemovePicture(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::AddFilePicture(int ARealCol, int ADisplRow, TFilePicture* AFilePicture, bool Transparent,
                                    TStretchMode StretchMode, int padding, TCellHAlign hal, TCellVAlign val)
{
    // File pictures follow the same add, create, get and remove pattern as bitmaps and pictures.
    FCellObjects->Images.AddFilePicture(TRealCol(ARealCol), TShownRow(ADisplRow), AFilePicture, Transparent,
                                        StretchMode, padding, hal, val);
}
TFilePicture* TVezEzuzorEvad::CreateFilePicture(int ARealCol, int ADisplRow, bool Transparent, TStretchMode StretchMode,
                                                int padding, TCellHAlign hal, TCellVAlign val)
{
    return FCellObjects->Images.CreateFilePicture(TRealCol(ARealCol), TShownRow(ADisplRow), Transparent, StretchMode,
                                                  padding, hal, val);
}
TFilePicture* TVezEzuzorEvad::GetFilePicture(int ARealCol, int ADisplRow) const
{
    return FCellObjects->Images.GetFilePicture(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::RemoveFilePicture(int ARealCol, int ADisplRow)
{
    FCellObjects->Images.RemoveFilePicture(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::AddIcon(int ARealCol, int ADisplRow, plat::TIcon* AIcon, TCellHAlign hal, TCellVAlign val)
{
    FCellObjects->Images.AddIcon(TRealCol(ARealCol), TShownRow(ADisplRow), AIcon, hal, val);
}
plat::TIcon* TVezEzuzorEvad::CreateIcon(int ARealCol, int ADisplRow, TCellHAlign hal, TCellVAlign val)
{
    return FCellObjects->Images.CreateIcon(TRealCol(ARealCol), TShownRow(ADisplRow), hal, val);
}
void TVezEzuzorEvad::RemoveIcon(int ARealCol, int ADisplRow)
{
    FCellObjects->Images.RemoveIcon(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::AddImageIdx(int ARealCol, int ADisplRow, int Aidx, TCellHAlign hal, TCellVAlign val)
{
    FCellObjects->Images.AddImageIdx(TRealCol(ARealCol), TShownRow(ADisplRow), Aidx, hal, val);
}
bool TVezEzuzorEvad::GetImageIdx(int ARealCol, int ADisplRow, int& idx) const
{
    // The index comes back through idx; the boolean is the images part's answer.
    return FCellObjects->Images.GetImageIdx(TRealCol(ARealCol), TShownRow(ADisplRow), idx);
}
void TVezEzuzorEvad::SetImageIdx(int ARealCol, int ADisplRow, int Idx)
{
    FCellObjects->Images.SetImageIdx(TRealCol(ARealCol), TShownRow(ADisplRow), Idx);
}
void TVezEzuzorEvad::RemoveImageIdx(int ARealCol, int ADisplRow)
{
    FCellObjects->Images.RemoveImageIdx(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::AddDataImage(int ARealCol, int ADisplRow, int Aidx, TCellHAlign hal, TCellVAlign val)
{
    // Data images take an index like AddImageIdx but have their own has and remove calls.
    FCellObjects->Images.AddDataImage(TRealCol(ARealCol), TShownRow(ADisplRow), Aidx, hal, val);
}
void TVezEzuzorEvad::RemoveDataImage(int ARealCol, int ADisplRow)
{
    FCellObjects->Images.RemoveDataImage(TRealCol(ARealCol), TShownRow(ADisplRow));
}
bool TVezEzuzorEvad::HasDataImage(int ARealCol, int ADisplRow) const
{
    return FCellObjects->Images.HasDataImage(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::AddMultiImage(int ARealCol, int ADisplRow, int Dir, TCellHAlign hal, TCellVAlign val)
{
    FCellObjects->Images.AddMultiImage(TRealCol(ARealCol), TShownRow(ADisplRow), Dir, hal, val);
}
void TVezEzuzorEvad::RemoveMultiImage(int ARealCol, int ADisplRow)
{
    FCellObjects->Images.RemoveMultiImage(TRealCol(ARealCol), TShownRow(ADisplRow));
}
TIntList* TVezEzuzorEvad::GetCellImageList(int ARealCol, int ADisplRow) const
{
    return FCellObjects->Images.GetCellImageList(TRealCol(ARealCol), TShownRow(ADisplRow));
}
std::intptr_t TVezEzuzorEvad::GetCellImageKey(int ARealCol, int ADisplRow) const
{
    // The key comes back as an integer of pointer width.
    return FCellObjects->Images.GetCellImageKey(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::AddInterfacedCell(int ARealCol, int ADisplRow, plat::TObject* AObject)
{
    // Interfaced cells take any object handed in and are read and removed through the images part
    // too.
    FCellObjects->Images.AddInterfacedCell(TRealCol(ARealCol), TShownRow(ADisplRow), AObject);
}
plat::TObject* TVezEzuzorEvad::GetInterfacedCell(int ARealCol, int ADisplRow) const
{
    return FCellObjects->Images.GetInterfacedCell(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::RemoveInterfacedCell(int ARealCol, int ADisplRow)
{
    FCellObjects->Images.RemoveInterfacedCell(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::AddRotated(int ARealCol, int ADisplRow, int AAngle, const std::string& s)
{
    // Rotation, comments and markers belong to the marks part; IsRotated and IsComment answer
    // through their out parameters.
    FCellObjects->Marks.AddRotated(TRealCol(ARealCol), TShownRow(ADisplRow), AAngle, s);
}
void TVezEzuzorEvad::SetRotated(int ARealCol, int ADisplRow, int AAngle)
{
    FCellObjects->Marks.SetRotated(TRealCol(ARealCol), TShownRow(ADisplRow), AAngle);
}
bool TVezEzuzorEvad::IsRotated(int ARealCol, int ADisplRow, int& aAngle) const
{
    return FCellObjects->Marks.IsRotated(TRealCol(ARealCol), TShownRow(ADisplRow), aAngle);
}
void TVezEzuzorEvad::RemoveRotated(int ARealCol, int ADisplRow)
{
    FCellObjects->Marks.RemoveRotated(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::AddComment(int ARealCol, int ADisplRow, const std::string& Comment)
{
    FCellObjects->Marks.AddComment(TRealCol(ARealCol), TShownRow(ADisplRow), Comment);
}
void TVezEzuzorEvad::AddColorComment(int ARealCol, int ADisplRow, const std::string& Comment, plat::TColor Color)
{
    FCellObjects->Marks.AddColorComment(TRealCol(ARealCol), TShownRow(ADisplRow), Comment, Color);
}
bool TVezEzuzorEvad::IsComment(int ARealCol, int ADisplRow, std::string& comment) const
{
    return FCellObjects->Marks.IsComment(TRealCol(ARealCol), TShownRow(ADisplRow), comment);
}
void TVezEzuzorEvad::RemoveComment(int ARealCol, int ADisplRow)
{
    FCellObjects->Marks.RemoveComment(TRealCol(ARealCol), TShownRow(ADisplRow));
}
// Clears the comments of every cell at once, with no coordinates to map.
void TVezEzuzorEvad::RemoveAllComments() { FCellObjects->Marks.RemoveAllComments(); }
void TVezEzuzorEvad::AddMarker(int ARealCol, int ADisplRow, int ErrPos, int ErrLen)
{
    // A marker holds a position and a length, both passed through unchanged and read back by
    // GetMarker.
    FCellObjects->Marks.AddMarker(TRealCol(ARealCol), TShownRow(ADisplRow), ErrPos, ErrLen);
}
void TVezEzuzorEvad::RemoveMarker(int ARealCol, int ADisplRow)
{
    FCellObjects->Marks.RemoveMarker(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::RemoveAllMarkers() { FCellObjects->Marks.RemoveAllMarkers(); }
void TVezEzuzorEvad::GetMarker(int ARealCol, int ADisplRow, int& ErrPos, int& ErrLen) const
{
    FCellObjects->Marks.GetMarker(TRealCol(ARealCol), TShownRow(ADisplRow), ErrPos, ErrLen);
}
void TVezEzuzorEvad::AddProgress(int ARealCol, int ADisplRow, plat::TColor FGColor, plat::TColor BKColor)
{
    // Progress bars in their several forms, pies, range indicators, shapes, ratings and scroll
    // bars are all indicators, addressed by real column and shown row.
    FCellObjects->Indicators.AddProgress(TRealCol(ARealCol), TShownRow(ADisplRow), FGColor, BKColor);
}
void TVezEzuzorEvad::AddProgressEx(int ARealCol, int ADisplRow, plat::TColor FGColor, plat::TColor FGTextColor,
                                   plat::TColor BKColor, plat::TColor BKTextColor)
{
    FCellObjects->Indicators.AddProgressEx(TRealCol(ARealCol), TShownRow(ADisplRow), FGColor, FGTextColor, BKColor,
                                           BKTextColor);
}
void TVezEzuzorEvad::AddProgressFormatted(int ARealCol, int ADisplRow, plat::TColor FGColor, plat::TColor FGTextColor,
                                          plat::TColor BKColor, plat::TColor BKTextColor, const std::string& Fmt,
                                          int Min, int Max)
{
    // Fmt, Min and Max go to the indicators part as given; this layer checks none of them.
    FCellObjects->Indicators.AddProgressFormatted(TRealCol(ARealCol), TShownRow(ADisplRow), FGColor, FGTextColor,
                                                  BKColor, BKTextColor, Fmt, Min, Max);
}
bool TVezEzuzorEvad::HasProgress(int ARealCol, int ADisplRow) const
{
    return FCellObjects->Indicators.HasProgress(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::RemoveProgress(int ARealCol, int ADisplRow)
{
    FCellObjects->Indicators.RemoveProgress(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::AddVezProgress(int ARealCol, int ADisplRow, int Min, int Max)
{
    FCellObjects->Indicators.AddVezProgress(TRealCol(ARealCol), TShownRow(ADisplRow), Min, Max);
}
void TVezEzuzorEvad::RemoveVezProgress(int ARealCol, int ADisplRow)
{
    FCellObjects->Indicators.RemoveVezProgress(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::AddProgressPie(int ARealCol, int ADisplRow, plat::TColor Color, int Value)
{
    FCellObjects->Indicators.AddProgressPie(TRealCol(ARealCol), TShownRow(ADisplRow), Color, Value);
}
void TVezEzuzorEvad::SetProgressPie(int ARealCol, int ADisplRow, int Value)
{
    FCellObjects->Indicators.SetProgressPie(TRealCol(ARealCol), TShownRow(ADisplRow), Value);
}
void TVezEzuzorEvad::RemoveProgressPie(int ARealCol, int ADisplRow)
{
    FCellObjects->Indicators.RemoveProgressPie(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::AddRangeIndicator(int ARealCol, int ADisplRow, int Range, plat::TColor NegColor,
                                       plat::TColor PosColor, bool ShowValue)
{
    FCellObjects->Indicators.AddRangeIndicator(TRealCol(ARealCol), TShownRow(ADisplRow), Range, NegColor, PosColor,
                                               ShowValue);
}
void TVezEzuzorEvad::RemoveRangeIndicator(int ARealCol, int ADisplRow)
{
    FCellObjects->Indicators.RemoveRangeIndicator(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::AddShape(int ARealCol, int ADisplRow, TCellShape Shape, plat::TColor FillColor,
                              plat::TColor LineColor, TCellHAlign hal, TCellVAlign val)
{
    FCellObjects->Indicators.AddShape(TRealCol(ARealCol), TShownRow(ADisplRow), Shape, FillColor, LineColor, hal, val);
}
void TVezEzuzorEvad::SetShapeColor(int ARealCol, int ADisplRow, plat::TColor FillColor)
{
    FCellObjects->Indicators.SetShapeColor(TRealCol(ARealCol), TShownRow(ADisplRow), FillColor);
}
plat::TColor TVezEzuzorEvad::GetShapeColor(int ARealCol, int ADisplRow) const
{
    return FCellObjects->Indicators.GetShapeColor(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::RemoveShape(int ARealCol, int ADisplRow)
{
    FCellObjects->Indicators.RemoveShape(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::AddRating(int ARealCol, int ADisplRow, int Scale, plat::TColor FillColor, plat::TColor EmptyColor)
{
    FCellObjects->Indicators.AddRating(TRealCol(ARealCol), TShownRow(ADisplRow), Scale, FillColor, EmptyColor);
}
bool TVezEzuzorEvad::HasRating(int ARealCol, int ADisplRow) const
{
    return FCellObjects->Indicators.HasRating(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::RemoveRating(int ARealCol, int ADisplRow)
{
    FCellObjects->Indicators.RemoveRating(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::AddScrollBar(int ARealCol, int ADisplRow, bool AutoRange)
{
    // AutoRange marks a bar whose measure CellTextChanged keeps in step with the cell's text.
    FCellObjects->Indicators.AddScrollBar(TRealCol(ARealCol), TShownRow(ADisplRow), AutoRange);
}
bool TVezEzuzorEvad::HasScrollBar(int ARealCol, int ADisplRow) const
{
    return FCellObjects->Indicators.HasScrollBar(TRealCol(ARealCol), TShownRow(ADisplRow));
}
bool TVezEzuzorEvad::HasAutoRangeScrollBar(int ARealCol, int ADisplRow) const
{
    return FCellObjects->Indicators.HasAutoRangeScrollBar(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::RemoveScrollBar(int ARealCol, int ADisplRow)
{
    FCellObjects->Indicators.RemoveScrollBar(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::SetScrollPosition(int ARealCol, int ADisplRow, int Pos)
{
    FCellObjects->Indicators.SetScrollPosition(TRealCol(ARealCol), TShownRow(ADisplRow), Pos);
}
int TVezEzuzorEvad::GetScrollPosition(int ARealCol, int ADisplRow) const
{
    return FCellObjects->Indicators.GetScrollPosition(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::SetScrollProp(int ARealCol, int ADisplRow, const TScrollProp& Prop)
{
    // SetScrollProp is also what CellTextChanged calls to update an auto-range bar.
    FCellObjects->Indicators.SetScrollProp(TRealCol(ARealCol), TShownRow(ADisplRow), Prop);
}
TScrollProp TVezEzuzorEvad::GetScrollProp(int ARealCol, int ADisplRow) const
{
    return FCellObjects->Indicators.GetScrollProp(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::AddButton(int ARealCol, int ADisplRow, int bw, int bh, const std::string& Caption, TCellHAlign hal,
                               TCellVAlign val)
{
    // Buttons are added, tested and removed by real column, but their caption, push state and
    // rectangle are set and read by shown column, as the parameter types below show.
    FCellObjects->Buttons.AddButton(TRealCol(ARealCol), TShownRow(ADisplRow), bw, bh, Caption, hal, val);
}
void TVezEzuzorEvad::AddBitButton(int ARealCol, int ADisplRow, int bw, int bh, const std::string& Caption,
                                  plat::TBitmap* Glyph, TCellHAlign hal, TCellVAlign val)
{
    FCellObjects->Buttons.AddBitButton(TRealCol(ARealCol), TShownRow(ADisplRow), bw, bh, Caption, Glyph, hal, val);
}
plat::TBitmap* TVezEzuzorEvad::CreateBitButton(int ARealCol, int ADisplRow, int bw, int bh, const std::string& Caption,
                                               TCellHAlign hal, TCellVAlign val)
{
    return FCellObjects->Buttons.CreateBitButton(TRealCol(ARealCol), TShownRow(ADisplRow), bw, bh, Caption, hal, val);
}
void TVezEzuzorEvad::SetButtonText(int ADisplCol, int ADisplRow, const std::string& Caption)
{
    // Takes a shown column, not the real column AddButton was given.
    FCellObjects->Buttons.SetButtonText(TShownCol(ADisplCol), TShownRow(ADisplRow), Caption);
}
std::string TVezEzuzorEvad::GetButtonText(int ADisplCol, int ADisplRow) const
{
    return FCellObjects->Buttons.GetButtonText(TShownCol(ADisplCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::PushButton(int ADisplCol, int ADisplRow, bool push)
{
    FCellObjects->Buttons.PushButton(TShownCol(ADisplCol), TShownRow(ADisplRow), push);
}
plat::TRect TVezEzuzorEvad::GetButtonRect(int ADisplCol, int ADisplRow) const
{
    return FCellObjects->Buttons.GetButtonRect(TShownCol(ADisplCol), TShownRow(ADisplRow));
}
bool TVezEzuzorEvad::HasButton(int ARealCol, int ADisplRow) const
{
    return FCellObjects->Buttons.HasButton(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::RemoveButton(int ARealCol, int ADisplRow)
{
    FCellObjects->Buttons.RemoveButton(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::RemoveAllButtons() { FCellObjects->Buttons.RemoveAllButtons(); }
plat::TRect TVezEzuzorEvad::GetExpandRect(int ARealCol, int ADisplRow) const
{
    // The expand rectangle comes from the buttons part, by real column.
    return FCellObjects->Buttons.GetExpandRect(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::AddRadio(int ARealCol, int ADisplRow, int DirRadio, int IdxRadio, plat::TStrings* sl)
{
    // Radio groups are a separate part from the single radio buttons further down; DirRadio and
    // IdxRadio pass through as given.
    FCellObjects->RadioGroups.AddRadio(TRealCol(ARealCol), TShownRow(ADisplRow), DirRadio, IdxRadio, sl);
}
plat::TStringList* TVezEzuzorEvad::CreateRadio(int ARealCol, int ADisplRow, int DirRadio, int IdxRadio)
{
    return FCellObjects->RadioGroups.CreateRadio(TRealCol(ARealCol), TShownRow(ADisplRow), DirRadio, IdxRadio);
}
bool TVezEzuzorEvad::GetRadioIdx(int ARealCol, int ADisplRow, int& IdxRadio) const
{
    // The chosen index comes back through IdxRadio; the boolean is the part's answer.
    return FCellObjects->RadioGroups.GetRadioIdx(TRealCol(ARealCol), TShownRow(ADisplRow), IdxRadio);
}
bool TVezEzuzorEvad::SetRadioIdx(int ARealCol, int ADisplRow, int IdxRadio)
{
    return FCellObjects->RadioGroups.SetRadioIdx(TRealCol(ARealCol), TShownRow(ADisplRow), IdxRadio);
}
plat::TStrings* TVezEzuzorEvad::GetRadioStrings(int ARealCol, int ADisplRow) const
{
    return FCellObjects->RadioGroups.GetRadioStrings(TRealCol(ARealCol), TShownRow(ADisplRow));
}
bool TVezEzuzorEvad::IsRadio(int ARealCol, int ADisplRow) const
{
    return FCellObjects->RadioGroups.IsRadio(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::RemoveRadio(int ARealCol, int ADisplRow)
{
    FCellObjects->RadioGroups.RemoveRadio(TRealCol(ARealCol), TShownRow(ADisplRow));
}
bool TVezEzuzorEvad::SelectNextRadio(int ARealCol, int ADisplRow, bool FromKey)
{
    return FCellObjects->RadioGroups.SelectNextRadio(TRealCol(ARealCol), TShownRow(ADisplRow), FromKey);
}
void TVezEzuzorEvad::AddCheckBox(int ARealCol, int ARealRow, bool State, bool Data)
{
    // Check boxes are added, read and set by real row, while removal, has-tests, toggling and hit
    // tests take a shown row; on a grid with hidden rows the same number reaches different rows in
    // the two spaces.
    FCellObjects->CheckBoxes.AddCheckBox(TRealCol(ARealCol), TRealRow(ARealRow), State, Data);
}
void TVezEzuzorEvad::AddCheckBox(int ARealCol, int ARealRow, TCheckBoxState State)
{
    // The tri-state overload takes a TCheckBoxState in place of State and Data.
    FCellObjects->CheckBoxes.AddCheckBox(TRealCol(ARealCol), TRealRow(ARealRow), State);
}
void TVezEzuzorEvad::AddCheckBoxColumn(int ARealCol, bool DefaultState, bool DataCheckBox)
{
    // Whole-column forms take only the real column and the default state.
    FCellObjects->CheckBoxes.AddCheckBoxColumn(TRealCol(ARealCol), DefaultState, DataCheckBox);
}
void TVezEzuzorEvad::AddTriStateCheckBoxColumn(int ARealCol, TCheckBoxState State)
{
    FCellObjects->CheckBoxes.AddTriStateCheckBoxColumn(TRealCol(ARealCol), State);
}
void TVezEzuzorEvad::RemoveCheckBoxColumn(int ARealCol)
{
    FCellObjects->CheckBoxes.RemoveCheckBoxColumn(TRealCol(ARealCol));
}
void TVezEzuzorEvad::RemoveCheckBox(int ARealCol, int ADisplRow)
{
    FCellObjects->CheckBoxes.RemoveCheckBox(TRealCol(ARealCol), TShownRow(ADisplRow));
}
bool TVezEzuzorEvad::HasCheckBox(int ARealCol, int ADisplRow)
{
    return FCellObjects->CheckBoxes.HasCheckBox(TRealCol(ARealCol), TShownRow(ADisplRow));
}
bool TVezEzuzorEvad::HasDataCheckBox(int ARealCol, int ADisplRow)
{
    return FCellObjects->CheckBoxes.HasDataCheckBox(TRealCol(ARealCol), TShownRow(ADisplRow));
}
bool TVezEzuzorEvad::GetCheckBoxState(int ARealCol, int ARealRow, bool& State)
{
    // Both overloads hand the state back through State and return the part's answer;
    // RemoveCheckedRows relies on the boolean one's return.
    return FCellObjects->CheckBoxes.GetCheckBoxState(TRealCol(ARealCol), TRealRow(ARealRow), State);
}
bool TVezEzuzorEvad::GetCheckBoxState(int ARealCol, int ARealRow, TCheckBoxState& State)
{
    return FCellObjects->CheckBoxes.GetCheckBoxState(TRealCol(ARealCol), TRealRow(ARealRow), State);
}
bool TVezEzuzorEvad::IsChecked(int ARealCol, int ARealRow)
{
    return FCellObjects->CheckBoxes.IsChecked(TRealCol(ARealCol), TRealRow(ARealRow));
}
bool TVezEzuzorEvad::SetCheckBoxState(int ARealCol, int ARealRow, bool State)
{
    return FCellObjects->CheckBoxes.SetCheckBoxState(TRealCol(ARealCol), TRealRow(ARealRow), State);
}
bool TVezEzuzorEvad::SetCheckBoxState(int ARealCol, int ARealRow, TCheckBoxState State)
{
    return FCellObjects->CheckBoxes.SetCheckBoxState(TRealCol(ARealCol), TRealRow(ARealRow), State);
}
bool TVezEzuzorEvad::ToggleCellCheckBox(int ARealCol, int ADisplRow, bool FromClick)
{
    // Toggling and applying a state address the box by shown row, unlike SetCheckBoxState's real
    // row.
    return FCellObjects->CheckBoxes.ToggleCellCheckBox(TRealCol(ARealCol), TShownRow(ADisplRow), FromClick);
}
bool TVezEzuzorEvad::ApplyCheckBoxState(int ARealCol, int ADisplRow, bool State)
{
    return FCellObjects->CheckBoxes.ApplyCheckBoxState(TRealCol(ARealCol), TShownRow(ADisplRow), State);
}
// Checks or unchecks the column's boxes through the check-box part; the column is real.
void TVezEzuzorEvad::CheckAll(int ARealCol) { FCellObjects->CheckBoxes.CheckAll(TRealCol(ARealCol)); }
void TVezEzuzorEvad::UnCheckAll(int ARealCol) { FCellObjects->CheckBoxes.UnCheckAll(TRealCol(ARealCol)); }
bool TVezEzuzorEvad::IsInCheckBox(int ARealCol, int ADisplRow, int XPos, int YPos)
{
    return FCellObjects->CheckBoxes.IsInCheckBox(TRealCol(ARealCol), TShownRow(ADisplRow), XPos, YPos);
}
TCheckBoxState TVezEzuzorEvad::BoolToCheckBoxState(bool bChecked)
{
    // Answers without touching FCellObjects, through the check-box part's static conversion.
    return TCheckBoxCells::BoolToCheckBoxState(bChecked);
}
void TVezEzuzorEvad::AddRadioButton(int ARealCol, int ARealRow, bool State)
{
    // Radio buttons are added by real row but tested, set and selected by shown row, matching the
    // lookup in CheckBoxState.
    FCellObjects->RadioButtons.AddRadioButton(TRealCol(ARealCol), TRealRow(ARealRow), State);
}
void TVezEzuzorEvad::RemoveRadioButton(int ARealCol, int ADisplRow)
{
    FCellObjects->RadioButtons.RemoveRadioButton(TRealCol(ARealCol), TShownRow(ADisplRow));
}
bool TVezEzuzorEvad::HasRadioButton(int ARealCol, int ADisplRow) const
{
    return FCellObjects->RadioButtons.HasRadioButton(TRealCol(ARealCol), TShownRow(ADisplRow));
}
bool TVezEzuzorEvad::IsRadioButtonChecked(int ARealCol, int ADisplRow) const
{
    return FCellObjects->RadioButtons.IsRadioButtonChecked(TRealCol(ARealCol), TShownRow(ADisplRow));
}
bool TVezEzuzorEvad::SetRadioButtonState(int ARealCol, int ADisplRow, bool State)
{
    return FCellObjects->RadioButtons.SetRadioButtonState(TRealCol(ARealCol), TShownRow(ADisplRow), State);
}
void TVezEzuzorEvad::AddRadioButtonColumn(int ARealCol)
{
    FCellObjects->RadioButtons.AddRadioButtonColumn(TRealCol(ARealCol));
}
void TVezEzuzorEvad::RemoveRadioButtonColumn(int ARealCol)
{
    FCellObjects->RadioButtons.RemoveRadioButtonColumn(TRealCol(ARealCol));
}
void TVezEzuzorEvad::SetRadioButtonColumnIndex(int ARealCol, int ADisplRow)
{
    FCellObjects->RadioButtons.SetRadioButtonColumnIndex(TRealCol(ARealCol), TShownRow(ADisplRow));
}
// -1 for a column without a checked button.
int TVezEzuzorEvad::GetRadioButtonColumnIndex(int ARealCol) const
{
    // The radio part answers with an optional shown row, unpacked here to its plain index.
    const std::optional<TShownRow> Checked = FCellObjects->RadioButtons.GetRadioButtonColumnIndex(TRealCol(ARealCol));
    return Checked ? Checked->Index() : -1;
}
bool TVezEzuzorEvad::SelectRadioButton(int ARealCol, int ADisplRow, bool FromClick)
{
    return FCellObjects->RadioButtons.SelectRadioButton(TRealCol(ARealCol), TShownRow(ADisplRow), FromClick);
}
void TVezEzuzorEvad::SetCellInt(int ARealCol, int ADisplRow, int Value)
{
    // Integer and float values are set and read by shown row; GetAllCellFloat alone takes a real
    // row.
    FCellObjects->Values.SetCellInt(TRealCol(ARealCol), TShownRow(ADisplRow), Value);
}
int TVezEzuzorEvad::GetCellInt(int ARealCol, int ADisplRow)
{
    return FCellObjects->Values.GetCellInt(TRealCol(ARealCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::SetCellFloat(int ARealCol, int ADisplRow, double Value)
{
    FCellObjects->Values.SetCellFloat(TRealCol(ARealCol), TShownRow(ADisplRow), Value);
}
double TVezEzuzorEvad::GetCellFloat(int ARealCol, int ADisplRow)
{
    return FCellObjects->Values.GetCellFloat(TRealCol(ARealCol), TShownRow(ADisplRow));
}
double TVezEzuzorEvad::GetAllCellFloat(int ARealCol, int ARealRow)
{
    return FCellObjects->Values.GetAllCellFloat(TRealCol(ARealCol), TRealRow(ARealRow));
}
void TVezEzuzorEvad::RestoreCheckBoxState(int ARealCol, int ADisplRow, TCheckBoxState State)
{
    // Puts back a saved state by shown row, through the check-box part's RestoreState.
    FCellObjects->CheckBoxes.RestoreState(TRealCol(ARealCol), TShownRow(ADisplRow), State);
}

void TVezEzuzorEvad::CheckBoxChange(int ARealCol, int ADisplRow, bool State)
{
    // The owner's event receives the coordinates as given, with no mapping.
    if (OnCheckBoxChange)
        OnCheckBoxChange(this, ARealCol, ADisplRow, State);
}

bool TVezEzuzorEvad::RatingChange(int ARealCol, int ADisplRow, double Value)
{
    // The change is allowed unless the owner's handler clears Allow; with no handler it is always
    // allowed.
    bool Allow = true;
    if (OnRatingChange)
        OnRatingChange(this, ARealCol, ADisplRow, Value, Allow);
    return Allow;
}

void TVezEzuzorEvad::ColorSelect(plat::TColor Color, const std::string& Value)
{
    // Reports the grid's current column and row as GetCol and GetRow return them, not mapped to a
    // real column.
    if (OnColorSelect)
        OnColorSelect(this, GetCol(), GetRow(), Color, Value);
}

void TVezEzuzorEvad::ImageSelect(int Index)
{
    // As with the colour event, the current column and row are passed as returned.
    if (OnImageSelect)
        OnImageSelect(this, GetCol(), GetRow(), Index);
}

void TVezEzuzorEvad::CanAddRow(bool& CanAdd)
{
    // CanAdd keeps the caller's value when no handler is set; the handler may change it.
    if (OnCanAddRow)
        OnCanAddRow(this, CanAdd);
}

void TVezEzuzorEvad::CanInsertRow(int ADisplRow, bool& CanInsert)
{
    // As with CanAddRow, CanInsert stays the caller's answer unless a handler changes it.
    if (OnCanInsertRow)
        OnCanInsertRow(this, ADisplRow, CanInsert);
}

void TVezEzuzorEvad::CellTextChanged(int ARealCol, int ADisplRow)
{
    // Only an auto-range scroll bar in the cell reacts to a text change.
    if (!HasAutoRangeScrollBar(ARealCol, ADisplRow))
        return;
    const std::string Text = GetCellText(ARealCol, ADisplRow);
    plat::TCanvas& Measure = Canvas();
    // The grid's font is put on the canvas first so the measured height matches the cell's text.
    Measure.Font().Assign(Font());
    // Lines are the newlines plus one: a text with two line breaks gives 3, and an empty text
    // gives 1.
    const int Lines = 1 + static_cast<int>(std::count(Text.begin(), Text.end(), '\n'));
    // The scroll properties pair the row height with the text height: 3 lines at 16 pixels each
    // give 48 against a row of 20.
    SetScrollProp(ARealCol, ADisplRow, {GetRowHeights(ADisplRow), Lines * Measure.TextHeight("Wg")});
}

void TVezEzuzorEvad::RemoveCheckedRows(int CheckBoxColumn, bool RemoveChecked)
{
    // Each row is offered by shown row to the bulk remover, which drops the rows the test accepts.
    FStructure->Bulk.RemoveRowsIf([&](TShownRow ARow) {
        bool Checked = false;
        // The shown row is mapped to its real row because boxes are kept by real row; a row whose
        // lookup returns false stays, and RemoveChecked true drops checked rows while false drops
        // unchecked ones.
        return GetCheckBoxState(CheckBoxColumn, RealRowIndex(ARow.Index()), Checked) && Checked == RemoveChecked;
    });
}

}  // namespace skelda::grid
