/*
 * Answers the wheel and panning host by reading settings from the shared grid state and by
 * forwarding to the grid, the platform screen and the application. Questions such as EnableWheel,
 * WheelScrollLines and PanAxes read FState directly. Calls that run grid code which may fire
 * events go through FGrid.FireAlive and return whether the grid survived. The pan timer, pan mark
 * and mouse capture calls expect to be paired, start with kill and draw with erase, by the caller.
 */
#pragma once

// How the grid answers the wheel and panning (TWheelHost, grid/editing/wheel/) beyond the questions
// every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/editing/wheel/TPanState.h"
#include "grid/editing/wheel/TWheelHost.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"
#include "platform/controls/forms/TScreen.h"

#include <cstdint>
#include <string>

namespace skelda::grid {

class TWheelHostAdapter final : public TWheelHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    // These settings are read as stored; nothing here clamps or checks WheelScrl.
    bool EnableWheel() const override { return FState.EnableWheel; }
    bool IntelliZoom() const override { return FState.IntelliZoom; }
    TPanAxes PanAxes() const override;
    int WheelScrollLines() const override { return FState.WheelScrl; }
    // Direct editing is switched in the mouse actions settings, not in the edit state.
    void SetDirectEdit(bool Value) override { FState.MouseActions->SetDirectEdit(Value); }
    void StartUpdate() override { FGrid.StartUpdate(); }
    void ResetUpdate() override { FGrid.ResetUpdate(); }
    // Reads the refusal counter that the validation host raises in CountRefusal.
    unsigned RefusedValues() const override { return FState.Edit.RefusedValues; }
    [[nodiscard]] bool TakeFocus() override
    {
        return FGrid.FireAlive([this] { FGrid.SetFocus(); });
    }
    [[nodiscard]] bool ParentTakesWheel(std::uintptr_t WParam, std::intptr_t LParam, bool& Taken) override;
    [[nodiscard]] bool ZoomBy(int AStep) override;
    [[nodiscard]] bool WndProcHook(int Moved, bool& Handled) override
    {
        return FGrid.FireAlive([&] { FGrid.WndProcHook(Moved, Handled); });
    }
    [[nodiscard]] bool MouseWheelEvent(bool TowardsUser, plat::TShiftState Shift, plat::TPoint MousePos,
                                       bool& Handled) override;
    [[nodiscard]] bool LibraryWheelStep(bool TowardsUser, plat::TShiftState Shift, plat::TPoint MousePos,
                                        bool& Result) override;
    plat::TShiftState KeyboardShiftState() const override;
    [[nodiscard]] bool NotifySelectionChanged(const plat::TGridRect& Cells) override;
    plat::TPoint PointerPos() const override;
    void HoldCapture(bool Value) override { FGrid.SetMouseCapture(Value); }
    void StartPanTimer() override;
    void KillPanTimer() override;
    bool HintsShown() const override;
    void ShowHints(bool Value) override;
    void DrawPanMark(TPanMark Mark, plat::TPoint Origin) override;
    void ErasePanMark(plat::TPoint Origin) override;

    // A wheel counts as present whenever a wheel message number has been stored, that is, whenever
    // it is not zero.
    bool HasWheel() const override { return FState.WheelMsg != 0; }
    bool FixedRowAlways() const override { return FState.FixedRowAlways; }
    // The short-circuit consults SearchFooter only when SearchPanel is set.
    bool SearchFooterVisible() const override { return FState.SearchPanel && FState.SearchFooter->GetVisible(); }
    void ClearRowSelect() override { FGrid.ClearRowSelect(); }
    [[nodiscard]] bool ScrollAboveSearchFooter() override
    {
        return FGrid.FireAlive([this] { FGrid.ScrollAboveSearchFooter(); });
    }
    // Reads and sets the cursor of the whole screen, not the grid's own cursor.
    plat::TCursor ScreenCursor() const override { return plat::TheScreen().GetCursor(); }
    void SetScreenCursor(plat::TCursor Value) override { plat::TheScreen().SetCursor(Value); }
};

}  // namespace skelda::grid
