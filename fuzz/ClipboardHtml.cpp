// HTML fragments put on the clipboard: whatever the fragment, the envelope's offsets point at the
// document's start, right behind the start marker, at the end marker and at the end, and the
// fragment between them comes back unchanged.

#include "FuzzSupport.h"

#include "foundation/text/ClipboardHtml.h"

#include <cstdlib>

using skelda::fuzz::Check;

namespace {

std::size_t Offset(const std::string& Envelope, const std::string& Name)
{
    const std::size_t at = Envelope.find(Name + ":");
    Check(at != std::string::npos && at < Envelope.find("<!DOCTYPE"), "offset missing", Name);
    return std::strtoul(Envelope.c_str() + at + Name.size() + 1, nullptr, 10);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string fragment(skelda::fuzz::AsText(Data, Size));
    std::string text = fragment;
    skelda::foundation::MakeClipboardHTML(text);

    const std::size_t startHtml = Offset(text, "StartHTML");
    const std::size_t endHtml = Offset(text, "EndHTML");
    const std::size_t start = Offset(text, "StartFragment");
    const std::size_t end = Offset(text, "EndFragment");
    Check(startHtml <= start && start <= end && end <= endHtml, "offsets out of order", text.substr(0, startHtml));
    Check(endHtml == text.size(), "EndHTML is not the end", std::to_string(endHtml));
    Check(text.compare(startHtml, 9, "<!DOCTYPE") == 0, "StartHTML misses the document", std::to_string(startHtml));
    Check(start >= 20 && text.compare(start - 20, 20, "<!--StartFragment-->") == 0,
          "StartFragment is not behind its marker", std::to_string(start));
    Check(text.compare(end, 18, "<!--EndFragment-->") == 0, "EndFragment misses its marker", std::to_string(end));
    Check(text.substr(start, end - start) == fragment, "fragment changed");
    return 0;
}
