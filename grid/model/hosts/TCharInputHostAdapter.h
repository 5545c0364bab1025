#pragma once

// How the grid answers typed characters (TCharInputHost, grid/editing/keyboard/) beyond the answers
// several parts share (TGridAnswers.h, TInteractionAnswers.h).

#include "grid/editing/keyboard/TCharInputHost.h"
#include "grid/model/hosts/TInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TCharInputHostAdapter final : public TInteractionAnswers<TCharInputHost> {
public:
    using TInteractionAnswers::TInteractionAnswers;

    bool GridFocused() const override { return FGrid.Focused(); }
    bool FireKeyPress(char32_t& Key) override;
    bool ScrollInView(int ACol, int ARow) override { return FGrid.FireAlive([&] { FGrid.ScrollInView(ACol, ARow); }); }
    bool ShowEditorChar(char32_t Ch) override { return FGrid.FireAlive([&] { FGrid.ShowEditorChar(Ch); }); }
    std::string SearchText() const override { return FState.SearchInc; }
    void SetSearchText(const std::string& Value) override { FState.SearchInc = Value; }
    void ResetSearchTics() override { FState.SearchTics = 0; }
    int Search(const std::string& s) override { return FGrid.Search(s); }
};

}  // namespace skelda::grid
