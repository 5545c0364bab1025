#pragma once

#include "grid/cells/TGridInteractionHost.h"

#include <optional>
#include <string>

namespace skelda::grid {

// What typed characters ask of their grid beyond the queries the keyboard and mouse share: the
// cells that hold controls, the owner's key-press event, the library's editor, the Enter advance
// and the type-ahead search.
//
// Every operation answering bool that fires an event (or runs code that may fire one) answers
// whether the grid is still alive afterwards; the handler returns at once on false.
class TCharInputHost : public virtual TGridInteractionHost {
public:
    // ---- Settings ------------------------------------------------------------------------------
    virtual bool ExcelStyleDecimalSeparator() const = 0;
    // The decimal separator of the run-time number settings.
    virtual char32_t DecimalSeparator() const = 0;
    // Whether the key is held now.
    virtual bool KeyDown(int VKey) const = 0;
    // Whether the grid's own window has the focus (not an editor of it).
    virtual bool GridFocused() const = 0;

    // ---- Cells ---------------------------------------------------------------------------------
    // Check boxes, radio buttons, buttons and the other cell objects that take clicks.
    [[nodiscard]] virtual bool IsControlCell(TShownCol ACol, TShownRow ARow) = 0;
    // The cell's text is mini-HTML holding a form control; such cells take keys in their controls.
    [[nodiscard]] virtual bool HasFormControls(TShownCol ACol, TShownRow ARow) = 0;

    // ---- What a character does -----------------------------------------------------------------
    [[nodiscard]] virtual bool FireKeyPress(char32_t& Key) = 0;
    [[nodiscard]] virtual bool ScrollInView(TShownCol ACol, TShownRow ARow) = 0;
    // Opens the library's in-place editor and types Ch into it.
    [[nodiscard]] virtual bool ShowEditorChar(char32_t Ch) = 0;
    // Writes the text cached when editing began back into the cell.
    [[nodiscard]] virtual bool CommitCellCache() = 0;
    [[nodiscard]] virtual bool AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again, bool Forward,
                                   bool AutoEdit, bool Force) = 0;

    // ---- Type-ahead search ---------------------------------------------------------------------
    // The text typed so far (UTF-8) and the grid-timer ticks since the last key.
    virtual std::string SearchText() const = 0;
    virtual void SetSearchText(const std::string& Value) = 0;
    virtual void ResetSearchTics() = 0;
    // The first normal row whose sort-column text starts with s (upper case).
    virtual std::optional<TShownRow> Search(const std::string& s) = 0;

protected:
    ~TCharInputHost() = default;
};

}  // namespace skelda::grid
