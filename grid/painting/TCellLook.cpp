/*
 * Works out how a grid cell looks by layering its sources in a fixed order into the brush, the
 * font and TCellVisualProperties. The order is the cell's record, the grid or band colour, the
 * fixed look, the host's colour and gradient hooks, and then the selection modes. Every call that
 * needs cell data or an owner's answer goes through the host. The same class also gives a cell's
 * alignment, its measuring font, its formatted number text, and the layout room its cell object or
 * outline indent takes.
 */
#include "grid/painting/TCellLook.h"

#include "grid/cells/TCellProperties.h"
#include "grid/painting/CellObjectPlacement.h"
#include "grid/painting/IGridCell.h"
#include "grid/painting/NodeGlyphPlacement.h"
#include "grid/painting/TCellPainterHost.h"
#include "grid/painting/TGridLookSettings.h"
#include "grid/settings/TBands.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TPrintSettings.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TCellSelection.h"
#include "grid/support/TIntList.h"
#include "grid/support/TLineSelection.h"
#include "foundation/text/NumberTexts.h"
#include "foundation/text/TextKinds.h"
#include "foundation/text/TextTrim.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TGraphic.h"
#include "platform/graphics/TImageList.h"
#include "platform/system/Conversions.h"
#include "platform/system/MathRoutines.h"

#include <algorithm>
#include <cstdint>

