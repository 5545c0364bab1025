#pragma once

#include "platform/system/HResult.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace skelda::grid {

// The values the drag-and-drop calls exchange, kept as the desktop's drag protocol numbers them so
// that the platform's drag service can map them one to one.

using plat::HRESULT;

// Results of the drag loop and its calls.
constexpr HRESULT DRAGDROP_S_DROP = 0x00040100;
constexpr HRESULT DRAGDROP_S_CANCEL = 0x00040101;
constexpr HRESULT DRAGDROP_S_USEDEFAULTCURSORS = 0x00040102;
constexpr HRESULT DV_E_FORMATETC = static_cast<HRESULT>(0x80040064u);

// Drop effects, a set of bits.
constexpr std::uint32_t DROPEFFECT_NONE = 0;
constexpr std::uint32_t DROPEFFECT_COPY = 1;
constexpr std::uint32_t DROPEFFECT_MOVE = 2;
constexpr std::uint32_t DROPEFFECT_LINK = 4;

// Key state of the drag calls: buttons and modifiers held.
constexpr std::uint32_t MK_LBUTTON = 0x01;
constexpr std::uint32_t MK_CONTROL = 0x08;

// The aspect every entry of ours has, and the media an entry may travel in (a set of bits).
constexpr std::uint32_t DVASPECT_CONTENT = 1;
constexpr std::uint32_t TYMED_HGLOBAL = 1;
constexpr std::uint32_t TYMED_ISTREAM = 4;

enum class TDataDirection { Get = 1, Set = 2 };

// One entry of a data object's format list. Our entries never name a target device.
struct TFormatEtc {
    std::uint16_t Format = 0;
    bool HasTargetDevice = false;
    std::uint32_t Aspect = DVASPECT_CONTENT;
    std::int32_t Index = -1;
    std::uint32_t Tymed = TYMED_HGLOBAL;
    friend bool operator==(const TFormatEtc&, const TFormatEtc&) = default;
};

// A block of memory handed from a data object to its receiver: exactly as many bytes as the
// format's block has. The receiver holds the last reference and so frees it.
using TGlobalMemory = std::vector<std::uint8_t>;

// What GetData fills: the medium it chose and its block; an empty medium has neither.
struct TStgMedium {
    std::uint32_t Tymed = 0;
    std::shared_ptr<const TGlobalMemory> HGlobal;
};

}  // namespace skelda::grid
