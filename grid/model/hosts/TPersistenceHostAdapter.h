#pragma once

// How the grid answers the stored settings (TPersistenceHost, grid/data/persistence/) beyond the
// answers several parts share (TGridAnswers.h).

#include "grid/data/persistence/TPersistenceHost.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/settings/TColumnSize.h"

namespace skelda::grid {

class TPersistenceHostAdapter final : public TGridAnswers<TPersistenceHost> {
public:
    using TGridAnswers::TGridAnswers;

    int DefaultColWidthPx() const override { return FGrid.GetDefaultColWidth(); }
    void SetDefaultColWidthPx(int WidthPx) override { FGrid.SetDefaultColWidth(WidthPx); }
    void HideColumn(int ARealCol) override { FGrid.HideColumn(ARealCol); }
    void ResetColumnOrder() override { FGrid.ResetColumnOrder(); }
    TColumnSize& ColumnSize() override { return FGrid.ColumnSize(); }
    plat::TColor VisualColor(TVisualColor Which) const override;
    void SetVisualColor(TVisualColor Which, plat::TColor Value) override;
    bool VisualFlag(TVisualFlag Which) const override;
    void SetVisualFlag(TVisualFlag Which, bool Value) override;
    int VisualNumber(TVisualNumber Which) const override;
    void SetVisualNumber(TVisualNumber Which, int Value) override;
    const plat::TFont& VisualFont(TVisualFont Which) const override;
    void SetVisualFont(TVisualFont Which, const plat::TFont& Value) override;
    int VisualChoice(TVisualChoice Which) const override;
    void SetVisualChoice(TVisualChoice Which, int Ordinal) override;
    void SetPrintSettings(const TPrintSettings& Value) override { FGrid.SetPrintSettings(Value); }
};

}  // namespace skelda::grid
