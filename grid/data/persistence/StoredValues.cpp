/*
 * Reads stored integers strictly. The text-only form gives nothing for text it cannot parse, and
 * the keyed form turns that text, or a value out of range, into a plat::EConvertError that names
 * the key.
 */
#include "grid/data/persistence/StoredValues.h"

#include "platform/core/Exception.h"
#include "platform/system/Conversions.h"

namespace skelda::grid {

std::optional<int> StoredInteger(std::string_view Text)
{
    // Two different defaults agree only when the text itself was read.
    const int Value = plat::StrToIntDef(Text, 0);
    if (Value != plat::StrToIntDef(Text, 1))
        return std::nullopt;
    return Value;
}

int StoredInteger(std::string_view Key, std::string_view Text, int Min, int Max)
{
    const std::optional<int> Value = StoredInteger(Text);
    if (!Value)
        throw plat::EConvertError("%s: '%s' is not a valid integer value", {Key, Text});
    // Min and Max are inclusive: with 0 .. 15, the value 15 passes and 16 throws.
    if (*Value < Min || *Value > Max)
        throw plat::EConvertError("%s: %d is not within %d .. %d", {Key, *Value, Min, Max});
    return *Value;
}

}  // namespace skelda::grid
