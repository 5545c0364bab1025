/*
 * Declares the grid's implementation of `TPersistenceHost`, using the inherited constructor of
 * `TGridLinesAnswers`, which takes the grid and its state. Column widths, column hiding and column
 * order are paired with enum-keyed get/set methods for colors, flags, numbers, fonts and choices,
 * plus print settings.
 */
#pragma once

// How the grid answers the stored settings (TPersistenceHost, grid/data/persistence/).

#include "grid/data/persistence/TPersistenceHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

namespace skelda::grid {

class TPersistenceHostAdapter final : public TPersistenceHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    int ColWidthPx(TShownCol ACol) const override;
    void SetColWidthPx(TShownCol ACol, int WidthPx) override;
    int DefaultColWidthPx() const override;
    void SetDefaultColWidthPx(int WidthPx) override;
    void HideColumn(TRealCol ACol) override;
    void UnHideColumnsAll() override;
    TIntList& ColumnOrder() override;
    void ResetColumnOrder() override;
    TColumnSize& ColumnSize() override;
    bool Designing() const override;
    // Each `Visual*` pair is keyed by one enum value. The setter and getter for the same
    // enumerator touch the same property.
    plat::TColor VisualColor(TVisualColor Which) const override;
    void SetVisualColor(TVisualColor Which, plat::TColor Value) override;
    bool VisualFlag(TVisualFlag Which) const override;
    void SetVisualFlag(TVisualFlag Which, bool Value) override;
    int VisualNumber(TVisualNumber Which) const override;
    void SetVisualNumber(TVisualNumber Which, int Value) override;
    const plat::TFont& VisualFont(TVisualFont Which) const override;
    void SetVisualFont(TVisualFont Which, const plat::TFont& Value) override;
    int VisualChoice(TVisualChoice Which) const override;
    // `Ordinal` is an enum's underlying value, cast back to the matching enum inside the
    // definition.
    void SetVisualChoice(TVisualChoice Which, int Ordinal) override;
    const TPrintSettings& PrintSettings() const override;
    void SetPrintSettings(const TPrintSettings& Value) override;
};

}  // namespace skelda::grid
