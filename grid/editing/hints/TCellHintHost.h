#pragma once

#include "grid/cells/TGridInteractionHost.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

#include <string>

namespace skelda::grid {

// What a cell's hint asks of its grid besides the shared queries: the hint settings, the cell's
// comment, text and room, the link under the cursor and the owner's hint events. Operations that
// fire an owner's event answer whether the grid is still alive afterwards.
class TCellHintHost : public virtual TGridInteractionHost {
public:
    // ---- Settings -------------------------------------------------------------------------------
    virtual bool EnableHTML() const = 0;
    virtual bool AnchorHint() const = 0;
    virtual bool HintShowCells() const = 0;
    virtual bool HintShowLargeText() const = 0;
    virtual bool HTMLHint() const = 0;
    virtual bool UseInternalHintClass() const = 0;
    virtual plat::TColor HintColor() const = 0;
    virtual bool FloatingFooterVisible() const = 0;
    // The grid font's name, which the hint window draws packed wide text in.
    virtual std::string GridFontName() const = 0;

    // ---- The cell -------------------------------------------------------------------------------
    virtual bool IsComment(TRealCol ACol, TShownRow ARow, std::string& Comment) const = 0;
    // The text without its mini-HTML tags.
    virtual std::string CellPlainText(TRealCol ACol, TShownRow ARow) = 0;
    // The room the cell's text needs as painted.
    virtual plat::TSize CellTextSize(TRealCol ACol, TShownRow ARow) = 0;
    // The link of a mini-HTML cell under a client point: its address and the hint its text
    // gives it; false when no link lies there.
    [[nodiscard]] virtual bool HintLinkAt(TShownCol ACol, TShownRow ARow, plat::TPoint P, std::string& Anchor,
                            std::string& Title) = 0;

    // ---- What the mouse's movement reads back ---------------------------------------------------
    // The cell of the last hint built, which the movement cancels the hint on leaving.
    virtual void SetLastHintPos(TShownCell ACell) = 0;
    virtual void SetLastAnchorHint(const std::string& Hint) = 0;

    // ---- Events ---------------------------------------------------------------------------------
    // OnAnchorHint, when assigned, may change the hint; the owner hears the cell's real column.
    [[nodiscard]] virtual bool AnchorHint(TShownRow ARow, TRealCol ACol, std::string& Hint) = 0;
    // The grid's hint query (OnGridHint, OnGridWideHint, OnOfficeHint) may change the hint.
    [[nodiscard]] virtual bool GridHint(TShownCol ACol, TShownRow ARow, std::string& Hint) = 0;

protected:
    ~TCellHintHost() = default;
};

}  // namespace skelda::grid
