/*
 * Lets googletest show a TSheetValue in failure messages. It finds PrintTo by argument-dependent
 * lookup in the value's namespace.
 */
#pragma once

#include "grid/data/office/files/OfficeServers.h"

#include <ostream>

namespace skelda::grid {

// A sheet value as the tests' failures show it: its kind and what that kind holds.
inline void PrintTo(const TSheetValue& Value, std::ostream* Out)
{
    // The array is indexed by the kind's integer value, so its order has to follow the
    // enumerators'.
    static const char* const Kinds[] = {"Empty", "Text", "Number", "Boolean", "Error", "Date"};
    *Out << Kinds[static_cast<int>(Value.Kind)];
    switch (Value.Kind) {
        // Texts and errors are shown as a byte count and at most 40 bytes, with "..." when the
        // text is longer.
        case TSheetValue::EKind::Text:
        case TSheetValue::EKind::Error:
            *Out << " of " << Value.Text.size() << " bytes \"" << Value.Text.substr(0, 40)
                 << (Value.Text.size() > 40 ? "...\"" : "\"");
            break;
        case TSheetValue::EKind::Number:
        case TSheetValue::EKind::Date:
            *Out << " " << Value.Number;
            break;
        case TSheetValue::EKind::Boolean:
            *Out << (Value.Boolean ? " true" : " false");
            break;
        case TSheetValue::EKind::Empty:
            break;
    }
}

}  // namespace skelda::grid
