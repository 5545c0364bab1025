#pragma once

#include "platform/controls/forms/THintWindow.h"

#include <string>

namespace skelda::grid {

// The grid's hint window for cell, link and scroll hints: mini-HTML and packed wide texts. A
// packed wide text shows as one line in the grid font's face; any other text is mini-HTML. The
// window is as large as its text (plus a frame) and kept 2 pixels inside the monitor nearest
// its top-left corner.
class THTMLHintWindow : public plat::THintWindow {
public:
    // How wide a hint may run before its lines wrap.
    static constexpr int MaxTextWidthPx = 1008;
    // The monitor's edge the window keeps clear of.
    static constexpr int MonitorGapPx = 2;

    using plat::THintWindow::THintWindow;

    std::string ClassName() const override { return "THTMLHintWindow"; }

    // The size the hint text was last measured at.
    int GetTextWidth() const { return FTextWidth; }
    int GetTextHeight() const { return FTextHeight; }
    // The unpacked text of a packed wide hint.
    const std::string& GetWideCaption() const { return FWideCaption; }
    // The face packed wide hints are drawn in: the grid font's, empty for the window's own.
    const std::string& GetGridFontName() const { return FGridFontName; }
    void SetGridFontName(const std::string& Value) { FGridFontName = Value; }

    plat::TRect CalcHintRect(int MaxWidth, const std::string& AHint, void* AData) override;
    // Rect gives the top-left corner; the size is the text's. ActivateHint comes here too.
    void ActivateHintData(plat::TRect Rect, const std::string& AHint, void* AData) override;

protected:
    // Borderless: the hint draws its own frame, and the drop shadow stays.
    void CreateParams(plat::TCreateParams& Params) const override;
    void Dispatch(plat::TMessage& Message) override;
    void Paint() override;

private:
    // The text's size within MaxWidth: packed wide text as one line, the rest as mini-HTML.
    plat::TSize MeasureText(int MaxWidth, const std::string& AHint);
    void UseWideFont();

    int FTextHeight = 0;
    int FTextWidth = 0;
    std::string FWideCaption;
    std::string FGridFontName;
};

}  // namespace skelda::grid
