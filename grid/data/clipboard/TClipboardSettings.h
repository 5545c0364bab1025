#pragma once

#include "grid/settings/TNavigation.h"

#include <string>

namespace skelda::grid {

// The settings the clipboard reads, taken afresh at every operation: the owner may change any
// of them between two pastes.
struct TClipboardSettings {
    // Navigation
    bool AllowSmartClipboard = false;
    bool AllowRTFClipboard = false;
    // Binary cells are copied and pasted.
    bool AllowFmtClipboard = false;
    // Cells are cut and pasted whether editable or not.
    bool AllowClipboardAlways = false;
    bool AllowClipboardRowGrow = true;
    bool AllowClipboardColGrow = true;
    TClipboardPasteAction ClipboardPasteAction = paReplace;
    bool CopyHTMLTagsToClipboard = true;
    // MouseActions
    bool DisjunctRowSelect = false;
    bool DisjunctColSelect = false;
    bool RowSelectPersistent = false;
    bool RangeSelectAndEdit = false;
    // The grid
    bool ExcelClipboardFormat = false;
    bool Multilinecells = false;
    // The options goEditing and goRowSelect.
    bool Editing = false;
    bool RowSelect = false;
    bool ShowModified = false;
    // A floating footer in the fsFixedLastRow style is shown: the last row is not the user's.
    bool FixedLastRowFooter = false;
    std::string CheckTrue = "Y";
    std::string CheckFalse = "N";
    std::string FloatFormat = "%.2f";
};

}  // namespace skelda::grid
