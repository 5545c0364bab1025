#pragma once

#include "grid/data/dragdrop/OleTypes.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <memory>
#include <span>

namespace skelda::grid {

// The four roles of a drag, as plain interfaces the platform's drag service speaks to. An object
// lives while someone holds a shared_ptr to it, as the desktop's counted references do.

class IEnumFormatEtc {
public:
    virtual ~IEnumFormatEtc() = default;
    // Copies the next entries into Entries until it is full or the list ends; Fetched, when given,
    // receives how many. S_OK when Entries was filled, S_FALSE otherwise.
    virtual HRESULT Next(std::span<TFormatEtc> Entries, std::uint32_t* Fetched) = 0;
    virtual HRESULT Skip(std::uint32_t Count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(std::shared_ptr<IEnumFormatEtc>& Enum) = 0;
};

// Formats mapped to bytes.
class IDataObject {
public:
    virtual ~IDataObject() = default;
    // Fills Medium with a new block for the entry, or leaves it empty and fails.
    virtual HRESULT GetData(const TFormatEtc& Format, TStgMedium& Medium) = 0;
    virtual HRESULT QueryGetData(const TFormatEtc& Format) = 0;
    virtual HRESULT EnumFormatEtc(TDataDirection Direction, std::shared_ptr<IEnumFormatEtc>& Enum) = 0;
};

class IDropSource {
public:
    virtual ~IDropSource() = default;
    // Asked on every poll of the drag loop: S_OK goes on, DRAGDROP_S_DROP drops, DRAGDROP_S_CANCEL
    // ends without a drop.
    virtual HRESULT QueryContinueDrag(bool EscapePressed, std::uint32_t KeyState) = 0;
    // Told the effect the target under the pointer chose.
    virtual HRESULT GiveFeedback(std::uint32_t Effect) = 0;
};

// Points are in screen pixels; Effect comes in as the effects the source allows and goes out as the
// one the target chose.
class IDropTarget {
public:
    virtual ~IDropTarget() = default;
    virtual HRESULT DragEnter(const std::shared_ptr<IDataObject>& DataObject, std::uint32_t KeyState,
                              plat::TPoint Point, std::uint32_t& Effect) = 0;
    virtual HRESULT DragOver(std::uint32_t KeyState, plat::TPoint Point, std::uint32_t& Effect) = 0;
    virtual HRESULT DragLeave() = 0;
    virtual HRESULT Drop(const std::shared_ptr<IDataObject>& DataObject, std::uint32_t KeyState, plat::TPoint Point,
                         std::uint32_t& Effect) = 0;
};

// The modal drag loop: polls Source, offers DataObject to the targets under the pointer and returns
// DRAGDROP_S_DROP or DRAGDROP_S_CANCEL (or a failure) with the effect of the drop.
class IDragDropLoop {
public:
    virtual HRESULT DoDragDrop(const std::shared_ptr<IDataObject>& DataObject,
                               const std::shared_ptr<IDropSource>& Source, std::uint32_t AllowedEffects,
                               std::uint32_t& Effect) = 0;

protected:
    ~IDragDropLoop() = default;
};

}  // namespace skelda::grid
