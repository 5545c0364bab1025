#pragma once

#include "platform/system/MimeSource.h"

namespace plat {

class TMimeData;

// The desktop's clipboard: several formats per copy, named by MIME types (MimeTypes.h), each
// read whole. Production keeps Qt's clipboard (QtClipboard); without a graphical application
// there is none, setting does nothing and every format reads as missing. The offscreen platform
// of the tests keeps Qt's clipboard inside the process, shared with the native edit widgets;
// plat::testing::TestClipboard stands in for it where a test wants a clipboard of its own.
// Reached through Clipboard() (Clipboard.h). User-interface thread only.
class IClipboard : public IMimeSource {
public:
    virtual ~IClipboard() = default;
    // Replaces what the clipboard holds by every format of Content, offered together; an empty
    // Content empties the clipboard.
    virtual void SetContent(const TMimeData& Content) = 0;
};

}  // namespace plat
