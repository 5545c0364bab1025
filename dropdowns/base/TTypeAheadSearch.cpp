/*
 * Collects one burst of typing as upper-cased UTF-8 text, and a timer that starts disabled ends
 * the burst by clearing it.
 */
#include "dropdowns/base/TTypeAheadSearch.h"

#include "platform/controls/forms/TTimer.h"
#include "platform/core/UnicodeUpperCase.h"
#include "platform/core/Utf8.h"

namespace skelda::dropdowns {

TTypeAheadSearch::TTypeAheadSearch()
    : FTimer(std::make_unique<plat::TTimer>(nullptr))
{
    FTimer->SetEnabled(false);
    FTimer->SetInterval(BurstMs);
    // Clear also disables the timer, so each burst's timer fires only once.
    FTimer->OnTimer = [this](plat::TObject*) { Clear(); };
}

TTypeAheadSearch::~TTypeAheadSearch() = default;

bool TTypeAheadSearch::Add(char32_t Typed)
{
    // Characters below space and DEL are turned away before the text or the timer is touched.
    if (Typed < 0x20 || Typed == 0x7F)
        return false;
    FText += plat::CodePointToUtf8(plat::UnicodeUpperCase(Typed));
    if (!FTimer->GetEnabled())
        FTimer->SetEnabled(true);
    return true;
}

void TTypeAheadSearch::Clear()
{
    FTimer->SetEnabled(false);
    FText.clear();
}

}  // namespace skelda::dropdowns
