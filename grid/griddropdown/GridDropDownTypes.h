#pragma once

// The enumerations, the column kinds and the cell event types of the grid drop-down. The column
// kinds and the cell event types are those of the multi-column drop-down: the grid drop-down
// publishes the events for code written against them and fires none.

#include "dropdowns/multicolumn/MultiColumnTypes.h"

namespace skelda::grid {

using TColumnType = dropdowns::multicolumn::TColumnType;
using dropdowns::multicolumn::ctImage;
using dropdowns::multicolumn::ctText;

using TGetCellTextEvent = dropdowns::multicolumn::TGetCellTextEvent;
using TDrawCellEvent = dropdowns::multicolumn::TDrawCellEvent;
using TGetCellPropEvent = dropdowns::multicolumn::TGetCellPropEvent;

// dsDropDown: the edit text is typed freely. dsDropDownList: the text only comes from the rows.
enum TDropDownStyle { dsDropDown, dsDropDownList };
// A header click sorts by that column (gsSingleColumn) or adds it to the sort indexes
// (gsMultiColumn).
enum TGridSorting { gsNone, gsSingleColumn, gsMultiColumn };
// What typing does to the rows: moves to the first that begins with the typed text (lmLookup),
// keeps only those that contain it (lmNarrowDown), or nothing (lmNone).
enum TLookupMethod { lmLookup, lmNarrowDown, lmNone };

}  // namespace skelda::grid
