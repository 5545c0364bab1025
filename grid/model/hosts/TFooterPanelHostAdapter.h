/*
 * Declares the grid's adapter for the floating footer's panel host, built on the shared line
 * answers. It adds footer geometry, line settings, colours, painting, column text, hints and
 * clicks, all aimed at the grid's last row.
 */
#pragma once

// How the grid answers the floating footer's panel (TFooterPanelHost, grid/controls/).

#include "grid/controls/TFooterPanelHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

#include <string>

namespace skelda::grid {

class TFooterPanelHostAdapter final : public TFooterPanelHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    const TFloatingFooter& FloatingFooter() const override;
    int ColWidth(TShownCol ACol) const override;
    // 0 for a column that is not the top-left of its block, otherwise the number of shown columns
    // the block spans.
    int FooterCellSpan(TShownCol ACol) const override;
    TFooterLines FooterLines() const override;
    plat::TColor GridColor() const override;
    bool RightToLeft() const override;
    bool IsDesigning() const override;

    plat::TColor FooterCellColor(TShownCol ACol) override;
    bool FooterPaint(plat::TObject* Panel, TShownCol ACol, plat::TCanvas& Canvas,
                                   const plat::TRect& Rect) override;
    void DrawCellContent(plat::TCanvas& Canvas, TShownCol ACol, TShownRow ARow, const plat::TRect& Rect,
                         plat::TGridDrawState State) override;
    // Unlike the other members, it takes a real column, because it reads stored cell text.
    std::string ColumnText(TRealCol ACol, TShownRow ARow) override;
    void DrawHtml(plat::TCanvas& Canvas, const std::string& Text, const plat::TRect& Rect) override;

    void FooterHint(TShownCol ACol, std::string& Hint) override;
    void FooterClick(std::optional<TShownCol> ACol) override;
    void FooterWindowCreated() override;

private:
    // The footer row: the grid's last shown row.
    TShownRow FooterRow() const;
};

}  // namespace skelda::grid
