#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace skelda::grid {

// The byte texts of a BIFF5 workbook (Excel 5 and 95), in the code page its CODEPAGE record
// names, as UTF-8. Windows-1252 (also the default, and what the record's 1200, 367 and 32769
// stand for in such a file) is converted here; any other code page through the system's iconv
// (CP<n>, and MACINTOSH for 10000 and 32768). A byte sequence the code page does not hold
// becomes U+FFFD. Raises plat::Exception naming the code page when the system cannot convert it.
class TXlsCodePage {
public:
    explicit TXlsCodePage(unsigned CodePage);
    ~TXlsCodePage();
    TXlsCodePage(const TXlsCodePage&) = delete;
    TXlsCodePage& operator=(const TXlsCodePage&) = delete;

    std::string ToUtf8(std::string_view Bytes) const;

private:
    struct TConverter;
    std::unique_ptr<TConverter> FConverter;  // none for Windows-1252
};

}  // namespace skelda::grid
