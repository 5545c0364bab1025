#pragma once

// How the grid answers the keys (TKeyNavigationHost, grid/editing/keyboard/) beyond the answers
// several parts share (TGridAnswers.h, TInteractionAnswers.h).

#include "grid/cells/TBaseGrid.h"
#include "grid/editing/keyboard/TKeyNavigationHost.h"
#include "grid/model/hosts/TInteractionAnswers.h"
#include "grid/settings/TControlLook.h"
#include "platform/system/Clipboard.h"

#include <string>
#include <vector>

namespace skelda::grid {

class TKeyNavigationHostAdapter final : public TInteractionAnswers<TKeyNavigationHost> {
public:
    using TInteractionAnswers::TInteractionAnswers;

    bool UseEnabledRows() const override { return FGrid.GetUseEnabledRows(); }
    bool FormKeyPreview() const override;
    int SearchPanelHeightPx() const override;
    bool HasControlTag(int ACol, int ARow) override;
    bool MoveToBaseCell() override { return FGrid.FireAlive([&] { FGrid.MoveToBaseCell(); }); }
    void FocusSearchEdit() override;
    bool LibraryKeyDown(unsigned Key) override;
    bool BaseKeyDown(unsigned& Key, plat::TShiftState Shift) override
    {
        return FGrid.FireAlive([&] { FGrid.TBaseGrid::KeyDown(Key, Shift); });
    }
    bool BaseKeyUp(unsigned& Key, plat::TShiftState Shift) override
    {
        return FGrid.FireAlive([&] { FGrid.TBaseGrid::KeyUp(Key, Shift); });
    }
    bool FireKeyDown(unsigned Key, plat::TShiftState Shift) override;
    bool SelectionChangedNotify(const plat::TGridRect& Rect) override
    {
        return FGrid.FireAlive([&] { FGrid.SelectionChangedNotify(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom); });
    }
    void SetRowModified(int ARow) override { FGrid.SetRowModified(ARow, true); }
    bool NextRadio(int ACol, int ARow) override;
    void ContractNode(int ARealRow) override { FGrid.ContractNode(ARealRow); }
    bool FocusNextCellControl() override { return FGrid.FireAlive([&] { FGrid.FocusNextCellControl(); }); }
    bool F2KeyHook() override { return FGrid.FireAlive([&] { FGrid.F2KeyHook(); }); }
    bool Clipboard(TClipboardAction Action) override;
    void SelectionToRowSelect(bool All) override { FGrid.SelectionToRowSelect(All); }
    void SelectionToColSelect(bool All) override { FGrid.SelectionToColSelect(All); }
    void SetCellListed(int ACol, int ARow, bool Listed) override;
    void RepaintListedCells() override;
    void ClearListedCells() override { FGrid.ClearSelectedCells(); }
    bool CanInsertRow(int ARow, bool& CanInsert) override
    {
        return FGrid.FireAlive([&] { FGrid.CanInsertRow(ARow, CanInsert); });
    }
    bool CanDeleteRow(int ARealRow, bool& CanDelete) override;
    bool AutoInsertRow(int ARealRow) override;
    void IncRowCount() override { FGrid.IncRowCount(); }
    // The keys name rows by their real index, the grid opens and closes them at display rows:
    // with rows hidden above, the real index would name another row or none.
    void InsertRowAt(int ARealRow) override { FGrid.InsertRowAt(FGrid.DisplRowIndex(ARealRow)); }
    void RemoveRowAt(int ARealRow) override { FGrid.RemoveRowAt(FGrid.DisplRowIndex(ARealRow)); }
    std::vector<std::string> RowTexts(int ARow) override;
    void SetRowTexts(int ARow, const std::vector<std::string>& Texts) override;
    void ClearRow(int ARow) override;
    bool FilterActive() const override { return FGrid.GetFilterActive(); }
    void SetFilterActive(bool Value) override { FGrid.SetFilterActive(Value); }
    void SetGridModified() override { FGrid.SetModified(true); }
    void CalcFooters() override { FGrid.CalcFooter(-1); }
    void KeyDownHook(const plat::TGridRect& R) override { FGrid.KeyDownHook(R); }
};

}  // namespace skelda::grid
