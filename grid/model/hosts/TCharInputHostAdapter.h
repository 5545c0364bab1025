/*
 * Declares the adapter that answers typed-character input for the grid, on top of what
 * TGridInteractionAnswers already answers. Short answers are written inline: focus, the
 * incremental search text and tic count kept in FState, the decimal separator and the key state.
 * Calls that run grid code go through FireAlive and return its result. [[nodiscard]] makes callers
 * act on that result.
 */
#pragma once

// How the grid answers typed characters (TCharInputHost, grid/editing/keyboard/) beyond the
// questions every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/editing/keyboard/TCharInputHost.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "foundation/text/LocaleSettings.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <optional>
#include <string>

namespace skelda::grid {

using namespace foundation;

class TCharInputHostAdapter final : public TCharInputHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    bool GridFocused() const override { return FGrid.Focused(); }
    [[nodiscard]] bool FireKeyPress(char32_t& Key) override;
    [[nodiscard]] bool ScrollInView(TShownCol ACol, TShownRow ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.ScrollInView(ACol.Index(), ARow.Index()); });
    }
    [[nodiscard]] bool ShowEditorChar(char32_t Ch) override
    {
        return FGrid.FireAlive([&] { FGrid.ShowEditorChar(Ch); });
    }
    // The incremental search text is kept in FState, so it lasts from one key press to the next.
    std::string SearchText() const override { return FState.SearchInc; }
    void SetSearchText(const std::string& Value) override { FState.SearchInc = Value; }
    void ResetSearchTics() override { FState.SearchTics = 0; }
    std::optional<TShownRow> Search(const std::string& s) override;

    bool ExcelStyleDecimalSeparator() const override { return FGrid.GetExcelStyleDecimalSeparator(); }
    // The separator is cast to unsigned char first. A char above 127 then becomes a code point
    // from 128 to 255 rather than sign-extending into a huge char32_t.
    char32_t DecimalSeparator() const override { return static_cast<unsigned char>(UtilDecimalSeparator()); }
    // A negative key state, meaning its high bit is set, counts as held down.
    bool KeyDown(int VKey) const override { return plat::GetKeyState(static_cast<unsigned>(VKey)) < 0; }
    [[nodiscard]] bool IsControlCell(TShownCol ACol, TShownRow ARow) override
    {
        // Control cells are looked up by real column and shown row.
        return FGrid.IsControlCell(ToReal(ACol).Index(), ARow.Index());
    }
    [[nodiscard]] bool HasFormControls(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool CommitCellCache() override
    {
        return FGrid.FireAlive([&] { FGrid.CommitCellCache(); });
    }
    [[nodiscard]] bool AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again, bool Forward,
                                         bool AutoEdit,
                           bool Force) override;
};

}  // namespace skelda::grid
