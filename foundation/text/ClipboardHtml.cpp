/*
 * Builds the clipboard's HTML envelope: a header of fixed fields, each a byte offset into the
 * whole result, then a fixed document around the fragment. The offsets depend on the header's own
 * length, which depends on how many digits each offset gets. MakeClipboardHTML therefore settles
 * the digit count first and only then computes the offsets from the constant lengths of the parts.
 */
#include "foundation/text/ClipboardHtml.h"

#include <string_view>

namespace skelda::foundation {

namespace {

constexpr std::string_view Version = "Version:1.0\r\n";
constexpr std::string_view Names[] = {"StartHTML:", "EndHTML:", "StartFragment:", "EndFragment:"};
constexpr std::string_view DocType = R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">)";
constexpr std::string_view Opening =
    R"(<html><head><META http-equiv=Content-Type content="text/html; charset=iso-8859-1"></head><body><!--StartFragment-->)";
constexpr std::string_view Closing = "<!--EndFragment--></body></html>";

// The version line, plus each name with its digits and CR LF; with 8 digits that is 13 + 20 + 18 +
// 24 + 22 = 97.
std::size_t HeaderSize(std::size_t Digits)
{
    std::size_t Size = Version.size();
    for (const std::string_view Name : Names)
        Size += Name.size() + Digits + 2;
    return Size;
}

void AppendField(std::string& Text, std::string_view Name, std::size_t Offset, std::size_t Digits)
{
    const std::string Number = std::to_string(Offset);
    // Each number is padded with leading zeros to Digits, so every field has the same width; no
    // offset is longer than EndHTML, whose width the loop already fitted.
    Text.append(Name).append(Digits - Number.size(), '0').append(Number).append("\r\n");
}

}  // namespace

void MakeClipboardHTML(std::string& Text)
{
    // A wider number lengthens the header and so moves every offset: widen until the largest fits.
    std::size_t Digits = 8;
    const auto EndHTML = [&] { return HeaderSize(Digits) + DocType.size() + Opening.size() + Text.size() + Closing.size(); };
    // Each extra digit adds four bytes to the header, so EndHTML is recomputed before every test.
    while (std::to_string(EndHTML()).size() > Digits)
        ++Digits;
    const std::size_t StartFragment = HeaderSize(Digits) + DocType.size() + Opening.size();
    const std::size_t EndFragment = StartFragment + Text.size();

    std::string Envelope(Version);
    // StartHTML is the end of the header, where the DOCTYPE begins.
    AppendField(Envelope, Names[0], HeaderSize(Digits), Digits);
    AppendField(Envelope, Names[1], EndHTML(), Digits);
    AppendField(Envelope, Names[2], StartFragment, Digits);
    AppendField(Envelope, Names[3], EndFragment, Digits);
    Envelope.reserve(EndHTML());
    Envelope.append(DocType).append(Opening).append(Text).append(Closing);
    Text = std::move(Envelope);
}

}  // namespace skelda::foundation
