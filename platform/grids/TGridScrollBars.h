#pragma once

#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/FlatScrollBarLibrary.h"
#include "platform/grids/GridTypes.h"

#include <memory>

class QWidget;

namespace plat {

class TWinControl;

// The scroll bars of a control's window, as the platform gave every window: a horizontal bar
// along the bottom and a vertical one along the right edge of the client area (the control takes
// their room from its client area), and the square where both meet. Each bar keeps a window's
// scroll information (TGridScrollInfo). What the user does on a bar reaches the control as
// WM_HSCROLL or WM_VSCROLL with the request code (SB_LINEUP ...) in the low word of WParam and,
// for the thumb, its position in the high word; the control answers by setting the information.
//
// The state lives here and holds whether or not the control has a window; while it has one the
// bars are Qt widgets on it (Attach when the window is made, Detach before it goes).
//
// A bar may be forced to show although nothing needs scrolling, and disabled. The bars are also
// the window's flat scroll bars (FlatScrollBarLibrary.h): while flat they draw in the mode,
// background colour and thickness the flat properties set; the regular mode is the
// application's own look.
class TGridScrollBars final : private IFlatScrollBars {
public:
    explicit TGridScrollBars(TWinControl& AControl);
    ~TGridScrollBars();
    TGridScrollBars(const TGridScrollBars&) = delete;
    TGridScrollBars& operator=(const TGridScrollBars&) = delete;

    void Attach(QWidget* AWindow);
    void Detach();

    // ABar is SB_HORZ or SB_VERT.
    bool GetShown(int ABar) const;
    void SetShown(int ABar, bool AShown);
    const TGridScrollInfo& GetInfo(int ABar) const;
    void SetInfo(int ABar, const TGridScrollInfo& AInfo);

    // Shown whatever the control needs; a forced bar is kept shown by the control.
    bool GetForced(int ABar) const;
    void SetForced(int ABar, bool AForced);
    bool GetEnabled(int ABar) const;
    void SetEnabled(int ABar, bool AEnabled);

    // Height of the horizontal bar or width of the vertical one, from the system metrics.
    static int ThicknessPx(int ABar);
    // The thickness the bar takes now: the flat property while flat, else the system's.
    int BarThicknessPx(int ABar) const;
    // The flat state (FSB_... mode, background colour, clNone for the system's).
    bool GetFlat() const override { return FFlat; }
    int GetFlatMode(int ABar) const;
    TColor GetFlatColor(int ABar) const;
    // Moves the bar widgets to the edges of the control's client area.
    void Place();

private:
    class Widgets;

    void Changed(int ABar);
    void SetFlat(bool AFlat) override;
    void SetFlatInfo(int ABar, const SCROLLINFO& AInfo) override;
    void SetFlatProp(unsigned AIndex, std::intptr_t AValue) override;
    void ShowFlatBar(int ABar, bool AShow) override;
    void LookChanged();

    TWinControl& FControl;
    HWND FWindow;
    bool FShown[2] = {};
    bool FForced[2] = {};
    bool FEnabled[2] = {true, true};
    TGridScrollInfo FInfo[2];
    bool FFlat = false;
    int FFlatMode[2] = {FSB_REGULAR_MODE, FSB_REGULAR_MODE};
    TColor FFlatColor[2] = {clNone, clNone};
    // 0: the system's thickness.
    int FFlatThicknessPx[2] = {};
    std::unique_ptr<Widgets> FWidgets;
};

}  // namespace plat
