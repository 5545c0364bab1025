#pragma once

#include <string>
#include <string_view>

namespace plat {
class TIniFile;
}  // namespace plat

namespace skelda::grid {

class TPrintSettings;

// The print settings as a section of an INI file, key by key in a fixed order: Booleans "Y" or
// "N", enumerations by ordinal, colours as decimal integers, font styles as a bit set (1 bold,
// 2 italic, 4 underline, 8 strike-out). "TitleLines" holds the title's lines as one text, each
// line break written as the two characters "\n" and each "\" as "\\" (a file of older writers,
// which holds no "\\", reads as it did). The other texts (date format, title, page texts, font
// names) keep their line breaks the same way: CR as "\r", LF as "\n" and "\" as "\\", so that
// CR LF, LF and a lone CR each read back as written; other backslashes of older files stay. A
// text whose ends are blanks, or that starts and ends with '"', is written in double quotes,
// which reading takes off, so that nothing is trimmed.
//
// Reading checks every key before any setting changes; a missing key leaves its setting as it
// is. A Boolean is true exactly for "Y"; "Borders", "BorderStyle", "FitToPage" and "Orientation"
// outside their ordinals leave their setting as it is, "Date", "PageNr", "Title" and "Time"
// outside 1 .. 6 read as ppNone; a font style is set as stored. Errors: plat::EConvertError
// "<key>: <reason>" for an integer that is none, and a font style outside 0 .. 15.
class TPrintSettingsSection {
public:
    static void Write(const TPrintSettings& Settings, plat::TIniFile& Ini, const std::string& Section);
    // Into Settings, all keys or none.
    static void Read(TPrintSettings& Settings, const plat::TIniFile& Ini, const std::string& Section);
};

// The title lines' text in "TitleLines" and back.
std::string EscapeTitleLines(std::string_view Text);
std::string UnescapeTitleLines(std::string_view Text);

}  // namespace skelda::grid
