// Spreadsheet workbooks, word-processor documents and database files: the grid's methods forward
// to its part (grid/data/office), which the grid answers in hosts/TOfficeHostAdapter.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/office/TOfficeExchange.h"
#include "grid/data/office/files/TFileOfficeServers.h"
#include "grid/model/ZOdeVuzeViriz.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/core/TStringList.h"

namespace skelda::grid {

// The sheet names come back in a list that the caller owns through the returned unique_ptr.
std::unique_ptr<plat::TStringList> TVezEzuzorEvad::GetXLSSheets(const std::string& FileName)
{
    return FOffice->Workbook.GetXLSSheets(FileName);
}
// Workbook loads and saves go to the Workbook part, documents to the Document part and database
// tables to the Database part; each call passes its names and flags on unchanged.
void TVezEzuzorEvad::LoadFromXLS(const std::string& FileName) { FOffice->Workbook.LoadFromXLS(FileName); }
void TVezEzuzorEvad::LoadFromXLSSheet(const std::string& FileName, const std::string& SheetName)
{
    FOffice->Workbook.LoadFromXLSSheet(FileName, SheetName);
}
void TVezEzuzorEvad::SaveToXLS(const std::string& FileName, bool CreateNewSheet)
{
    FOffice->Workbook.SaveToXLS(FileName, CreateNewSheet);
}
void TVezEzuzorEvad::SaveToXLSSheet(const std::string& FileName, const std::string& SheetName)
{
    FOffice->Workbook.SaveToXLSSheet(FileName, SheetName);
}
void TVezEzuzorEvad::SaveToDOC(const std::string& FileName, bool CreateNewDocument)
{
    FOffice->Document.SaveToDOC(FileName, CreateNewDocument);
}
void TVezEzuzorEvad::AppendToDoc(const std::string& FileName, const std::string& Bookmark)
{
    FOffice->Document.AppendToDoc(FileName, Bookmark);
}
// The table name here and the SQL text below reach the Database part as given; the grid does not
// read or check them.
void TVezEzuzorEvad::LoadFromMDBTable(const std::string& FileName, const std::string& Table)
{
    FOffice->Database.LoadFromMDBTable(FileName, Table);
}
void TVezEzuzorEvad::LoadFromMDBSQL(const std::string& FileName, const std::string& SQL)
{
    FOffice->Database.LoadFromMDBSQL(FileName, SQL);
}

}  // namespace skelda::grid
