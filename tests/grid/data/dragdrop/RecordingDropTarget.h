#pragma once

// A drop target that logs each reaction as a line ("text: abc", "files: a|b", ...) and refuses
// positions while told to.

#include "grid/data/dragdrop/TVEEDropTarget.h"

#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class RecordingDropTarget final : public TVEEDropTarget {
public:
    std::vector<std::string> Log;
    bool RefusePosition = false;
    std::vector<std::uint8_t> DroppedStream;

protected:
    bool DropText(plat::TPoint, const std::string& Text) override { return Record("text: " + Text); }
    bool DropStream(plat::TPoint, plat::TMemoryStream& Stream) override
    {
        DroppedStream = Stream.Bytes();
        return Record("stream: " + std::to_string(Stream.GetSize()));
    }
    bool DropCol(plat::TPoint, int Col) override { return Record("col: " + std::to_string(Col)); }
    bool DropRTF(plat::TPoint, const std::string& Rtf) override { return Record("rtf: " + Rtf); }
    bool DropFiles(plat::TPoint, const std::vector<std::string>& Files) override
    {
        std::string Joined;
        for (const std::string& File : Files)
            Joined += (Joined.empty() ? "" : "|") + File;
        return Record("files: " + Joined);
    }
    bool DropURL(plat::TPoint, const std::string& Url) override { return Record("url: " + Url); }
    void DragMouseMove(plat::TPoint, bool& Allow, TDropFormats) override
    {
        if (RefusePosition)
            Allow = false;
        Log.push_back(Allow ? "move" : "move refused");
    }
    void DragMouseEnter() override { Log.push_back("enter"); }
    void DragMouseLeave() override { Log.push_back("leave"); }

private:
    // A drop logged counts as stored, whatever it brought.
    bool Record(std::string Line)
    {
        Log.push_back(std::move(Line));
        return true;
    }
};

}  // namespace skelda::grid::testing
