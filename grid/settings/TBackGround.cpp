/*
 * The bitmap exists from construction on, so Bitmap() always has one; SetBitmap copies content and
 * notifies.
 */
#include "grid/settings/TBackGround.h"

#include "platform/graphics/TBitmap.h"

namespace skelda::grid {

TBackGround::TBackGround()
    : FBitmap(std::make_unique<plat::TBitmap>())
{
}

TBackGround::~TBackGround() = default;

void TBackGround::SetBitmap(const plat::TBitmap& Value)
{
    FBitmap->Assign(Value);
    Changed();
}

}  // namespace skelda::grid
