/*
 * Starts the picker with its border colour unset and Ctl3D on.
 */
#include "grid/editing/controls/TVeeDateTimePicker.h"

namespace skelda::grid {

TVeeDateTimePicker::TVeeDateTimePicker(plat::TComponent* AOwner) : TFramedDateTimePicker(AOwner, plat::clNone, true)
{
}

}  // namespace skelda::grid
