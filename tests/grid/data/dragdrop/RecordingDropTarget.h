#pragma once

// A drop target that logs each reaction as a line ("text: abc", "files: a|b", ...) and refuses
// positions while told to.

#include "grid/data/dragdrop/TVEEDropTarget.h"

#include <string>
#include <vector>

namespace skelda::grid::testing {

class RecordingDropTarget final : public TVEEDropTarget {
public:
    std::vector<std::string> Log;
    bool RefusePosition = false;
    std::vector<std::uint8_t> DroppedStream;

protected:
    void DropText(plat::TPoint, const std::string& Text) override { Log.push_back("text: " + Text); }
    void DropStream(plat::TPoint, plat::TMemoryStream& Stream) override
    {
        DroppedStream = Stream.Bytes();
        Log.push_back("stream: " + std::to_string(Stream.GetSize()));
    }
    void DropCol(plat::TPoint, int Col) override { Log.push_back("col: " + std::to_string(Col)); }
    void DropRTF(plat::TPoint, const std::string& Rtf) override { Log.push_back("rtf: " + Rtf); }
    void DropFiles(plat::TPoint, const std::vector<std::string>& Files) override
    {
        std::string Joined;
        for (const std::string& File : Files)
            Joined += (Joined.empty() ? "" : "|") + File;
        Log.push_back("files: " + Joined);
    }
    void DropURL(plat::TPoint, const std::string& Url) override { Log.push_back("url: " + Url); }
    void DragMouseMove(plat::TPoint, bool& Allow, TDropFormats) override
    {
        if (RefusePosition)
            Allow = false;
        Log.push_back(Allow ? "move" : "move refused");
    }
    void DragMouseEnter() override { Log.push_back("enter"); }
    void DragMouseLeave() override { Log.push_back("leave"); }
};

}  // namespace skelda::grid::testing
