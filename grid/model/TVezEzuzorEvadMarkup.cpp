// HTML and XML files: the grid's methods forward to its part (grid/data/markup).

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/markup/TMarkupExchange.h"

namespace skelda::grid {

// The string form comes from the Table part, while the file saves and appends below go to the Html
// part; Dir is passed through unchanged.
std::string TVezEzuzorEvad::SaveToHTMLString(const std::string& Dir) { return FMarkup->Table.SaveToHTMLString(Dir); }
void TVezEzuzorEvad::SaveToHTML(const std::string& FileName, bool Show, bool Unicode)
{
    FMarkup->Html.SaveToHTML(FileName, Show, Unicode);
}
void TVezEzuzorEvad::AppendToHTML(const std::string& FileName, bool Show, bool Unicode)
{
    FMarkup->Html.AppendToHTML(FileName, Show, Unicode);
}
// Every argument, the field description list included, goes unchanged to the Xml part, as
// LoadFromXML's two flags do below.
void TVezEzuzorEvad::SaveToXML(const std::string& FileName, const std::string& ListDescr,
                               const std::string& RecordDescr, const plat::TStrings* FieldDescr,
                               bool ExportEmptyCells)
{
    FMarkup->Xml.SaveToXML(FileName, ListDescr, RecordDescr, FieldDescr, ExportEmptyCells);
}
void TVezEzuzorEvad::LoadFromXML(const std::string& FileName, bool LevelToRow, bool LoadFieldDescr)
{
    FMarkup->Xml.LoadFromXML(FileName, LevelToRow, LoadFieldDescr);
}

}  // namespace skelda::grid
