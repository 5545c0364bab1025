#pragma once

#include <string>
#include <string_view>

namespace skelda::grid {

class TPersistenceHost;

// The grid's colours, fonts and looks as a text file of "<key>=<value>" lines, one per property
// in a fixed order: colours by name where they have one, else "$" and eight hexadecimal digits
// (plat::ColorToString); Booleans "true" or "false"; integers in decimal; a font as the four
// lines <Name>.Color, <Name>.Style (the present styles among "fsBold", "fsItalic",
// "fsUnderline", "fsStrikeOut", separated by ","), <Name>.Size (points) and <Name>.Name;
// enumerations by their value names, the look by its stored name ("glCustom" for the custom one).
//
// Reading finds keys without regard to case (the first line of a key counts) and checks every
// value before it applies any, through the grid's setters, in the order of the file except that
// the grid-line colours come right after the search footer's: the look, which brings colours of
// its own, comes after the control look's keys and before those of the search footer, the grid
// lines, grouping and background. A missing key leaves its property as it is. An empty colour is
// no colour (clNone); a Boolean is true exactly for "true" in any case; a font style holds each
// style its text names; a value name of no enumeration value leaves that property as it is.
//
// Errors, raised before anything changes: plat::EConvertError "<key>: <reason>" for a colour
// plat::StringToColor refuses, and for an integer that is none or lies outside what its
// property holds (the balloon's transparency 0 .. 255, sizes and line widths 0 or more).
// The files: plat::EFCreateError "Cannot Create <file>" when the file cannot be written (the old
// one then stays as it was), plat::EFOpenError "Cannot open file <file>" when it cannot be read.
class TVisualPropsFile {
public:
    explicit TVisualPropsFile(TPersistenceHost& AHost) : FHost(AHost) {}

    std::string Format() const;
    void Apply(std::string_view Text);

    void SaveToFile(const std::string& FileName) const;
    void LoadFromFile(const std::string& FileName);

private:
    TPersistenceHost& FHost;
};

}  // namespace skelda::grid
