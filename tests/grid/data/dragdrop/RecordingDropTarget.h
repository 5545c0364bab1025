#pragma once

// A drop target that logs each reaction as a line ("text: abc", "files: a|b", "stream: 2 with
// abc" for cells and the text beside them, ...), answers what it is told it kept, and refuses
// positions while told to.

#include "grid/data/dragdrop/TVEEDropTarget.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class RecordingDropTarget final : public TVEEDropTarget {
public:
    std::vector<std::string> Log;
    bool RefusePosition = false;
    std::vector<std::uint8_t> DroppedStream;
    // What each kind answers it kept, by the start of its line ("text", "files", ...); all of it
    // unless listed.
    std::map<std::string, TDropTaken> Taken;

protected:
    TDropTaken DropText(plat::TPoint, const std::string& Text) override { return Record("text: " + Text); }
    TDropTaken DropStream(plat::TPoint, plat::TMemoryStream& Stream, const std::string& Text) override
    {
        DroppedStream = Stream.Bytes();
        return Record("stream: " + std::to_string(Stream.GetSize()) + (Text.empty() ? "" : " with " + Text));
    }
    TDropTaken DropCol(plat::TPoint, int Col) override { return Record("col: " + std::to_string(Col)); }
    TDropTaken DropRTF(plat::TPoint, const std::string& Rtf) override { return Record("rtf: " + Rtf); }
    TDropTaken DropFiles(plat::TPoint, const std::vector<std::string>& Files) override
    {
        std::string Joined;
        for (const std::string& File : Files)
            Joined += (Joined.empty() ? "" : "|") + File;
        return Record("files: " + Joined);
    }
    TDropTaken DropURL(plat::TPoint, const std::string& Url) override { return Record("url: " + Url); }
    void DragMouseMove(plat::TPoint, bool& Allow, TDropFormats) override
    {
        if (RefusePosition)
            Allow = false;
        Log.push_back(Allow ? "move" : "move refused");
    }
    void DragMouseEnter() override { Log.push_back("enter"); }
    void DragMouseLeave() override { Log.push_back("leave"); }

private:
    TDropTaken Record(std::string Line)
    {
        Log.push_back(std::move(Line));
        const auto Kind = Taken.find(Log.back().substr(0, Log.back().find(':')));
        return Kind == Taken.end() ? dtAll : Kind->second;
    }
};

}  // namespace skelda::grid::testing
