#pragma once

// How the grid answers the delimited, fixed-width and plain text files (TDelimitedHost,
// grid/data/delimited/) beyond the answers several parts share (TGridAnswers.h).

#include "grid/data/delimited/TDelimitedHost.h"
#include "grid/model/hosts/TGridAnswers.h"

#include <typeinfo>

namespace skelda::grid {

class TDelimitedHostAdapter final : public TGridAnswers<TDelimitedHost> {
public:
    using TGridAnswers::TGridAnswers;

    char Delimiter() const override { return FGrid.GetDelimiter(); }
    bool AlwaysQuotes() const override { return FGrid.GetAlwaysQuotes(); }
    bool JavaCSV() const override { return FGrid.GetJavaCSV(); }
    bool OemConvert() const override { return FGrid.GetOemConvert(); }
    bool LoadFirstRow() const override { return FGrid.GetLoadFirstRow(); }
    // A descendant of the grid may override LoadCell; only the grid's own stores and nothing else.
    bool LoadCellHooked() const override
    {
        return static_cast<bool>(FGrid.OnLoadCell) || typeid(FGrid) != typeid(TVezEzuzorEvad);
    }
    void StoreLoadedText(int ACol, int ARow, std::string_view Text) override
    {
        FGrid.CellStore().AssignText(ACol, ARow, Text);
    }
    void CellsChanged(const plat::TRect& R) override { FGrid.CellsChanged(R); }
};

}  // namespace skelda::grid
