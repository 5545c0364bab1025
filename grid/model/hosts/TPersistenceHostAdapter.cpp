// The grid's answers to the stored settings (TPersistenceHost) that take more than a line.

#include "grid/model/hosts/TPersistenceHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"

#include "grid/settings/TBackGround.h"
#include "grid/settings/TBalloonSettings.h"
#include "grid/settings/TBands.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TGrouping.h"
#include "grid/settings/TSearchFooter.h"
#include "grid/settings/TSortSettings.h"
#include "platform/graphics/TFont.h"

#include <cstdint>

namespace skelda::grid {

// Width accessors take shown columns, while `HideColumn` below takes a real column. Callers must
// convert between the two as needed.
int TPersistenceHostAdapter::ColWidthPx(TShownCol ACol) const { return FGrid.GetColWidths(ACol.Index()); }
void TPersistenceHostAdapter::SetColWidthPx(TShownCol ACol, int WidthPx) { FGrid.SetColWidths(ACol.Index(), WidthPx); }
int TPersistenceHostAdapter::DefaultColWidthPx() const { return FGrid.GetDefaultColWidth(); }
void TPersistenceHostAdapter::SetDefaultColWidthPx(int WidthPx) { FGrid.SetDefaultColWidth(WidthPx); }
void TPersistenceHostAdapter::HideColumn(TRealCol ACol) { FGrid.HideColumn(ACol.Index()); }
void TPersistenceHostAdapter::UnHideColumnsAll() { FGrid.UnHideColumnsAll(); }
// The column order lives in the shared state, not the grid. The returned reference is mutable, so
// edits apply in place, and the state's `ColumnOrder` pointer must be set.
TIntList& TPersistenceHostAdapter::ColumnOrder() { return *FState.ColumnOrder; }
void TPersistenceHostAdapter::ResetColumnOrder() { FGrid.ResetColumnOrder(); }
TColumnSize& TPersistenceHostAdapter::ColumnSize() { return FGrid.ColumnSize(); }
// True only while the grid's component state contains `csDesigning`.
bool TPersistenceHostAdapter::Designing() const { return FGrid.ComponentState().Contains(plat::csDesigning); }
const TPrintSettings& TPersistenceHostAdapter::PrintSettings() const { return FGrid.PrintSettings(); }
void TPersistenceHostAdapter::SetPrintSettings(const TPrintSettings& Value) { FGrid.SetPrintSettings(Value); }

// Each `TVisualColor` maps to one getter, either on the grid or on one of its setting objects
// (balloon, bands, sort, floating footer, control look, search footer, grouping, background). A
// caller can therefore read every color through this single method.
plat::TColor TPersistenceHostAdapter::VisualColor(TVisualColor Which) const
{
    // A local alias keeps each case short; it refers to the same grid, not a copy.
    TVezEzuzorEvad& G = FGrid;
    switch (Which) {
    case TVisualColor::Color: return G.GetColor();
    case TVisualColor::HintColor: return G.GetHintColor();
    case TVisualColor::SelectionColor: return G.GetSelectionColor();
    case TVisualColor::SelectionColorTo: return G.GetSelectionColorTo();
    case TVisualColor::SelectionMirrorColor: return G.GetSelectionMirrorColor();
    case TVisualColor::SelectionMirrorColorTo: return G.GetSelectionMirrorColorTo();
    case TVisualColor::SelectionTextColor: return G.GetSelectionTextColor();
    case TVisualColor::URLColor: return G.GetURLColor();
    case TVisualColor::ScrollColor: return G.GetScrollColor();
    case TVisualColor::ActiveRowColor: return G.GetActiveRowColor();
    case TVisualColor::ActiveCellColor: return G.GetActiveCellColor();
    case TVisualColor::ActiveCellColorTo: return G.GetActiveCellColorTo();
    // From here on, the color belongs to a sub-object that the grid returns, not to the grid
    // itself.
    case TVisualColor::BalloonBackgroundColor: return G.Balloon().GetBackgroundColor();
    case TVisualColor::BalloonTextColor: return G.Balloon().GetTextColor();
    case TVisualColor::BandsPrimaryColor: return G.Bands().GetPrimaryColor();
    case TVisualColor::BandsSecondaryColor: return G.Bands().GetSecondaryColor();
    case TVisualColor::SortIndexColor: return G.SortSettings().GetIndexColor();
    case TVisualColor::FloatingFooterColor: return G.FloatingFooter().GetColor();
    case TVisualColor::ControlLookColor: return G.ControlLook().GetColor();
    case TVisualColor::ControlLookCommentColor: return G.ControlLook().GetCommentColor();
    case TVisualColor::ControlLookFixedGradientFrom: return G.ControlLook().GetFixedGradientFrom();
    case TVisualColor::ControlLookFixedGradientTo: return G.ControlLook().GetFixedGradientTo();
    case TVisualColor::ControlLookProgressBorderColor: return G.ControlLook().GetProgressBorderColor();
    case TVisualColor::SearchFooterColor: return G.SearchFooter().GetColor();
    case TVisualColor::SearchFooterColorTo: return G.SearchFooter().GetColorTo();
    case TVisualColor::GroupingHeaderColor: return G.Grouping().GetHeaderColor();
    case TVisualColor::GroupingHeaderColorTo: return G.Grouping().GetHeaderColorTo();
    case TVisualColor::GroupingHeaderTextColor: return G.Grouping().GetHeaderTextColor();
    case TVisualColor::GroupingHeaderLineColor: return G.Grouping().GetHeaderLineColor();
    case TVisualColor::GroupingSummaryColor: return G.Grouping().GetSummaryColor();
    case TVisualColor::GroupingSummaryColorTo: return G.Grouping().GetSummaryColorTo();
    case TVisualColor::GroupingSummaryTextColor: return G.Grouping().GetSummaryTextColor();
    case TVisualColor::GroupingSummaryLineColor: return G.Grouping().GetSummaryLineColor();
    case TVisualColor::GridLineColor: return G.GetGridLineColor();
    case TVisualColor::GridFixedLineColor: return G.GetGridFixedLineColor();
    case TVisualColor::BackGroundColor: return G.BackGround().GetColor();
    case TVisualColor::BackGroundColorTo: return G.BackGround().GetColorTo();
    }
    // Reached only for a value that no case lists; such a value reads as `clNone`.
    return plat::clNone;
}

// Mirrors `VisualColor` case for case, so a color written here reads back through the same
// enumerator.
void TPersistenceHostAdapter::SetVisualColor(TVisualColor Which, plat::TColor Value)
{
    TVezEzuzorEvad& G = FGrid;
    // A value that no case lists changes nothing and raises nothing.
    switch (Which) {
    case TVisualColor::Color: G.SetColor(Value); break;
    case TVisualColor::HintColor: G.SetHintColor(Value); break;
    case TVisualColor::SelectionColor: G.SetSelectionColor(Value); break;
    case TVisualColor::SelectionColorTo: G.SetSelectionColorTo(Value); break;
    case TVisualColor::SelectionMirrorColor: G.SetSelectionMirrorColor(Value); break;
    case TVisualColor::SelectionMirrorColorTo: G.SetSelectionMirrorColorTo(Value); break;
    case TVisualColor::SelectionTextColor: G.SetSelectionTextColor(Value); break;
    case TVisualColor::URLColor: G.SetURLColor(Value); break;
    case TVisualColor::ScrollColor: G.SetScrollColor(Value); break;
    case TVisualColor::ActiveRowColor: G.SetActiveRowColor(Value); break;
    case TVisualColor::ActiveCellColor: G.SetActiveCellColor(Value); break;
    case TVisualColor::ActiveCellColorTo: G.SetActiveCellColorTo(Value); break;
    case TVisualColor::BalloonBackgroundColor: G.Balloon().SetBackgroundColor(Value); break;
    case TVisualColor::BalloonTextColor: G.Balloon().SetTextColor(Value); break;
    case TVisualColor::BandsPrimaryColor: G.Bands().SetPrimaryColor(Value); break;
    case TVisualColor::BandsSecondaryColor: G.Bands().SetSecondaryColor(Value); break;
    case TVisualColor::SortIndexColor: G.SortSettings().SetIndexColor(Value); break;
    case TVisualColor::FloatingFooterColor: G.FloatingFooter().SetColor(Value); break;
    case TVisualColor::ControlLookColor: G.ControlLook().SetColor(Value); break;
    case TVisualColor::ControlLookCommentColor: G.ControlLook().SetCommentColor(Value); break;
    case TVisualColor::ControlLookFixedGradientFrom: G.ControlLook().SetFixedGradientFrom(Value); break;
    case TVisualColor::ControlLookFixedGradientTo: G.ControlLook().SetFixedGradientTo(Value); break;
    case TVisualColor::ControlLookProgressBorderColor: G.ControlLook().SetProgressBorderColor(Value); break;
    case TVisualColor::SearchFooterColor: G.SearchFooter().SetColor(Value); break;
    case TVisualColor::SearchFooterColorTo: G.SearchFooter().SetColorTo(Value); break;
    case TVisualColor::GroupingHeaderColor: G.Grouping().SetHeaderColor(Value); break;
    case TVisualColor::GroupingHeaderColorTo: G.Grouping().SetHeaderColorTo(Value); break;
    case TVisualColor::GroupingHeaderTextColor: G.Grouping().SetHeaderTextColor(Value); break;
    case TVisualColor::GroupingHeaderLineColor: G.Grouping().SetHeaderLineColor(Value); break;
    case TVisualColor::GroupingSummaryColor: G.Grouping().SetSummaryColor(Value); break;
    case TVisualColor::GroupingSummaryColorTo: G.Grouping().SetSummaryColorTo(Value); break;
    case TVisualColor::GroupingSummaryTextColor: G.Grouping().SetSummaryTextColor(Value); break;
    case TVisualColor::GroupingSummaryLineColor: G.Grouping().SetSummaryLineColor(Value); break;
    case TVisualColor::GridLineColor: G.SetGridLineColor(Value); break;
    case TVisualColor::GridFixedLineColor: G.SetGridFixedLineColor(Value); break;
    case TVisualColor::BackGroundColor: G.BackGround().SetColor(Value); break;
    case TVisualColor::BackGroundColorTo: G.BackGround().SetColorTo(Value); break;
    }
}

// Same pattern for boolean settings. A value that no case lists reads as `false`.
bool TPersistenceHostAdapter::VisualFlag(TVisualFlag Which) const
{
    TVezEzuzorEvad& G = FGrid;
    switch (Which) {
    case TVisualFlag::URLShow: return G.GetURLShow();
    case TVisualFlag::URLShowInText: return G.GetURLShowInText();
    case TVisualFlag::ActiveRowShow: return G.GetActiveRowShow();
    case TVisualFlag::ActiveCellShow: return G.GetActiveCellShow();
    case TVisualFlag::BandsActive: return G.Bands().GetActive();
    case TVisualFlag::ControlLookFlatButton: return G.ControlLook().GetFlatButton();
    case TVisualFlag::ControlLookProgressXP: return G.ControlLook().GetProgressXP();
    case TVisualFlag::GroupingHeaderUnderline: return G.Grouping().GetHeaderUnderline();
    case TVisualFlag::GroupingSummaryLine: return G.Grouping().GetSummaryLine();
    }
    return false;
}

// Each case matches one in `VisualFlag`. A value that no case lists changes nothing.
void TPersistenceHostAdapter::SetVisualFlag(TVisualFlag Which, bool Value)
{
    TVezEzuzorEvad& G = FGrid;
    switch (Which) {
    case TVisualFlag::URLShow: G.SetURLShow(Value); break;
    case TVisualFlag::URLShowInText: G.SetURLShowInText(Value); break;
    case TVisualFlag::ActiveRowShow: G.SetActiveRowShow(Value); break;
    case TVisualFlag::ActiveCellShow: G.SetActiveCellShow(Value); break;
    case TVisualFlag::BandsActive: G.Bands().SetActive(Value); break;
    case TVisualFlag::ControlLookFlatButton: G.ControlLook().SetFlatButton(Value); break;
    case TVisualFlag::ControlLookProgressXP: G.ControlLook().SetProgressXP(Value); break;
    case TVisualFlag::GroupingHeaderUnderline: G.Grouping().SetHeaderUnderline(Value); break;
    case TVisualFlag::GroupingSummaryLine: G.Grouping().SetSummaryLine(Value); break;
    }
}

// Integer settings. A value that no case lists reads as 0.
int TPersistenceHostAdapter::VisualNumber(TVisualNumber Which) const
{
    TVezEzuzorEvad& G = FGrid;
    switch (Which) {
    case TVisualNumber::BalloonTransparency: return G.Balloon().GetTransparency();
    case TVisualNumber::ControlLookCheckSize: return G.ControlLook().GetCheckSize();
    case TVisualNumber::ControlLookRadioSize: return G.ControlLook().GetRadioSize();
    case TVisualNumber::GroupingHeaderLineWidth: return G.Grouping().GetHeaderLineWidth();
    case TVisualNumber::GroupingSummaryLineWidth: return G.Grouping().GetSummaryLineWidth();
    case TVisualNumber::BackGroundTop: return G.BackGround().GetTop();
    case TVisualNumber::BackGroundLeft: return G.BackGround().GetLeft();
    }
    return 0;
}

void TPersistenceHostAdapter::SetVisualNumber(TVisualNumber Which, int Value)
{
    TVezEzuzorEvad& G = FGrid;
    switch (Which) {
    // Balloon transparency is stored as an 8-bit value, so the int is cast to `uint8_t` and wraps
    // modulo 256. For example, 300 becomes 44 and −1 becomes 255; only 0..255 pass through
    // unchanged.
    case TVisualNumber::BalloonTransparency: G.Balloon().SetTransparency(static_cast<std::uint8_t>(Value)); break;
    case TVisualNumber::ControlLookCheckSize: G.ControlLook().SetCheckSize(Value); break;
    case TVisualNumber::ControlLookRadioSize: G.ControlLook().SetRadioSize(Value); break;
    case TVisualNumber::GroupingHeaderLineWidth: G.Grouping().SetHeaderLineWidth(Value); break;
    case TVisualNumber::GroupingSummaryLineWidth: G.Grouping().SetSummaryLineWidth(Value); break;
    case TVisualNumber::BackGroundTop: G.BackGround().SetTop(Value); break;
    case TVisualNumber::BackGroundLeft: G.BackGround().SetLeft(Value); break;
    }
}

// Returns a reference to the grid's own font object, not a copy.
const plat::TFont& TPersistenceHostAdapter::VisualFont(TVisualFont Which) const
{
    switch (Which) {
    case TVisualFont::ActiveCellFont: return FGrid.ActiveCellFont();
    case TVisualFont::FixedFont: return FGrid.FixedFont();
    // The `Font` case falls through to the shared return below, which also serves any value that
    // no case lists.
    case TVisualFont::Font: break;
    }
    return FGrid.Font();
}

void TPersistenceHostAdapter::SetVisualFont(TVisualFont Which, const plat::TFont& Value)
{
    switch (Which) {
    // The main font is changed in place through `Assign`, while the active-cell and fixed fonts go
    // through grid setters.
    case TVisualFont::Font: FGrid.Font().Assign(Value); break;
    case TVisualFont::ActiveCellFont: FGrid.SetActiveCellFont(Value); break;
    case TVisualFont::FixedFont: FGrid.SetFixedFont(Value); break;
    }
}

// Choices travel as enum ordinals in an int. `SetVisualChoice` casts them back to the matching
// enum type.
int TPersistenceHostAdapter::VisualChoice(TVisualChoice Which) const
{
    TVezEzuzorEvad& G = FGrid;
    switch (Which) {
    case TVisualChoice::Look: return G.GetLook();
    case TVisualChoice::ControlStyle: return G.ControlLook().GetControlStyle();
    case TVisualChoice::BackGroundDisplay: return G.BackGround().GetDisplay();
    case TVisualChoice::BackGroundCells: return G.BackGround().GetCells();
    }
    // A value that no case lists reads as 0.
    return 0;
}

void TPersistenceHostAdapter::SetVisualChoice(TVisualChoice Which, int Ordinal)
{
    TVezEzuzorEvad& G = FGrid;
    switch (Which) {
    // `Ordinal` must be a valid value of the target enum, because the `static_cast` does not check
    // it.
    case TVisualChoice::Look: G.SetLook(static_cast<TGridLook>(Ordinal)); break;
    case TVisualChoice::ControlStyle: G.ControlLook().SetControlStyle(static_cast<TControlStyle>(Ordinal)); break;
    case TVisualChoice::BackGroundDisplay: G.BackGround().SetDisplay(static_cast<TBackGroundDisplay>(Ordinal)); break;
    case TVisualChoice::BackGroundCells: G.BackGround().SetCells(static_cast<TBackGroundCells>(Ordinal)); break;
    }
}

}  // namespace skelda::grid
