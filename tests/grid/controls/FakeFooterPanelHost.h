#pragma once

// A grid for the footer panel: four columns (one fixed) and ten rows, the left column and the
// current row set by the test (the shared model of the lines), the footer row's spans and colours
// by shown column, and a record of what the panel asked it to draw and fire.

#include "grid/controls/TFooterPanelHost.h"
#include "grid/settings/TFloatingFooter.h"
#include "platform/graphics/TCanvas.h"
#include "tests/grid/support/FakeGridLines.h"

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace skelda::grid::testing {

class FakeFooterPanelHost : public TFooterPanelHost, public TFakeGridLines {
public:
    FakeFooterPanelHost() : TFakeGridLines(4, 10, 1, 0)
    {
        TopLeft = {1, 0};
        Current = {1, 3};
    }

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
    int ColWidth(TShownCol ACol) const override { return Widths.at(ACol.Index()); }
    int FooterCellSpan(TShownCol ACol) const override
    {
        const auto Found = Spans.find(ACol.Index());
        return Found == Spans.end() ? 1 : Found->second;
    }
    TFooterLines FooterLines() const override { return Lines; }
    plat::TColor GridColor() const override { return Grid; }
    bool RightToLeft() const override { return Rtl; }
    bool IsDesigning() const override { return false; }
    plat::TColor FooterCellColor(TShownCol ACol) override
    {
        const auto Found = CellColors.find(ACol.Index());
        return Found == CellColors.end() ? plat::clNone : Found->second;
    }
    bool FooterPaint(plat::TObject* Panel, TShownCol ACol, plat::TCanvas& Canvas, const plat::TRect& Rect) override
    {
        if (!OnFooterPaint)
            return false;
        OnFooterPaint(Panel, ACol.Index(), Canvas, Rect);
        return true;
    }
    void DrawCellContent(plat::TCanvas& Canvas, TShownCol ACol, TShownRow ARow, const plat::TRect& Rect,
                         plat::TGridDrawState State) override
    {
        Drawn.push_back({ACol.Index(), ARow.Index(), Rect, State.Contains(plat::gdFixed)});
        if (ContentColor != plat::clNone) {
            Canvas.Brush().SetColor(ContentColor);
            Canvas.FillRect(plat::Rect(Rect.Left + 2, Rect.Top + 2, Rect.Right - 2, Rect.Bottom - 2));
        }
    }
    std::string ColumnText(TRealCol ACol, TShownRow ARow) override
    {
        return "r" + std::to_string(ARow.Index()) + "c" + std::to_string(ACol.Index());
    }
    void DrawHtml(plat::TCanvas&, const std::string& Text, const plat::TRect& Rect) override
    {
        Html.push_back(Text);
        HtmlRect = Rect;
    }
    void FooterHint(TShownCol ACol, std::string& Hint) override { Hint = "hint " + std::to_string(ACol.Index()); }
    // -1 for a click beside the columns.
    void FooterClick(std::optional<TShownCol> ACol) override { Clicks.push_back(ACol ? ACol->Index() : -1); }
    void FooterWindowCreated() override { ++WindowsCreated; }

    TFloatingFooter Footer;
    // By shown column.
    std::vector<int> Widths{40, 50, 60, 70};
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
