#pragma once

// How the grid answers the rich-text cells (TRichEditHost, grid/editing/richtext/) beyond the
// answers several parts share (TGridAnswers.h, TInteractionAnswers.h).

#include "grid/editing/richtext/TRichEditHost.h"
#include "grid/editing/richtext/ZIzoZudiZiru.h"
#include "grid/model/hosts/TInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TRichEditHostAdapter final : public TInteractionAnswers<TRichEditHost> {
public:
    using TInteractionAnswers::TInteractionAnswers;

    ZIzoZudiZiru& InplaceRichEditor() override;
    const plat::TWinControl* InplaceRichEdit() const override;
    bool FireEndRowSize(int ARow) override;
    bool InvokedFocusChange() const override;
    bool WriteCellText(int ACol, int ARow, const std::string& Value) override;
};

}  // namespace skelda::grid
