#pragma once

#include "grid/data/office/files/OfficeServers.h"
#include "grid/data/office/files/TDocBody.h"
#include "grid/data/office/files/ZipPackage.h"

#include <memory>
#include <string>
#include <vector>

namespace skelda::grid {

// A document held in memory (TDocBody holds its positions model), new or read from a .docx
// (word/document.xml, or the part the package names as its main document). The selection is a
// collapsed position, 0 when the document opens. SaveAs writes .docx content whatever the name:
// a read document's package with its main part replaced and every other part copied unchanged,
// or a minimal new package; the file is replaced only once written whole. The spelling display
// is kept only while the document is open: a saved document shows what its settings part says.
class TFileDocument final : public IDocument {
public:
    // A new document: one empty paragraph.
    TFileDocument();
    // Raises plat::Exception naming the file when it is no readable .docx package.
    explicit TFileDocument(const std::string& FileName);

    void SetShowSpellingErrors(bool Value) override { FShowSpellingErrors = Value; }
    bool BookmarkExists(const std::string& Name) const override;
    // The document's go-to hands out a range and leaves the selection where it is; raises for an
    // unknown name.
    int GotoBookmark(const std::string& Name) override;
    void AddParagraph() override { FBody.AppendParagraph(); }
    // End is not used: the table goes in at Start and nothing is replaced.
    IDocTable& AddTable(int Start, int End, int NumRows, int NumColumns) override;
    void SaveAs(const std::string& FileName) override;

    void TypeText(const std::string& Text) { FSelection = FBody.InsertText(FSelection, Text); }
    void TypeParagraph() { FSelection = FBody.InsertParagraphMark(FSelection); }
    // Lines are paragraphs here (there is no page layout): the last line starts where the last
    // paragraph does.
    void GotoLastLine() { FSelection = FBody.LastParagraphStart(); }
    int Selection() const { return FSelection; }

private:
    struct TRead;
    static TRead ReadDocx(const std::string& FileName);
    TFileDocument(TRead Read, const std::string& FileName);

    TPackageParts FPackage;
    std::string FMainPart;
    TDocBody FBody;
    int FSelection = 0;
    bool FShowSpellingErrors = true;
};

// The word processor answered from files: its open documents, the last opened or added being
// the active one, which the selection calls act on (they raise when no document is open).
class TFileWordProcessor final : public IWordProcessor {
public:
    IDocument& OpenDocument(const std::string& FileName) override;
    IDocument& AddDocument() override;
    int DocumentCount() const override { return static_cast<int>(FDocuments.size()); }
    IDocument& ActiveDocument() override { return Active(); }
    void TypeText(const std::string& Text) override { Active().TypeText(Text); }
    void TypeParagraph() override { Active().TypeParagraph(); }
    void GotoLastLine() override { Active().GotoLastLine(); }
    int SelectionEnd() const override;
    // Closes every document without saving.
    void Quit() override { FDocuments.clear(); }

private:
    TFileDocument& Active() const;

    std::vector<std::unique_ptr<TFileDocument>> FDocuments;
};

}  // namespace skelda::grid
