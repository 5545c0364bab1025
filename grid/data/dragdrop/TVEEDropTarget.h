#pragma once

#include "grid/data/dragdrop/DropFormats.h"
#include "grid/data/dragdrop/OleInterfaces.h"

#include "platform/core/TStream.h"

#include <string>
#include <vector>

namespace skelda::grid {

// A drop target whose reactions are virtual operations, empty here; a control's own target
// overrides those it takes.
//
// DragEnter decides once per drag whether the drag can be dropped: the first of these that the
// object offers and the target accepts wins: Unicode text (AcceptText), a file list (AcceptFiles),
// RTF (while OleDropRTFEnabled, AcceptText), a column (AcceptCols), a URL (AcceptURLs), grid cells
// (always). A column drag delivers its column and nothing else, so it is dropped here only when
// columns are accepted.
//
// Drop delivers, in this order: a column alone; else the cells as a stream, or else RTF, or else
// the Unicode text; then a file list; then a URL (the object's Unicode text). Each kind only when
// this target accepts it, and a format the object lists but cannot give is passed over. Each
// reaction answers whether it stored what it was given. The effect is that of the keys
// (DropEffectFromKeys) within what the source allows, and none when nothing was stored, so a source
// never removes what no one took.
//
// The calls always answer S_OK. A data object without a format list raises EAssertionFailed "Cannot
// get the format enumerator" from DragEnter and Drop. Points are in screen pixels.
class TVEEDropTarget : public IDropTarget {
public:
    TVEEDropTarget() = default;

    HRESULT DragEnter(const std::shared_ptr<IDataObject>& DataObject, std::uint32_t KeyState, plat::TPoint Point,
                      std::uint32_t& Effect) override;
    HRESULT DragOver(std::uint32_t KeyState, plat::TPoint Point, std::uint32_t& Effect) override;
    HRESULT DragLeave() override;
    HRESULT Drop(const std::shared_ptr<IDataObject>& DataObject, std::uint32_t KeyState, plat::TPoint Point,
                 std::uint32_t& Effect) override;

    bool GetAcceptText() const { return FAcceptText; }
    void SetAcceptText(bool Value) { FAcceptText = Value; }
    bool GetAcceptFiles() const { return FAcceptFiles; }
    void SetAcceptFiles(bool Value) { FAcceptFiles = Value; }
    bool GetAcceptCols() const { return FAcceptCols; }
    void SetAcceptCols(bool Value) { FAcceptCols = Value; }
    bool GetAcceptURLs() const { return FAcceptURLs; }
    void SetAcceptURLs(bool Value) { FAcceptURLs = Value; }
    // What the current drag offers, whatever this target accepts (RTF whatever OleDropRTFEnabled
    // says); kept until the next DragEnter.
    TDropFormats GetDropFormats() const { return FDropFormats; }

protected:
    // Each answers whether it stored anything; here none does.
    virtual bool DropText(plat::TPoint Point, const std::string& Text);
    // The stream stands at 0 and is freed after the call.
    virtual bool DropStream(plat::TPoint Point, plat::TMemoryStream& Stream);
    virtual bool DropCol(plat::TPoint Point, int Col);
    virtual bool DropRTF(plat::TPoint Point, const std::string& Rtf);
    virtual bool DropFiles(plat::TPoint Point, const std::vector<std::string>& Files);
    virtual bool DropURL(plat::TPoint Point, const std::string& Url);
    // Allow comes in as whether the drag can be dropped; set it false to refuse this position.
    virtual void DragMouseMove(plat::TPoint Point, bool& Allow, TDropFormats DropFormats);
    virtual void DragMouseEnter();
    virtual void DragMouseLeave();

private:
    bool FOk = false;
    bool FAcceptText = true;
    bool FAcceptFiles = true;
    bool FAcceptCols = false;
    bool FAcceptURLs = true;
    TDropFormats FDropFormats;
};

}  // namespace skelda::grid
