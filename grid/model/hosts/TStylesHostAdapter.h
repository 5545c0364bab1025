/*
 * Declares the adapter through which the styles reach the grid. Unlike the other host adapters, it
 * does not use TGridLinesAnswers and holds its own grid and state references.
 */
#pragma once

// How the grid answers the styles (TStylesHost, grid/model/styles/). The styles ask nothing about
// lines.

#include "grid/model/styles/TStylesHost.h"

namespace skelda::grid {

// Forward declarations are enough here, because the header only stores references.
class TVezEzuzorEvad;
struct TVezEzuzorEvadState;

class TStylesHostAdapter final : public TStylesHost {
public:
    // Both references are kept, not copied, so the grid and its state must outlive the adapter.
    TStylesHostAdapter(TVezEzuzorEvad& AGrid, TVezEzuzorEvadState& AState) : FGrid(AGrid), FState(AState) {}

    TGridLookSettings& LookSettings() override;
    TControlLook& ControlLook() override;
    TSortSettings& SortSettings() override;
    TSearchFooter& SearchFooter() override;
    TFloatingFooter& FloatingFooter() override;
    TCellNode& NodeSettings() override;
    TFixedCellGradient& ZORGradientHover() override;

    plat::TColor GridColor() const override;
    void SetGridColor(plat::TColor Value) override;
    void SetFixedColor(plat::TColor Value) override;
    plat::TFont& CellsFont() override;
    void SetGridLineColor(plat::TColor Value) override;
    void SetGridFixedLineColor(plat::TColor Value) override;
    void SetSelectionStyle(TGridSelectionStyle Value) override;
    void SetSingleBorder(bool Value) override;
    bool MetroScrolling() const override;
    void SetMetroScrolling(bool Value) override;

    void SetStyle(foundation::TZORStyle AStyle) override;
    void RepaintGrid() override;
    void UpdateFooter() override;
    bool IsDesigning() const override;
    bool IsLoading() const override;

    void StyleDropDown(TDropDownKind AKind, foundation::TZORStyle AStyle) override;
    void ToneDropDown(TDropDownKind AKind, const foundation::TColorTones& ATones) override;
    void ToneInplaceEditors(const TEditorTones& ATones) override;

    foundation::TOfficeTheme DetectOfficeTheme() override;

private:
    // FGrid answers the colour, font and repaint calls; FState holds the settings objects the
    // styles edit.
    TVezEzuzorEvad& FGrid;
    TVezEzuzorEvadState& FState;
};

}  // namespace skelda::grid
