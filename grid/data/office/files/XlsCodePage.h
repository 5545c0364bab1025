#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace skelda::grid {

// The byte texts of a BIFF5 workbook (Excel 5 and 95), in the code page its CODEPAGE record
// names, as UTF-8. Windows-1252 (also the default, and what the record's 1200, 367 and 32769
// stand for in such a file) is converted here; any other code page through the system's iconv,
// by the name the system gives it (CP<n>; UTF-8 for 65001, the Macintosh pages by their MAC
// names). A byte sequence the code page does not hold becomes U+FFFD. A code page the system
// cannot convert (0, one it does not know) is read as Windows-1252, and says so (UnknownPage), so
// that a refusal of the workbook can name it.
class TXlsCodePage {
public:
    explicit TXlsCodePage(unsigned CodePage);
    ~TXlsCodePage();
    TXlsCodePage(const TXlsCodePage&) = delete;
    TXlsCodePage& operator=(const TXlsCodePage&) = delete;

    std::string ToUtf8(std::string_view Bytes) const;
    // The file's code page when it is read as Windows-1252 in its place.
    std::optional<unsigned> UnknownPage() const { return FUnknownPage; }

private:
    struct TConverter;
    std::unique_ptr<TConverter> FConverter;  // none for Windows-1252
    std::optional<unsigned> FUnknownPage;
};

}  // namespace skelda::grid
