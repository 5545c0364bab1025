#pragma once

#include "grid/data/persistence/VisualPropIds.h"
#include "grid/support/GridLines.h"
#include "grid/support/TGridLines.h"
#include "platform/graphics/Colors.h"

namespace plat {
class TFont;
}  // namespace plat

namespace skelda::grid {

class TColumnSize;
class TIntList;
class TPrintSettings;

// What storing and restoring the grid's column states, column sizes and positions, visual
// properties and print settings asks of its grid besides its lines. Widths are the shown
// columns'; the order and the hidden columns are kept by real column, hidden ones included.
class TPersistenceHost : public virtual TGridLines {
public:
    // ---- Columns ----------------------------------------------------------------------------
    virtual int ColWidthPx(TShownCol ACol) const = 0;
    virtual void SetColWidthPx(TShownCol ACol, int WidthPx) = 0;
    virtual int DefaultColWidthPx() const = 0;
    // Every column takes the new width.
    virtual void SetDefaultColWidthPx(int WidthPx) = 0;
    // The last shown column cannot be hidden.
    virtual void HideColumn(TRealCol ACol) = 0;
    virtual void UnHideColumnsAll() = 0;
    // Empty until recorded; entry p is the first index of the column now at real position p.
    virtual TIntList& ColumnOrder() = 0;
    // Shows every column and moves each to the position its ColumnOrder entry names; the order
    // is then 0, 1, ... (recorded first when it was empty).
    virtual void ResetColumnOrder() = 0;
    // Save, Key, Section, Location and the stretch settings; setting Stretch stretches at once.
    virtual TColumnSize& ColumnSize() = 0;
    virtual bool Designing() const = 0;

    // ---- Visual properties: each setter repaints as the grid's own does ----------------------
    virtual plat::TColor VisualColor(TVisualColor Which) const = 0;
    virtual void SetVisualColor(TVisualColor Which, plat::TColor Value) = 0;
    virtual bool VisualFlag(TVisualFlag Which) const = 0;
    virtual void SetVisualFlag(TVisualFlag Which, bool Value) = 0;
    virtual int VisualNumber(TVisualNumber Which) const = 0;
    virtual void SetVisualNumber(TVisualNumber Which, int Value) = 0;
    virtual const plat::TFont& VisualFont(TVisualFont Which) const = 0;
    virtual void SetVisualFont(TVisualFont Which, const plat::TFont& Value) = 0;
    virtual int VisualChoice(TVisualChoice Which) const = 0;
    // Setting the look applies the whole look.
    virtual void SetVisualChoice(TVisualChoice Which, int Ordinal) = 0;

    // ---- Print settings ---------------------------------------------------------------------
    virtual const TPrintSettings& PrintSettings() const = 0;
    virtual void SetPrintSettings(const TPrintSettings& Value) = 0;

protected:
    ~TPersistenceHost() = default;
};

}  // namespace skelda::grid
