// The grid drop-down's public headers name what they use of skelda::dropdowns without bringing
// that namespace, or single names of it, into skelda::grid, where a program that includes them
// keeps its own names. Each name below is declared once more in skelda, beside both namespaces:
// seen from skelda::grid it must be this one. A using-directive in skelda::grid would make it
// ambiguous there, a using-declaration would make it the other one; either fails to compile.

#include "grid/griddropdown/GridDropDownTypes.h"
#include "grid/griddropdown/TCustomVezGridDropDown.h"
#include "grid/griddropdown/TDropDownColumn.h"
#include "grid/griddropdown/TDropDownColumns.h"
#include "grid/griddropdown/TDropDownItem.h"
#include "grid/griddropdown/TDropDownItems.h"
#include "grid/griddropdown/TGridVezGridDropDown.h"
#include "grid/griddropdown/TVezColGrid.h"

namespace skelda {

struct TVezCustomDropDown {
    static constexpr bool Own = true;
};
struct TSelectionColorStyle {
    static constexpr bool Own = true;
};
struct TRemovalNotifiedItems {
    static constexpr bool Own = true;
};
struct multicolumn {
    static constexpr bool Own = true;
};
struct columns {
    static constexpr bool Own = true;
};

namespace grid {

static_assert(TVezCustomDropDown::Own && TSelectionColorStyle::Own && TRemovalNotifiedItems::Own,
              "the grid drop-down's headers bring skelda::dropdowns names into skelda::grid");
static_assert(multicolumn::Own && columns::Own,
              "the grid drop-down's headers bring skelda::dropdowns namespaces into skelda::grid");

}  // namespace grid
}  // namespace skelda
