/*
 * Backs TFrameHost with a 3 by 3 TFakeGridLines that has one fixed column and one fixed row.
 * Columns and rows are ColWidthPx by RowHeightPx, laid out from the origin of a single bitmap that
 * serves as both client area and canvas. Tests set the public fields before exercising the frame
 * code, then read pixels through Pixel or inspect the recorded Invalidated, Checks, DateChanges,
 * Nudges and Repaints. Balloon and date events return false once GridFreed is set, which lets a
 * test stand for a handler that destroys the grid.
 */
#pragma once

// A grid without a window for the frame part: three equal columns and rows laid out from the
// client's top-left corner, one of each fixed and every line in view (the shared model of the
// lines), everything it paints going to one bitmap, and the events and calls it makes recorded.

#include "grid/model/frame/TFrameHost.h"
#include "grid/settings/TBackGround.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "tests/grid/support/FakeGridLines.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class TFakeFrameHost final : public TFrameHost, public TFakeGridLines {
public:
    // The bitmap is sized and cleared to white, so pixel reads start from a known colour.
    TFakeFrameHost(int AWidth, int AHeight) : TFakeGridLines(3, 3, 1, 1)
    {
        VisibleCols = 2;
        VisibleRows = 2;
        Bitmap.SetSize(AWidth, AHeight);
        Clear(plat::clWhite);
    }

    // Fills the whole bitmap with one colour, for instance to reset it between paints.
    void Clear(plat::TColor AColor)
    {
        Bitmap.Canvas().Brush().SetColor(AColor);
        Bitmap.Canvas().FillRect(plat::Rect(0, 0, Bitmap.GetWidth(), Bitmap.GetHeight()));
    }
    plat::TColor Pixel(int X, int Y) { return Bitmap.Canvas().GetPixels(X, Y); }

    int ControlWidth() const override { return Bitmap.GetWidth(); }
    int ControlHeight() const override { return Bitmap.GetHeight(); }
    plat::TRect ClientRect() const override { return plat::Rect(0, 0, Bitmap.GetWidth(), Bitmap.GetHeight()); }
    // clNone means no parent colour, and the call then returns false.
    bool ParentBrushColor(plat::TColor& AColor) const override
    {
        AColor = ParentColor;
        return ParentColor != plat::clNone;
    }
    TFrameBorderLook BorderLook() const override { return Border; }
    bool IsDesigning() const override { return Designing; }
    plat::TCanvas& GridCanvas() override { return Bitmap.Canvas(); }
    void InvalidateRect(const plat::TRect& R) override { Invalidated.push_back(R); }
    // Adds a fixed offset, so client (10, 20) maps to screen (1010, 520).
    plat::TPoint ClientToScreen(plat::TPoint P) const override { return {P.X + 1000, P.Y + 500}; }

    plat::TRect CellRect(TShownCol ACol, TShownRow ARow) const override
    {
        const int Col = ACol.Index();
        const int Row = ARow.Index();
        // With the defaults of 40 by 20, column 1 and row 2 give (40, 40, 80, 60).
        return plat::Rect(Col * ColWidthPx, Row * RowHeightPx, (Col + 1) * ColWidthPx, (Row + 1) * RowHeightPx);
    }
    int GridLineWidth() const override { return LineWidth; }
    plat::TColor GridLineColor() const override { return plat::clSilver; }
    plat::TColor GridColor() const override { return plat::clWindow; }
    plat::TGridOptions Options() const override { return GridOptions; }
    void SetOptions(plat::TGridOptions Value) override { GridOptions = Value; }
    bool Editing() const override { return false; }
    bool HasFocus() const override { return Focused; }
    bool DisjunctRowSelect() const override { return RowSelect; }
    bool RowSelectPersistent() const override { return false; }
    bool RowSelected(TShownRow ARow) const override { return SelectedRows.contains(ARow.Index()); }
    // Real rows never count as selected, and only shown rows in SelectedRows do.
    bool RowSelected(TRealRow) const override { return false; }
    bool DisjunctColSelect() const override { return false; }
    bool ColSelected(TShownCol) const override { return false; }
    std::string DisplayCellText(TShownCol, TShownRow) override { return Text; }
    bool EnableHTML() const override { return true; }
    std::optional<TShownCell> CellUnderMouse() const override
    {
        // A negative coordinate in MouseCell means the mouse is over no cell.
        if (MouseCell.X < 0 || MouseCell.Y < 0)
            return std::nullopt;
        return TShownCell{TShownCol(MouseCell.X), TShownRow(MouseCell.Y)};
    }

    TBackGround& BackGround() override { return Back; }
    plat::TPoint XYOffset() const override { return Offset; }
    bool SelectionRTFKeep() const override { return RTFKeep; }
    plat::TColor SelectionTextColor() const override { return SelectedTextColor; }
    int SearchFooterHeight() const override { return SearchFooterPx; }
    int FloatingFooterHeight() const override { return FooterHeightPx; }

    bool BalloonEnabled() const override { return Balloons; }
    plat::TColor BalloonTextColor() const override { return plat::clRed; }
    plat::TColor BalloonBackgroundColor() const override { return plat::clNone; }
    void CellBalloonData(TShownCol, TShownRow, TCellBalloon&) override {}
    void SetLastBalloonPos(std::optional<TShownCell> ACell) override
    {
        // Stores nullopt as (-1, -1), the same value the field starts with.
        LastBalloonPos = ACell ? plat::TPoint{ACell->Col.Index(), ACell->Row.Index()} : plat::TPoint{-1, -1};
    }
    plat::TPoint LastBalloonPos{-1, -1};
    // Runs OnBalloon if one is set. Returns false when GridFreed marks the grid as freed during
    // the handler.
    bool CellBalloonEvent(TShownCol ACol, TShownRow ARow, TCellBalloon& ABalloon) override
    {
        if (OnBalloon)
            OnBalloon(ACol.Index(), ARow.Index(), ABalloon);
        return !GridFreed;
    }
    bool DateTimeChangeEvent(TRealCol ACol, TShownRow ARow, plat::TDateTime Value) override
    {
        // The date change is recorded even when GridFreed makes the call return false.
        DateChanges.push_back({{ACol.Index(), ARow.Index()}, Value});
        return !GridFreed;
    }

    bool ShowDesignHelper() const override { return DesignHelper; }
    void SetShowDesignHelper(bool Value) override { DesignHelper = Value; }
    bool ShowColNrs() const override { return ColNrs; }
    void SetShowColNrs(bool Value) override { ColNrs = Value; }
    std::string VersionText() const override { return "6.0.4.4"; }
    // Look is kept inside Border, so SetLook also changes what BorderLook returns.
    TGridLook Look() const override { return Border.Look; }
    void SetLook(TGridLook Value) override { Border.Look = Value; }
    // Records the rectangle and state instead of painting, so nothing reaches the bitmap.
    void DrawCheck(const plat::TRect& R, bool Checked) override { Checks.push_back({R, Checked}); }
    // These count calls, so tests can check how often they happened.
    void NudgeParentForm() override { ++Nudges; }
    void Repaint() override { ++Repaints; }

    plat::TBitmap Bitmap;
    TFrameBorderLook Border;
    plat::TColor ParentColor = plat::clNone;
    bool Designing = false;
    int ColWidthPx = 40;
    int RowHeightPx = 20;
    int LineWidth = 1;
    plat::TGridOptions GridOptions;
    bool Focused = true;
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
