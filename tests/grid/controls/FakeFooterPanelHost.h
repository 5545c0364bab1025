#pragma once

// A grid for the footer panel: columns, the footer row's spans and colours, and a record of what
// the panel asked it to draw and fire.

#include "grid/controls/TFooterPanelHost.h"
#include "grid/settings/TFloatingFooter.h"
#include "platform/graphics/TCanvas.h"

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace skelda::grid::testing {

class FakeFooterPanelHost : public TFooterPanelHost {
public:
    struct TDrawn {
        int Col;
        int Row;
        plat::TRect Rect;
        bool Fixed;
        friend bool operator==(const TDrawn&, const TDrawn&) = default;
        friend void PrintTo(const TDrawn& D, std::ostream* Out)
        {
            *Out << "{col " << D.Col << ", row " << D.Row << ", (" << D.Rect.Left << "," << D.Rect.Top << ","
                 << D.Rect.Right << "," << D.Rect.Bottom << ")" << (D.Fixed ? ", fixed}" : "}");
        }
    };

    const TFloatingFooter& FloatingFooter() const override { return Footer; }
    int FixedCols() const override { return Fixed; }
    int ColCount() const override { return static_cast<int>(Widths.size()); }
    int LeftCol() const override { return Left; }
    int ColWidth(int ACol) const override { return Widths.at(ACol); }
    int RowCount() const override { return Rows; }
    int CurrentRow() const override { return Current; }
    int FooterCellSpan(int ACol) const override
    {
        const auto Found = Spans.find(ACol);
        return Found == Spans.end() ? 1 : Found->second;
    }
    TFooterLines FooterLines() const override { return Lines; }
    plat::TColor GridColor() const override { return Grid; }
    bool RightToLeft() const override { return Rtl; }
    bool IsDesigning() const override { return false; }
    plat::TColor FooterCellColor(int ACol) override
    {
        const auto Found = CellColors.find(ACol);
        return Found == CellColors.end() ? plat::clNone : Found->second;
    }
    bool FooterPaint(plat::TObject* Panel, int ACol, plat::TCanvas& Canvas, const plat::TRect& Rect) override
    {
        if (!OnFooterPaint)
            return false;
        OnFooterPaint(Panel, ACol, Canvas, Rect);
        return true;
    }
    void DrawCellContent(plat::TCanvas& Canvas, int ACol, int ARow, const plat::TRect& Rect,
                         plat::TGridDrawState State) override
    {
        Drawn.push_back({ACol, ARow, Rect, State.Contains(plat::gdFixed)});
        if (ContentColor != plat::clNone) {
            Canvas.Brush().SetColor(ContentColor);
            Canvas.FillRect(plat::Rect(Rect.Left + 2, Rect.Top + 2, Rect.Right - 2, Rect.Bottom - 2));
        }
    }
    std::string ColumnText(int ARealCol, int ARow) override
    {
        return "r" + std::to_string(ARow) + "c" + std::to_string(ARealCol);
    }
    void DrawHtml(plat::TCanvas&, const std::string& Text, const plat::TRect& Rect) override
    {
        Html.push_back(Text);
        HtmlRect = Rect;
    }
    void FooterHint(int ACol, std::string& Hint) override { Hint = "hint " + std::to_string(ACol); }
    void FooterClick(int ACol) override { Clicks.push_back(ACol); }
    void FooterWindowCreated() override { ++WindowsCreated; }

    TFloatingFooter Footer;
    std::vector<int> Widths{40, 50, 60, 70};
    int Fixed = 1;
    int Left = 1;
    int Rows = 10;
    int Current = 3;
    std::map<int, int> Spans;
    std::map<int, plat::TColor> CellColors;
    TFooterLines Lines;
    plat::TColor Grid = plat::clWhite;
    // Marks each drawn cell inside, so that pictures show where the content went.
    plat::TColor ContentColor = plat::clNone;
    bool Rtl = false;
    std::function<void(plat::TObject*, int, plat::TCanvas&, const plat::TRect&)> OnFooterPaint;

    std::vector<TDrawn> Drawn;
    std::vector<std::string> Html;
    plat::TRect HtmlRect;
    std::vector<int> Clicks;
    int WindowsCreated = 0;
};

}  // namespace skelda::grid::testing
