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
// Drop delivers, in this order: a column alone; else the cells as a stream (with the object's
// Unicode text beside them, when text is accepted), or else RTF, or else the Unicode text; then a
// file list; then a URL (the object's Unicode text). Each kind only when this target accepts it,
// and a format the object lists but cannot give is passed over. Each reaction answers what it kept
// of what it was given (TDropTaken); of several, the most careful answer counts. The effect is
// that of the keys (DropEffectFromKeys) within what the source allows when all was kept, a copy
// when only a copy may be, none when nothing was kept: a source never removes what no one took.
//
// The calls always answer S_OK. A data object without a format list raises EAssertionFailed "Cannot
// get the format enumerator" from DragEnter and Drop. Points are in screen pixels.
// What a drop reaction kept of what it was given: nothing; a copy, which its source must keep
// (a part of it, or a file that was only read); all of it, which its source may move away.
enum TDropTaken { dtNothing, dtCopy, dtAll };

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
    // Each answers what it kept; here none keeps anything.
    virtual TDropTaken DropText(plat::TPoint Point, const std::string& Text);
    // The stream stands at 0 and is freed after the call. Text: the same data as the object's
    // text, empty when it offers none.
    virtual TDropTaken DropStream(plat::TPoint Point, plat::TMemoryStream& Stream, const std::string& Text);
    virtual TDropTaken DropCol(plat::TPoint Point, int Col);
    virtual TDropTaken DropRTF(plat::TPoint Point, const std::string& Rtf);
    virtual TDropTaken DropFiles(plat::TPoint Point, const std::vector<std::string>& Files);
    virtual TDropTaken DropURL(plat::TPoint Point, const std::string& Url);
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
