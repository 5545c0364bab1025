#pragma once

// A grid without a window for the frame part: equal columns and rows laid out from the client's
// top-left corner, everything it paints going to one bitmap, and the events and calls it makes
// recorded.

#include "grid/model/frame/TFrameHost.h"
#include "grid/settings/TBackGround.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class TFakeFrameHost final : public TFrameHost {
public:
    TFakeFrameHost(int AWidth, int AHeight)
    {
        Bitmap.SetSize(AWidth, AHeight);
        Clear(plat::clWhite);
    }

    void Clear(plat::TColor AColor)
    {
        Bitmap.Canvas().Brush().SetColor(AColor);
        Bitmap.Canvas().FillRect(plat::Rect(0, 0, Bitmap.GetWidth(), Bitmap.GetHeight()));
    }
    plat::TColor Pixel(int X, int Y) { return Bitmap.Canvas().GetPixels(X, Y); }

    int ControlWidth() const override { return Bitmap.GetWidth(); }
    int ControlHeight() const override { return Bitmap.GetHeight(); }
    plat::TRect ClientRect() const override { return plat::Rect(0, 0, Bitmap.GetWidth(), Bitmap.GetHeight()); }
    bool ParentBrushColor(plat::TColor& AColor) const override
    {
        AColor = ParentColor;
        return ParentColor != plat::clNone;
    }
    TFrameBorderLook BorderLook() const override { return Border; }
    bool IsDesigning() const override { return Designing; }
    plat::TCanvas& GridCanvas() override { return Bitmap.Canvas(); }
    void InvalidateRect(const plat::TRect& R) override { Invalidated.push_back(R); }
    plat::TPoint ClientToScreen(plat::TPoint P) const override { return {P.X + 1000, P.Y + 500}; }

    int ColCount() const override { return Cols; }
    int RowCount() const override { return Rows; }
    int FixedCols() const override { return Fixed.X; }
    int FixedRows() const override { return Fixed.Y; }
    int LeftCol() const override { return Fixed.X; }
    int TopRow() const override { return Fixed.Y; }
    // Every line fits.
    int VisibleColCount() const override { return Cols - Fixed.X; }
    int VisibleRowCount() const override { return Rows - Fixed.Y; }
    plat::TRect CellRect(int ACol, int ARow) const override
    {
        return plat::Rect(ACol * ColWidthPx, ARow * RowHeightPx, (ACol + 1) * ColWidthPx, (ARow + 1) * RowHeightPx);
    }
    int GridLineWidth() const override { return LineWidth; }
    plat::TColor GridLineColor() const override { return plat::clSilver; }
    plat::TColor GridColor() const override { return plat::clWindow; }
    plat::TGridOptions Options() const override { return GridOptions; }
    void SetOptions(plat::TGridOptions Value) override { GridOptions = Value; }
    int CurrentCol() const override { return Current.X; }
    int CurrentRow() const override { return Current.Y; }
    bool Editing() const override { return false; }
    bool HasFocus() const override { return Focused; }
    plat::TGridRect Selection() const override { return Sel; }
    bool DisjunctRowSelect() const override { return RowSelect; }
    bool RowSelectPersistent() const override { return false; }
    bool RowSelected(int ARow) const override { return SelectedRows.contains(ARow); }
    int RealRowIndex(int ADisplRow) const override { return ADisplRow; }
    bool DisjunctColSelect() const override { return false; }
    bool ColSelected(int) const override { return false; }
    std::string DisplayCellText(int, int) override { return Text; }
    bool EnableHTML() const override { return true; }
    plat::TPoint CellUnderMouse() const override { return MouseCell; }

    TBackGround& BackGround() override { return Back; }
    plat::TPoint XYOffset() const override { return Offset; }
    bool SelectionRTFKeep() const override { return RTFKeep; }
    plat::TColor SelectionTextColor() const override { return SelectedTextColor; }
    int SearchFooterHeight() const override { return SearchFooterPx; }
    int FloatingFooterHeight() const override { return FooterHeightPx; }

    bool BalloonEnabled() const override { return Balloons; }
    plat::TColor BalloonTextColor() const override { return plat::clRed; }
    plat::TColor BalloonBackgroundColor() const override { return plat::clNone; }
    void CellBalloonData(int, int, TCellBalloon&) override {}
    void SetLastBalloonPos(plat::TPoint ACell) override { LastBalloonPos = ACell; }
    plat::TPoint LastBalloonPos{-1, -1};
    bool CellBalloonEvent(int ACol, int ARow, TCellBalloon& ABalloon) override
    {
        if (OnBalloon)
            OnBalloon(ACol, ARow, ABalloon);
        return !GridFreed;
    }
    bool DateTimeChangeEvent(int ACol, int ARow, plat::TDateTime Value) override
    {
        DateChanges.push_back({{ACol, ARow}, Value});
        return true;
    }

    bool ShowDesignHelper() const override { return DesignHelper; }
    void SetShowDesignHelper(bool Value) override { DesignHelper = Value; }
    bool ShowColNrs() const override { return ColNrs; }
    void SetShowColNrs(bool Value) override { ColNrs = Value; }
    std::string VersionText() const override { return "6.0.4.4"; }
    TGridLook Look() const override { return Border.Look; }
    void SetLook(TGridLook Value) override { Border.Look = Value; }
    void DrawCheck(const plat::TRect& R, bool Checked) override { Checks.push_back({R, Checked}); }
    void NudgeParentForm() override { ++Nudges; }
    void Repaint() override { ++Repaints; }

    plat::TBitmap Bitmap;
    TFrameBorderLook Border;
    plat::TColor ParentColor = plat::clNone;
    bool Designing = false;
    int Cols = 3;
    int Rows = 3;
    plat::TPoint Fixed{1, 1};
    int ColWidthPx = 40;
    int RowHeightPx = 20;
    int LineWidth = 1;
    plat::TGridOptions GridOptions;
    plat::TPoint Current{1, 1};
    bool Focused = true;
    plat::TGridRect Sel{1, 1, 1, 1};
    bool RowSelect = false;
    std::set<int> SelectedRows;
    std::string Text;
    plat::TPoint MouseCell{-1, -1};
    TBackGround Back;
    plat::TPoint Offset{0, 0};
    bool RTFKeep = false;
    plat::TColor SelectedTextColor = plat::clNone;
    int SearchFooterPx = 0;
    int FooterHeightPx = 0;
    bool Balloons = true;
    std::function<void(int, int, TCellBalloon&)> OnBalloon;
    // The owner freed the grid in OnCellBalloon.
    bool GridFreed = false;
    std::vector<std::pair<plat::TPoint, plat::TDateTime>> DateChanges;
    bool DesignHelper = true;
    bool ColNrs = false;
    std::vector<std::pair<plat::TRect, bool>> Checks;
    std::vector<plat::TRect> Invalidated;
    int Nudges = 0;
    int Repaints = 0;
};

}  // namespace skelda::grid::testing
