#include "dropdowns/detail/TDetailCompletion.h"

#include "dropdowns/base/DropDownDrawing.h"
#include "dropdowns/detail/TDetailItems.h"
#include "platform/core/Utf8.h"

#include <algorithm>

namespace skelda::dropdowns {

namespace {

// How many characters at the start of Caption the key stands for. Upper-casing may change the
// number of characters (a sharp s becomes two letters), so when it did, the start is found by
// upper-casing ever longer starts; -1 when no start gives the key exactly.
int CoveredLength(const std::u32string& Caption, const std::string& CaptionKey, const std::string& Key)
{
    const int keyLength = plat::Utf8Length(Key);
    if (plat::Utf8Length(CaptionKey) == static_cast<int>(Caption.size()))
        return keyLength;
    for (std::size_t n = 1; n <= Caption.size(); ++n) {
        const std::string start = CaseMatchText(plat::CodePointsToUtf8(Caption.substr(0, n)), false);
        if (start == Key)
            return static_cast<int>(n);
        if (start.size() > Key.size())
            break;
    }
    return -1;
}

}  // namespace

std::optional<TDetailCompletion::TMatch> TDetailCompletion::Find(const TDetailItems& Items, const std::string& Typed,
                                                                  bool MatchCase)
{
    if (Typed.empty())
        return std::nullopt;
    const std::string key = CaseMatchText(Typed, MatchCase);
    if (FUpper.size() > static_cast<std::size_t>(Items.Count()))
        FUpper.resize(static_cast<std::size_t>(Items.Count()));
    for (int i = 0; i < Items.Count(); ++i) {
        const std::string& caption = Items.GetItem(i).GetCaption();
        const std::string& captionKey = MatchCase ? caption : UpperCaption(i, caption);
        if (!captionKey.starts_with(key))
            continue;
        const std::u32string chars = plat::Utf8ToCodePoints(caption);
        const int covered = MatchCase ? plat::Utf8Length(Typed) : CoveredLength(chars, captionKey, key);
        if (covered < 0)
            continue;
        TMatch match;
        match.ItemIndex = i;
        const std::size_t from = std::min(chars.size(), static_cast<std::size_t>(covered));
        match.Tail = chars.substr(from, MaxTailLength);
        return match;
    }
    return std::nullopt;
}

const std::string& TDetailCompletion::UpperCaption(int Index, const std::string& Caption)
{
    const auto index = static_cast<std::size_t>(Index);
    if (index >= FUpper.size())
        FUpper.resize(index + 1);
    auto& [source, upper] = FUpper[index];
    if (source != Caption || (upper.empty() && !Caption.empty())) {
        source = Caption;
        upper = CaseMatchText(Caption, false);
    }
    return upper;
}

}  // namespace skelda::dropdowns
