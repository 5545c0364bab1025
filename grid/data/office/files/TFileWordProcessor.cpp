/*
 * Reads a .docx package into memory, gives its main document part to TDocBody and writes the
 * package back out. ReadDocx checks the signature, unpacks the parts and finds the main part
 * before any member is built, so the private constructor can build FBody from that part's bytes. A
 * new document keeps an empty package and only the default main part name, and SaveAs uses that
 * emptiness to choose between patching the package it read and building a minimal one.
 * TFileWordProcessor keeps the documents in opening order and acts on the last one.
 */
#include "grid/data/office/files/TFileWordProcessor.h"

#include "grid/data/office/files/PackageRelations.h"
#include "platform/core/Exception.h"

namespace skelda::grid {

namespace {

// The main part's name in a new package; it is also handed to MainDocumentPart when a package is
// read.
constexpr const char* kMainPart = "word/document.xml";

}  // namespace

struct TFileDocument::TRead {
    TPackageParts Package;
    std::string MainPart;
};

TFileDocument::TRead TFileDocument::ReadDocx(const std::string& FileName)
{
    TRead read;
    const std::string bytes = ReadFileBytes(FileName, MaxPackageBytes);
    if (!LooksLikeZip(bytes))
        throw plat::Exception("\"" + FileName + "\" is not a document (.docx content)");
    read.Package = ReadPackage(bytes, FileName);
    read.MainPart = MainDocumentPart(read.Package, kMainPart, FileName);
    // Checked here so that the FindPart in the private constructor's member list can be
    // dereferenced without a test.
    if (!FindPart(read.Package, read.MainPart))
        throw plat::Exception("\"" + FileName + "\" is not a document: part " + read.MainPart + " is missing");
    return read;
}

namespace {

// The three parts a package needs to open as a document: the content types that give the main
// part's type, the root relations that point at it, and the part itself.
TPackageParts NewPackage(std::string DocumentXml)
{
    return {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/word/document.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
         "</Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"word/document.xml\"/>"
         "</Relationships>"},
        {kMainPart, std::move(DocumentXml)},
    };
}

}  // namespace

// No package is kept, which is how SaveAs tells a new document from a read one.
TFileDocument::TFileDocument() : FMainPart(kMainPart) {}

// Delegates so that the file is read before any member exists; when ReadDocx raises, no document
// is built at all.
TFileDocument::TFileDocument(const std::string& FileName) : TFileDocument(ReadDocx(FileName), FileName) {}

// FBody is declared after FPackage and FMainPart, so both are set by the time its initializer
// looks the part up; the second argument names the file and part for FBody's errors.
TFileDocument::TFileDocument(TRead Read, const std::string& FileName)
    : FPackage(std::move(Read.Package)),
      FMainPart(std::move(Read.MainPart)),
      FBody(FindPart(FPackage, FMainPart)->Bytes, "\"" + FileName + "\" (" + FMainPart + ")")
{
}

bool TFileDocument::BookmarkExists(const std::string& Name) const
{
    return FBody.BookmarkPosition(Name).has_value();
}

int TFileDocument::GotoBookmark(const std::string& Name)
{
    const auto position = FBody.BookmarkPosition(Name);
    if (!position)
        throw plat::Exception("The bookmark \"" + Name + "\" does not exist");
    return *position;
}

IDocTable& TFileDocument::AddTable(int Start, int /*End*/, int NumRows, int NumColumns)
{
    return FBody.InsertTable(Start, NumRows, NumColumns);
}

void TFileDocument::SaveAs(const std::string& FileName)
{
    // Works on a copy, so the held package stays as it was read and a failed write changes nothing
    // the document keeps.
    TPackageParts parts = FPackage.empty() ? NewPackage(FBody.DocumentXml()) : FPackage;
    if (!FPackage.empty())
        FindPart(parts, FMainPart)->Bytes = FBody.DocumentXml();
    ReplaceFileBytes(FileName, WritePackage(parts, FileName));
}

IDocument& TFileWordProcessor::OpenDocument(const std::string& FileName)
{
    // When the constructor raises, make_unique throws before push_back, so the list and the active
    // document stay as they were.
    FDocuments.push_back(std::make_unique<TFileDocument>(FileName));
    return *FDocuments.back();
}

IDocument& TFileWordProcessor::AddDocument()
{
    FDocuments.push_back(std::make_unique<TFileDocument>());
    return *FDocuments.back();
}

int TFileWordProcessor::SelectionEnd() const
{
    // The selection is a collapsed position, so its end is the position itself.
    return Active().Selection();
}

TFileDocument& TFileWordProcessor::Active() const
{
    if (FDocuments.empty())
        throw plat::Exception("No document is open");
    return *FDocuments.back();
}

}  // namespace skelda::grid
