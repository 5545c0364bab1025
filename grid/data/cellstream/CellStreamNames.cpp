/*
 * Names, in the order of their enumerations' ordinals, for the enumerations a cell stream writes
 * by name, and a lookup from a name back to its ordinal. Each table's position is its ordinal, so
 * the writer can turn a value into text by indexing and a reader can turn text into a value with
 * IndexOf. Each table is paired with a static_assert against its enumeration's last value, so a
 * table that gains or loses a name against its enumeration fails to compile. The public spans
 * expose the tables as read-only views.
 */
#include "grid/data/cellstream/CellStreamNames.h"

#include "grid/cells/CellPropertyTypes.h"
#include "grid/cells/TEditorType.h"
#include "foundation/drawing/CheckBoxTypes.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TCellType.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TFont.h"

#include <algorithm>

namespace skelda::grid::CellStreamNames {

namespace {

// Entry n is the stream's name for the cell type with ordinal n: reordering or inserting here
// changes what every stream means, so new names go at the end.
constexpr std::string_view CellTypeNames[] = {
    "ctBitmap",        "ctIcon",           "ctNone",         "ctImageList",      "ctCheckBox",   "ctDataCheckBox",
    "ctRotated",       "ctDataImage",      "ctNode",         "ctRadio",          "ctEmpty",      "ctImages",
    "ctPicture",       "ctFilePicture",    "ctValue",        "ctProgress",       "ctComment",    "ctButton",
    "ctBitButton",     "ctVirtCheckBox",   "ctRowCheckBox",  "ctProgressPie",    "ctSummary",    "ctRangeIndicator",
    "ctXPProgress",    "ctInterface",      "ctScrollbar",    "ctRadioButton",    "ctBalloon",    "ctShape",
    "ctRating",        "ctTriStateCheckBox", "ctExpand"};
// The count must equal the last enumerator plus one: adding a cell type after ctExpand without
// adding its name here stops the build.
static_assert(std::size(CellTypeNames) == ctExpand + 1);

constexpr std::string_view CellVAlignNames[] = {"vaTop", "vaBottom", "vaCenter", "vaUnderText", "vaAboveText", "vaFull"};
static_assert(std::size(CellVAlignNames) == vaFull + 1);

constexpr std::string_view CellHAlignNames[] = {"haLeft", "haRight", "haCenter", "haBeforeText", "haAfterText", "haFull"};
static_assert(std::size(CellHAlignNames) == haFull + 1);

constexpr std::string_view CheckBoxStateNames[] = {"cbUnchecked", "cbChecked", "cbGrayed"};
static_assert(std::size(CheckBoxStateNames) == cbGrayed + 1);

constexpr std::string_view AlignmentNames[] = {"taLeftJustify", "taRightJustify", "taCenter"};
// The text alignments belong to the platform's enumeration, so the table follows plat::taCenter,
// not a grid enumeration.
static_assert(std::size(AlignmentNames) == plat::taCenter + 1);

constexpr std::string_view VAlignmentNames[] = {"vtaTop", "vtaCenter", "vtaBottom"};
static_assert(std::size(VAlignmentNames) == vtaBottom + 1);

constexpr std::string_view BrushStyleNames[] = {"bsSolid",     "bsClear",       "bsHorizontal", "bsVertical",
                                                "bsFDiagonal", "bsBDiagonal", "bsCross",      "bsDiagCross"};
static_assert(std::size(BrushStyleNames) == plat::bsDiagCross + 1);

constexpr std::string_view FontStyleNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
static_assert(std::size(FontStyleNames) == plat::fsStrikeOut + 1);

constexpr std::string_view EditorNames[] = {
    "edNormal",           "edSpinEdit",        "edComboEdit",          "edComboList",
    "edEditBtn",          "edCheckBox",        "edDateEdit",           "edDateEditUpDown",
    "edTimeEdit",         "edButton",          "edDataCheckBox",       "edNumeric",
    "edPositiveNumeric",  "edFloat",           "edCapital",            "edMixedCase",
    "edPassword",         "edUnitEditBtn",     "edLowerCase",          "edUpperCase",
    "edFloatSpinEdit",    "edTimeSpinEdit",    "edDateSpinEdit",       "edNumericEditBtn",
    "edFloatEditBtn",     "edCustom",          "edRichEdit",           "edNone",
    "edDateTimeEdit",     "edValidChars",      "edTrackbarDropDown",   "edMemoDropDown",
    "edCalculatorDropDown", "edTimePickerDropDown", "edDetailDropDown", "edGridDropDown",
    "edColorPickerDropDown", "edImagePickerDropDown", "edVezGridDropDown", "edPositiveFloat",
    "edNumericUnitEditBtn", "edFloatUnitEditBtn"};
static_assert(std::size(EditorNames) == edFloatUnitEditBtn + 1);

constexpr std::string_view GradientDirectionNames[] = {"GradientVertical", "GradientHorizontal"};
static_assert(std::size(GradientDirectionNames) == GradientHorizontal + 1);

}  // namespace

// Each span views its whole table; a caller indexing one must keep the ordinal below its size.
const std::span<const std::string_view> CellTypes = CellTypeNames;
const std::span<const std::string_view> CellVAligns = CellVAlignNames;
const std::span<const std::string_view> CellHAligns = CellHAlignNames;
const std::span<const std::string_view> CheckBoxStates = CheckBoxStateNames;
const std::span<const std::string_view> Alignments = AlignmentNames;
const std::span<const std::string_view> VAlignments = VAlignmentNames;
const std::span<const std::string_view> BrushStyles = BrushStyleNames;
const std::span<const std::string_view> FontStyles = FontStyleNames;
const std::span<const std::string_view> Editors = EditorNames;
const std::span<const std::string_view> GradientDirections = GradientDirectionNames;

// Searches linearly and compares whole texts, case included, returning the first match. For
// example, IndexOf(VAlignments, "vtaBottom") gives 2, and "vtaMiddle" or "VTABOTTOM" gives -1.
int IndexOf(std::span<const std::string_view> Names, std::string_view Name)
{
    const auto Found = std::find(Names.begin(), Names.end(), Name);
    return Found == Names.end() ? -1 : static_cast<int>(Found - Names.begin());
}

}  // namespace skelda::grid::CellStreamNames
