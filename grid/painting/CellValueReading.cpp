/*
 * Reads a cell text as an int or a double without raising, counting a blank text or a lone minus
 * as zero.
 */
#include "grid/painting/CellValueReading.h"

#include "grid/text/NumberTexts.h"
#include "grid/text/TextTrim.h"
#include "platform/system/Conversions.h"
#include "platform/core/FormatSettings.h"

#include <string>

namespace skelda::grid {

bool ReadCellInt(std::string_view Text, int& Value)
{
    Value = 0;
    // Trimmed first, so a text of only trimmed characters counts as empty.
    Text = TrimText(Text);
    if (Text.empty() || Text == "-")
        return true;
    if (TryTextToInt(Text, Value))
        return true;
    // Reset so that a failure always leaves 0, whatever the failed parse wrote.
    Value = 0;
    return false;
}

bool ReadCellFloat(std::string_view Text, double& Value)
{
    Value = 0;
    const std::string Number = NormalizeNumberText(Text);
    if (Number.empty() || Number == "-")
        return true;
    plat::TFormatSettings PointDecimal;
    // The decimal point is fixed to "." whatever the locale's settings say, so the normalized text
    // parses the same everywhere.
    PointDecimal.DecimalSeparator = '.';
    if (plat::TryStrToFloat(Number, Value, PointDecimal))
        return true;
    Value = 0;
    return false;
}

}  // namespace skelda::grid
