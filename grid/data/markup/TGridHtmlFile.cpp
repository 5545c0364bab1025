/*
 * Builds an HTML file's text in memory and writes it in one step. SaveToHTML and AppendToHTML both
 * call WriteHTMLFile and differ only in Append. WriteHTMLFile joins the old file's text when
 * appending, the header file, the table TGridHtmlTable builds for the file's absolute folder, and
 * the footer file, ending each part with a line break. It writes the result as UTF-8, UTF-16 or
 * 7-bit ANSI according to the XHTML and Unicode settings, then may open the file through the
 * shell.
 */
#include "grid/data/markup/TGridHtmlFile.h"

#include "grid/data/markup/MarkupEncodings.h"
#include "grid/data/markup/TGridHtmlTable.h"
#include "grid/data/markup/TMarkupHost.h"
#include "grid/settings/THTMLSettings.h"
#include "grid/support/TextFileBytes.h"
#include "platform/core/Exception.h"
#include "platform/core/TStream.h"
#include "platform/system/Environment.h"
#include "platform/system/Shell.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>

namespace skelda::grid {

namespace {

// Text followed by a line end, unless it is empty or ends in one.
void AppendLines(std::string& Out, const std::string& Text)
{
    Out += Text;
    // The check looks at the end of Out, not of Text. For example, "abc" becomes "abc\r\n", while
    // "abc\n" stays as it is.
    if (!Out.empty() && Out.back() != '\n' && Out.back() != '\r')
        Out += "\r\n";
}

// A file URL of an absolute path, with every byte outside the plain path characters
// percent-encoded, as the shell's strict URL parsing wants it.
std::string FileUrl(const std::string& Path)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string Url = "file://";
    for (const char C : Path) {
        const auto Byte = static_cast<unsigned char>(C);
        if (std::isalnum(Byte) || std::string_view("/-._~").find(C) != std::string_view::npos)
            Url += C;
        else {
            Url += '%';
            Url += Hex[Byte >> 4];
            Url += Hex[Byte & 0xF];
        }
    }
    return Url;
}

}  // namespace

void TGridHtmlFile::SaveToHTML(const std::string& FileName, bool Show, bool Unicode)
{
    WriteHTMLFile(FileName, false, Unicode, Show);
}

void TGridHtmlFile::AppendToHTML(const std::string& FileName, bool Show, bool Unicode)
{
    WriteHTMLFile(FileName, true, Unicode, Show);
}

void TGridHtmlFile::WriteHTMLFile(const std::string& FileName, bool Append, bool Unicode, bool Show)
{
    const THTMLSettings& Settings = FHost.HTMLSettings();
    std::string Out;
    if (Append) {
        try {
            // Any plat::Exception while reading the old file, such as a missing file, clears Out,
            // so the save goes on as a new file. Header and footer read errors are not caught and
            // stop the write.
            AppendLines(Out, ReadFileText(FileName));
        } catch (const plat::Exception&) {
            Out.clear();
        }
    }
    if (!Settings.GetHeaderFile().empty())
        AppendLines(Out, ReadFileText(Settings.GetHeaderFile()));

    // The absolute folder with a trailing "/" is the prefix the table puts before "images/". For
    // "out.html" opened from /home/u, Dir is "/home/u/", so the pictures land beside the HTML
    // file.
    const std::filesystem::path Absolute = std::filesystem::absolute(FileName);
    std::string Dir = Absolute.parent_path().string();
    if (Dir.empty() || Dir.back() != '/')
        Dir += '/';
    AppendLines(Out, FTable.SaveToHTMLString(Dir));
    if (!Settings.GetFooterFile().empty())
        AppendLines(Out, ReadFileText(Settings.GetFooterFile()));

    if (Settings.GetXHTML())
        ReplaceFileText(FileName, Out, TTextFileEncoding::Utf8);
    else if (Unicode)
        ReplaceFileText(FileName, Out, TTextFileEncoding::Utf16WithMark);
    else  // 7-bit text, which is its own ANSI form
        ReplaceFileText(FileName, SingleByteWithCharRefs(Out, 0x7F), TTextFileEncoding::Ansi);

    // When the environment has no shell, the preview is skipped without an error.
    if (Show || Settings.GetAutoPreview())
        if (plat::IShell* Shell = plat::Env().Shell)
            Shell->OpenUrl(FileUrl(Absolute.string()));
}

}  // namespace skelda::grid
