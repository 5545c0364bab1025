// Delimited, fixed-width and plain text files: the grid's methods forward to its part
// (grid/data/delimited).

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/delimited/TDelimitedText.h"

namespace skelda::grid {

// Like every method down to LoadFromFixed, this only forwards its arguments unchanged to a member
// of FDelimited: Csv here and for the next four, Plain for the ASCII pair, Fixed for the
// fixed-width pair.
void TVezEzuzorEvad::SaveToCSV(const std::string& FileName, bool Unicode)
{
    FDelimited->Csv.SaveToCSV(FileName, Unicode);
}
void TVezEzuzorEvad::AppendToCSV(const std::string& FileName, bool Unicode)
{
    FDelimited->Csv.AppendToCSV(FileName, Unicode);
}
// MaxRows goes through as given, so what a limit of zero or a negative value means is decided by
// the Csv part, not here.
void TVezEzuzorEvad::LoadFromCSV(const std::string& FileName, int MaxRows)
{
    FDelimited->Csv.LoadFromCSV(FileName, MaxRows);
}
void TVezEzuzorEvad::InsertFromCSV(const std::string& FileName, int MaxRows)
{
    FDelimited->Csv.InsertFromCSV(FileName, MaxRows);
}
void TVezEzuzorEvad::LoadFromCSVStream(plat::TStream& AStream, int MaxRows)
{
    FDelimited->Csv.LoadFromCSVStream(AStream, MaxRows);
}
void TVezEzuzorEvad::SaveToASCII(const std::string& FileName, bool Unicode)
{
    FDelimited->Plain.SaveToASCII(FileName, Unicode);
}
void TVezEzuzorEvad::AppendToASCII(const std::string& FileName, bool Unicode)
{
    FDelimited->Plain.AppendToASCII(FileName, Unicode);
}
// WidthsChars is a non-const reference, so the caller's list may come back changed by the
// fixed-width writer.
void TVezEzuzorEvad::SaveToFixed(const std::string& FileName, TIntList& WidthsChars)
{
    FDelimited->Fixed.SaveToFixed(FileName, WidthsChars);
}
void TVezEzuzorEvad::LoadFromFixed(
    const std::string& FileName, const TIntList& PositionsChars, bool DoTrim, int MaxRows)
{
    FDelimited->Fixed.LoadFromFixed(FileName, PositionsChars, DoTrim, MaxRows);
}

}  // namespace skelda::grid