namespace skelda::grid {

using namespace foundation;

namespace {

// Only the fields the record sets override the font: clNone colour, an empty style, size 0 and an
// empty name keep what the font already has.
void ApplyRecordFont(const TCellProperties& Record, plat::TFont& Font)
{
    if (Record.GetFontColor() != plat::clNone)
        Font.SetColor(Record.GetFontColor());
    if (!Record.GetFontStyle().Empty())
        Font.SetStyle(Record.GetFontStyle());
    if (Record.GetFontSize() != 0)
        Font.SetSize(Record.GetFontSize());
    if (!Record.GetFontName().empty())
        Font.SetName(Record.GetFontName());
}

bool IsNumberClass(TNumberTextClass Class)
{
    return Class == ncInteger || Class == ncNumber || Class == ncExponent;
}

// GetKeyState goes negative while the key is down. The button state is read at paint time, so
// cells painted during a drag see the button held.
bool MouseButtonDown()
{
    return plat::GetKeyState(plat::VK_LBUTTON) < 0;
}

}  // namespace

// ---- Colours ----------------------------------------------------------------------------------

plat::TColor TCellLook::BlendColor(plat::TColor Color1, plat::TColor Color2, int Percent)
{
    // Color1 red, Color2 white, 25 percent: red stays 255, and green and blue are round(0.75 x
    // 255) = 191.
    if (Percent >= 100)
        return Color1;
    if (Percent < 1 || Color1 == plat::clNone)
        return Color2;
    if (Color2 == plat::clNone)
        return Color1;
    // System colours are turned into RGB first so that the channels can be split.
    const plat::TColor C1 = plat::ColorToRGB(Color1);
    const plat::TColor C2 = plat::ColorToRGB(Color2);
    const auto Mix = [Percent](int A, int B) {
        const auto Value = plat::Round((Percent * A + (100 - Percent) * B) / 100.0);
        // The min keeps each channel at 255 at most before it is packed back.
        return static_cast<int>(std::min<std::int64_t>(Value, 255));
    };
    return plat::RGB(Mix(plat::GetRValue(C1), plat::GetRValue(C2)), Mix(plat::GetGValue(C1), plat::GetGValue(C2)),
                     Mix(plat::GetBValue(C1), plat::GetBValue(C2)));
}

plat::TColor TCellLook::BlendSelectionColor(plat::TColor Color1, plat::TColor Color2, bool Mixer, int Percent)
{
    return Mixer ? BlendColor(Color1, Color2, Percent) : Color1;
}

// ---- The look of a cell -----------------------------------------------------------------------

void TCellLook::GetVisualProperties(TShownCol ACol, TShownRow ARow, TCellVisualProperties& Visual, plat::TFont& AFont,
                                    plat::TBrush& ABrush, bool WithSelection, bool Print, plat::TGridDrawState& AState)
{
    // The record and the owner's answers come from the real column, the selection from the shown
    // one.
    CellLook(FHost.ToReal(ACol), ACol, ARow, Visual, AFont, ABrush, WithSelection, Print, AState);
}

void TCellLook::GetVisualProperties(TRealCol ACol, TShownRow ARow, TCellVisualProperties& Visual, plat::TFont& AFont,
                                    plat::TBrush& ABrush, bool WithSelection, bool Print, plat::TGridDrawState& AState)
{
    CellLook(ACol, FHost.ToShown(ACol), ARow, Visual, AFont, ABrush, WithSelection, Print, AState);
}

bool TCellLook::IsFixed(TRealCol ACol, TShownCol AShownCol, TShownRow ARow)
{
    // A cell is fixed when the host says so, or when its shown place lies in the leading fixed
    // columns or rows.
    return FHost.IsFixedCell(ACol, ARow) || AShownCol.Index() < FHost.FixedCols() || ARow.Index() < FHost.FixedRows();
}

// The steps must run in this order, since each one may overwrite the brush, font, state or
// gradient set before it.
void TCellLook::CellLook(TRealCol ACol, TShownCol AShownCol, TShownRow ARow, TCellVisualProperties& Visual,
                         plat::TFont& AFont, plat::TBrush& ABrush, bool WithSelection, bool Print,
                         plat::TGridDrawState& AState)
{
    const TGridLookSettings& Look = FSettings.Look;
    const int FixedRows = FHost.FixedRows();
    // Normal depends on position only, so the right fixed columns and the footers are still Normal
    // here.
    const bool Normal = AShownCol.Index() >= FHost.FixedCols() && ARow.Index() >= FixedRows;
    // The print fonts are used only when printing without UseDisplayFont.
    const bool PrintFonts = Print && !FSettings.Print.GetUseDisplayFont();
    if (Normal)
        AFont.Assign(PrintFonts ? FSettings.Print.Font() : FHost.GridFont());
    else
        AFont.Assign(PrintFonts ? FSettings.Print.FixedFont() : Look.FixedFont());

    // The brush starts as clNone so that the later test can tell whether the record gave the cell
    // a colour.
    ABrush.SetColor(plat::clNone);
    Visual.ColorTo = plat::clNone;
    Visual.MirrorColor = plat::clNone;
    Visual.MirrorColorTo = plat::clNone;
    Visual.GradientDirection = GradientVertical;
    Visual.WordWrap = Look.GetWordWrap();

    bool OwnColor = false;
    if (const TCellProperties* Record = FHost.CellRecord(ACol, ARow)) {
        ABrush.SetColor(Record->GetBrushColor());
        const TCellType Kind = FHost.CellType(ACol, ARow);
        // A record colour counts as the cell's own only for plain, rotated and empty kinds. Only
        // then does it survive the fixed look below.
        OwnColor = Record->GetBrushColor() != plat::clNone && (Kind == ctNone || Kind == ctRotated || Kind == ctEmpty);
        ApplyRecordFont(*Record, AFont);
        Visual.WordWrap = Record->GetWordWrap();
        Visual.ColorTo = Record->GetBrushColorTo();
        Visual.GradientDirection = Record->GetGradientDirection();
    }
    // A selected cell always takes a vertical gradient, whatever its record asks for.
    if (AState.Contains(plat::gdSelected))
        Visual.GradientDirection = GradientVertical;

    // With no record colour a cell takes the grid colour; banded rows may replace it, and cells
    // outside the banded area take FixedColor.
    if (ABrush.GetColor() == plat::clNone) {
        ABrush.SetColor(FHost.GridColor());
        // The fixed right columns are the last real ones, the footers the last shown rows.
        const TRealCol FirstRightFixed(FHost.TotalColCount() - FHost.FixedRightCols());
        const TShownRow FirstFooter(FHost.RowCount() - FHost.FixedFooters());
        // Banding covers the normal cells before the right fixed columns and the footers.
        const bool Banded = Normal && ACol < FirstRightFixed && ARow < FirstFooter;
        const TBands& Bands = FSettings.Bands;
        // TotalLength of at least 1 keeps the modulo from dividing by zero.
        if (Banded && Bands.GetActive() && (!Print || Bands.GetPrint()) && Bands.GetTotalLength() >= 1) {
            // With 1 fixed row, TotalLength 3 and PrimaryLength 2, rows 1 and 2 are primary, row 3
            // is secondary and row 4 starts over.
            const bool Primary = (ARow.Index() - FixedRows) % Bands.GetTotalLength() < Bands.GetPrimaryLength();
            ABrush.SetColor(Primary ? Bands.GetPrimaryColor() : Bands.GetSecondaryColor());
        }
        if (!Banded)
            ABrush.SetColor(FHost.FixedColor());
    }

    const bool Fixed = IsFixed(ACol, AShownCol, ARow);
    // The fixed look overrides even a band colour, but it is never applied on paper or to a cell
    // with its own record colour.
    if (Fixed && !OwnColor && !Print) {
        ABrush.SetColor(FHost.FixedColor());
        AFont.Assign(Look.FixedFont());
        AState.Include(plat::gdFixed);
        // A look without a fixed gradient keeps the plain fixed colour.
        if (Look.GetLook() > glClassic && Look.GetZORGradientFrom() != plat::clNone) {
            ABrush.SetColor(Look.GetZORGradientFrom());
            Visual.ColorTo = Look.GetZORGradientTo();
            Visual.MirrorColor = Look.GetZORGradientMirrorFrom();
            Visual.MirrorColorTo = Look.GetZORGradientMirrorTo();
        }
    }

    // The owner's colour hooks see the brush, font and state after all the steps above and can
    // change any of them.
    if (Print)
        FHost.CellPrintColor(ACol, ARow, AFont, ABrush, AState);
    else
        FHost.QueryCellColor(ACol, ARow, AFont, ABrush, AState);

    // CellGradient fills the gradient fields in place, and the brush takes the colour it returns
    // only when the call answers true.
    plat::TColor Color = ABrush.GetColor();
    if (FHost.CellGradient(ACol, ARow, Color, Visual.ColorTo, Visual.MirrorColor, Visual.MirrorColorTo,
                           Visual.GradientDirection))
        ABrush.SetColor(Color);

    // Saved before any selection step, so that the current cell can get these colours back in
    // disjunct cell mode.
    const plat::TColor UnselectedBrush = ABrush.GetColor();
    const plat::TColor UnselectedFont = AFont.GetColor();
    const TMouseActions& Mouse = FSettings.MouseActions;
    const bool MouseDown = MouseButtonDown();
    const bool ShowSelection = Look.GetShowSelection();
    const plat::TColor SelectionColor = Look.GetSelectionColor();
    // Only normal, non-fixed cells on the screen with ShowSelection on can take a selection
    // colour.
    const bool Selectable = WithSelection && !Print && ShowSelection && Normal && !Fixed;

    if (Selectable && Mouse.GetDisjunctRowSelect()) {
        // Row picks are looked up by shown row.
        const bool RowSelected = FSettings.RowPicked(FHost, ARow);
        // A row that is not picked loses its selected state. So does the current row while the
        // button is down, where the grid's own selection shows instead. The one exception is an
        // unpicked row that the grid marks selected while the button is down.
        if (!RowSelected || (ARow == FHost.CurrentRow() && MouseDown)) {
            if (!(MouseDown && !RowSelected && AState.Contains(plat::gdSelected)))
                AState.Exclude(plat::gdSelected);
        } else {
            // A picked row's state becomes exactly gdSelected, so any other state flags are
            // dropped.
            AState = plat::TGridDrawState{plat::gdSelected};
            ApplySelection(Visual, AFont, ABrush, AState, SelectionColor);
        }
    }
    if (Selectable && Mouse.GetDisjunctColSelect()) {
        // Column picks are looked up by shown column and follow the same rules as the rows above.
        const bool ColSelected = FSettings.ColPicks.IsSelected(AShownCol);
        if ((ColSelected && !(AShownCol == FHost.CurrentCol() && MouseDown)) ||
            (!ColSelected && MouseDown && AState.Contains(plat::gdSelected)))
            ApplySelection(Visual, AFont, ABrush, AState, SelectionColor);
        else
            AState.Exclude(plat::gdSelected);
    }

    // The grid's range selection is consulted only outside disjunct cell mode.
    const bool InRange =
        !Mouse.GetDisjunctCellSelect() && FHost.Selection().Contains(AShownCol.Index(), ARow.Index());
    // The range colour applies in plain mode to cells in the range. It also applies to any cell
    // the grid already marks selected while the button is held.
    if ((Selectable && InRange && !Mouse.GetDisjunctRowSelect() && !Mouse.GetDisjunctColSelect()) ||
        (AState.Contains(plat::gdSelected) && MouseDown && ShowSelection)) {
        // A cell still in the grid colour takes the plain selection colour. A coloured cell,
        // banded or with a record colour, may be mixed with it when the mixer is on.
        const plat::TColor Brush = ABrush.GetColor() == FHost.GridColor()
                                       ? SelectionColor
                                       : BlendSelectionColor(SelectionColor, ABrush.GetColor(),
                                                             Look.GetSelectionColorMixer(),
                                                             Look.GetSelectionColorMixerFactor());
        ApplySelection(Visual, AFont, ABrush, AState, Brush);
    }

    // In disjunct cell mode picked cells show as selected. The current cell, when not picked, gets
    // back the colours saved before the selection steps.
    if (Mouse.GetDisjunctCellSelect() && ShowSelection) {
        if (FSettings.SelectedCells.Contains(AShownCol, ARow)) {
            ApplySelection(Visual, AFont, ABrush, AState, SelectionColor);
        } else if (AShownCol == FHost.CurrentCol() && ARow == FHost.CurrentRow()) {
            AState.Exclude(plat::gdSelected);
            ABrush.SetColor(UnselectedBrush);
            AFont.SetColor(UnselectedFont);
        }
    }

    if (Look.GetUseDisabledFont() && !FHost.IsEnabled())
        AFont.SetColor(Look.GetDisabledFontColor());

    // The owner has the last word on word wrap, and the alignment is worked out last of all.
    FHost.CellWordWrap(ACol, ARow, Visual.WordWrap);
    GetCellAlignment(ACol, ARow, Visual.HAlign, Visual.VAlign);
}

void TCellLook::ApplySelection(TCellVisualProperties& Visual, plat::TFont& AFont, plat::TBrush& ABrush,
                               plat::TGridDrawState& AState, plat::TColor Brush) const
{
    // The selection gradient replaces the cell's gradient, and the text colour changes only when
    // the look sets one.
    const TGridLookSettings& Look = FSettings.Look;
    AState.Include(plat::gdSelected);
    ABrush.SetColor(Brush);
    Visual.ColorTo = Look.GetSelectionColorTo();
    Visual.MirrorColor = Look.GetSelectionMirrorColor();
    Visual.MirrorColorTo = Look.GetSelectionMirrorColorTo();
    if (Look.GetSelectionTextColor() != plat::clNone)
        AFont.SetColor(Look.GetSelectionTextColor());
}

// Each later source overrides the earlier ones, and the owner's QueryCellAlignment comes last.
void TCellLook::GetCellAlignment(TRealCol ACol, TShownRow ARow, plat::TAlignment& HAlign, TVAlignment& VAlign)
{
    const TGridLookSettings& Look = FSettings.Look;
    HAlign = Look.GetDefaultAlignment();
    VAlign = Look.GetVAlignment();
    if (Look.GetAutoNumAlign()) {
        const std::string Text = FHost.CellText(ACol, ARow);
        // The display text is tested, trimmed, against the number classes, and a formula is never
        // auto-aligned.
        if (GetTextKind(Text, false) != tkFormula && IsNumberClass(ClassifyNumberText(TrimText(Text))))
            HAlign = plat::taRightJustify;
    }
    if (const TCellProperties* Record = FHost.CellRecord(ACol, ARow)) {
        // The formula test uses the raw text of the base cell the host names. A formula cell keeps
        // the default alignment instead of the record's.
        const TStoredCell Base = FHost.BaseCell(ACol, ARow);
        if (GetTextKind(FHost.RawText(Base.Col, Base.Row), false) != tkFormula) {
            HAlign = Record->GetAlignment();
            VAlign = Record->GetVAlignment();
        }
    }
    FHost.QueryCellAlignment(ACol, ARow, HAlign, VAlign);
}

void TCellLook::GetFontProperties(TShownCol ACol, TRealCol RCol, TShownRow ARow, plat::TBrush& ABrush,
                                  plat::TFont& AFont, plat::TGridDrawState AState)
{
    // There is no print font here: fixed cells get FixedFont, other cells the grid font.
    AFont.Assign(IsFixed(RCol, ACol, ARow) ? FSettings.Look.FixedFont() : FHost.GridFont());
    if (const TCellProperties* Record = FHost.CellRecord(RCol, ARow))
        ApplyRecordFont(*Record, AFont);
    FHost.QueryCellColor(RCol, ARow, AFont, ABrush, AState);
}

std::string TCellLook::GetFormattedCellText(TRealCol ACol, TShownRow ARow)
{
    std::string Text = FHost.CellText(ACol, ARow);
    // An empty cell or a lone "-" reads as 0 but shows no number.
    const std::string_view Trimmed = TrimText(Text);
    if (Trimmed.empty() || Trimmed == "-" || !IsNumberClass(ClassifyNumberText(Trimmed)))
        return Text;
    // The owner may refuse the format by returning false, by clearing IsFloat or by emptying the
    // format; each of these leaves the text as it is.
    bool IsFloat = true;
    std::string FloatFormat = FSettings.Look.GetFloatFormat();
    if (!FHost.FloatFormat(ACol, ARow, IsFloat, FloatFormat) || !IsFloat || FloatFormat.empty())
        return Text;
    try {
        // A format with a 'd' anywhere in it is taken as an integer format, so the text must parse
        // as an integer.
        if (FloatFormat.find('d') != std::string::npos) {
            int Value = 0;
            return TryCellTextToInt(Text, Value) ? plat::Format(FloatFormat, {Value}) : Text;
        }
        double Value = 0;
        return TryCellTextToFloat(Text, Value) ? plat::Format(FloatFormat, {Value}) : Text;
    } catch (const plat::Exception&) {
        return Text;
    }
}

TCellGraphicLayout TCellLook::GetCellGraphicLayout(TRealCol ACol, TShownRow ARow)
{
    TCellGraphicLayout Layout;
    const TCellGraphic* Object = FHost.CellGraphic(ACol, ARow);
    // With no object, only outline rows below the root level get room, and that room is for the
    // tree lines.
    if (!Object) {
        // The tree lines take the indent of a row inside the outline: its text in column 0
        // stands after them, as a node row's stands after its glyph.
        if (ACol == TRealCol(0) && ARow.Index() >= FHost.FixedRows() && FHost.HasNodes() &&
            FHost.CellNode().GetShowTree()) {
            // Level 0 rows have no tree lines and keep an empty layout.
            if (const int Level = FHost.NodeLevel(ARow); Level > 0) {
                Layout.HAlign = haBeforeText;
                Layout.WidthPx = NodeIndentWidth(FHost.CellNode(), Level);
                Layout.OutlineRoom = true;
            }
        }
        return Layout;
    }
    const TControlLook& ControlLook = FSettings.ControlLook;
    Layout.Object = Object;
    Layout.HAlign = Object->GetCellHAlign();
    Layout.VAlign = Object->GetCellVAlign();
    const auto SizeOf = [&Layout](const TCellReference& Reference) {
        if (const auto* Graphic = Reference.As<plat::TGraphic>()) {
            Layout.WidthPx = Graphic->GetWidth();
            Layout.HeightPx = Graphic->GetHeight();
        }
    };
    const auto Square = [&Layout](int SidePx) { Layout.WidthPx = Layout.HeightPx = SidePx; };
    const plat::TImageList* Images = nullptr;
    // The image list is fetched only for the kinds that draw from it.
    if (Object->GetCellType() == ctImageList || Object->GetCellType() == ctDataImage ||
        Object->GetCellType() == ctImages)
        Images = FHost.GridImages(ACol, ARow);
    switch (Object->GetCellType()) {
    case ctBitmap:
        SizeOf(Object->CellBitmap());
        break;
    case ctPicture:
    case ctFilePicture: {
        const plat::TSize Size = Object->GetPictureSize(FHost.RealColWidth(ACol), FHost.RowHeight(ARow));
        Layout.WidthPx = Size.cx;
        Layout.HeightPx = Size.cy;
        break;
    }
    case ctIcon:
        SizeOf(Object->CellIcon());
        break;
    case ctImageList:
    case ctDataImage:
        if (Images) {
            Layout.WidthPx = Images->GetWidth();
            Layout.HeightPx = Images->GetHeight();
        }
        // Of the two image kinds, only ctImageList leaves room for the text.
        Layout.TextDrawn = Object->GetCellType() == ctImageList;
        break;
    case ctImages:
        if (const auto* Indexes = Object->CellBitmap().As<TIntList>(); Images && Indexes) {
            const int Count = Indexes->Count();
            // CellBoolean lays the images out in a row: 3 indexes of 16x16 take 48x16, otherwise
            // 16x48.
            Layout.WidthPx = Object->GetCellBoolean() ? Count * Images->GetWidth() : Images->GetWidth();
            Layout.HeightPx = Object->GetCellBoolean() ? Images->GetHeight() : Count * Images->GetHeight();
        }
        break;
    case ctInterface:
        if (IGridCell* Cell = GridCellOf(*Object)) {
            Layout.WidthPx = Cell->GetWidth();
            Layout.HeightPx = Cell->GetHeight();
        }
        break;
    case ctCheckBox:
    case ctTriStateCheckBox:
        Square(ControlLook.GetCheckSize());
        break;
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox:
        Square(ControlLook.GetCheckSize());
        Layout.TextDrawn = false;
        break;
    case ctRotated:
    case ctRadio:
    case ctProgress:
    case ctRangeIndicator:
    case ctXPProgress:
        Layout.TextDrawn = false;
        break;
    case ctButton:
    case ctBitButton:
        // CellIndex packs the button's width in its low 16 bits and its height in the next 16.
        Layout.WidthPx = Object->GetCellIndex() & 0xFFFF;
        Layout.HeightPx = (Object->GetCellIndex() >> 16) & 0xFFFF;
        break;
    case ctProgressPie:
        Square(PieSidePx);
        break;
    case ctRadioButton:
        Square(ControlLook.GetRadioSize() + 4);
        break;
    case ctShape:
        // A row of 24 with a Y offset of 2 gives a 20-pixel square.
        Square(FHost.RowHeight(ARow) - 2 * FSettings.Look.GetXYOffset().Y);
        break;
    case ctNode:
        // The glyph stands after the row's indent.
        if (ACol == TRealCol(0)) {
            // The room is the node indent only in column 0; a node object in any other column
            // takes no room.
            Layout.WidthPx = NodeIndentWidth(FHost.CellNode(), FHost.NodeLevel(ARow));
            Layout.OutlineRoom = true;
        }
        break;
    case ctRating:
        Layout.WidthPx = RatingWidthPx(Object->GetCellAngle());
        Layout.HeightPx = StarSidePx;
        Layout.TextDrawn = false;
        break;
    default:
        break;
    }
    return Layout;
}

}  // namespace skelda::grid
