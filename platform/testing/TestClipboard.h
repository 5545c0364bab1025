#pragma once

#include "platform/system/Clipboard.h"
#include "platform/system/TMimeData.h"

namespace plat::testing {

// A clipboard of the test's own, installed as Env().Clipboard for the life of the object (the
// former one comes back afterwards): it holds what was set, counts the settings, and needs no
// graphical application. Another program's copy is set with SetContent like any other. The
// native edit widgets keep using Qt's clipboard, so a test that mixes them with this one sees
// two clipboards.
class TestClipboard : public IClipboard {
public:
    TestClipboard();
    ~TestClipboard();
    TestClipboard(const TestClipboard&) = delete;
    TestClipboard& operator=(const TestClipboard&) = delete;

    void SetContent(const TMimeData& Content) override;
    std::vector<std::string> Formats() const override { return FContent.Formats(); }
    bool HasFormat(std::string_view MimeType) const override { return FContent.HasFormat(MimeType); }
    std::optional<std::string> Data(std::string_view MimeType) const override { return FContent.Data(MimeType); }

    // How often the content was set (AddClipboardFormat sets it once).
    int SetCount() const { return FSetCount; }

private:
    IClipboard* FSaved;
    TMimeData FContent;
    int FSetCount = 0;
};

}  // namespace plat::testing
