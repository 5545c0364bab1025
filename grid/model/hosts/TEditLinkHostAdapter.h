#pragma once

// How the grid answers the editor link (TEditLinkHost, grid/editing/link/) beyond the answers
// several parts share (TGridAnswers.h, TInteractionAnswers.h).

#include "grid/editing/link/TEditLink.h"
#include "grid/editing/link/TEditLinkHost.h"
#include "grid/model/hosts/TInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TEditLinkHostAdapter final : public TInteractionAnswers<TEditLinkHost> {
public:
    using TInteractionAnswers::TInteractionAnswers;

    bool GetEditorProp(int ARealCol, int ARow, TEditLink* Link) override;
    void SetStartEditChar(char32_t Value) override;
    void RouteEditControl(plat::TWinControl& Control) override;
    void RestoreEditControl() override;
    bool CommitSpecialEditor(int ACol, int ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.HideSpecialEditor(ACol, ARow); });
    }
    bool ReopenSpecialEditor(int ACol, int ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.ShowSpecialEditor(ACol, ARow); });
    }
    bool LastValidation() const override { return FState.Edit.LastValidation; }
    void PostGridKey(unsigned Key) override;
    void SetEditorText(const std::string& Value) override;
    void IgnoreNextFocusArrival() override;
};

}  // namespace skelda::grid
