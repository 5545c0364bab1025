#include "grid/data/dragdrop/DropFormats.h"

#include "platform/system/ClipboardFormats.h"

namespace skelda::grid {

namespace {

struct TRegisteredFormats {
    std::uint16_t Rtf;
    std::uint16_t GridCol;
    std::uint16_t GridCells;
    std::uint16_t Url;
};

const TRegisteredFormats& RegisteredFormats()
{
    // Registered ids lie in 0xC000 .. 0xFFFF, so they fit the entries' 16-bit format.
    static const TRegisteredFormats Formats{
        static_cast<std::uint16_t>(plat::RegisterClipboardFormat("Rich Text Format")),
        static_cast<std::uint16_t>(plat::RegisterClipboardFormat("Grid Column")),
        static_cast<std::uint16_t>(plat::RegisterClipboardFormat("TVezEzuzorEvad Cells")),
        static_cast<std::uint16_t>(plat::RegisterClipboardFormat("UniformResourceLocator"))};
    return Formats;
}

// Registered when the module starts, so that no drag ever offers a format numbered 0.
[[maybe_unused]] const TRegisteredFormats& StartUpFormats = RegisteredFormats();

bool RtfEnabled = false;

}  // namespace

std::uint16_t CF_RTF() { return RegisteredFormats().Rtf; }
std::uint16_t CF_GRIDCOL() { return RegisteredFormats().GridCol; }
std::uint16_t CF_GRIDCELLS() { return RegisteredFormats().GridCells; }
std::uint16_t CF_URL() { return RegisteredFormats().Url; }

bool OleDropRTFEnabled() { return RtfEnabled; }
void SetOleDropRTFFlag(bool Value) { RtfEnabled = Value; }

}  // namespace skelda::grid
