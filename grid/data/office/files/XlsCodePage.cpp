/*
 * Converts a legacy workbook's byte texts to UTF-8. The constructor decides once: either the
 * platform's Windows-1252 conversion, or an iconv descriptor opened from the code page's name,
 * recording the page when iconv refuses it. ToUtf8 resets the descriptor before each text,
 * converts through a fixed buffer, and puts U+FFFD for each byte iconv rejects. The descriptor
 * closes with the object, which cannot be copied.
 */
#include "grid/data/office/files/XlsCodePage.h"

#include "platform/core/Utf8.h"

#include <cerrno>
#include <iconv.h>

namespace skelda::grid {

struct TXlsCodePage::TConverter {
    iconv_t Handle;
};

namespace {

bool IsWindows1252(unsigned CodePage)
{
    return CodePage == 1252 || CodePage == 1200 || CodePage == 367 || CodePage == 32769;
}

// The names the system's iconv knows the code pages by where they are not CP<n>.
std::string IconvName(unsigned CodePage)
{
    switch (CodePage) {
        case 65001: return "UTF-8";
        case 708: return "ASMO-708";
        case 10000:
        case 32768: return "MACINTOSH";
        case 10001: return "SHIFT_JIS";
        case 10002: return "BIG5";
        case 10003: return "EUC-KR";
        case 10008: return "GB2312";
        case 10017: return "MACUKRAINIAN";
        case 10029: return "MAC-CENTRALEUROPE";
        case 10079: return "MAC-IS";
        default: return "CP" + std::to_string(CodePage);
    }
}

}  // namespace

TXlsCodePage::TXlsCodePage(unsigned CodePage)
{
    if (IsWindows1252(CodePage))
        return;
    const iconv_t handle = iconv_open("UTF-8", IconvName(CodePage).c_str());
    // iconv_open reports failure as (iconv_t)-1; FConverter then stays empty, so ToUtf8 reads the
    // text as Windows-1252.
    if (handle == reinterpret_cast<iconv_t>(-1)) {
        FUnknownPage = CodePage;
        return;
    }
    FConverter = std::make_unique<TConverter>(TConverter{handle});
}

TXlsCodePage::~TXlsCodePage()
{
    if (FConverter)
        iconv_close(FConverter->Handle);
}

std::string TXlsCodePage::ToUtf8(std::string_view Bytes) const
{
    if (!FConverter)
        return plat::Windows1252ToUtf8(Bytes);
    // Resets the shift state so that a stateful encoding left mid-sequence by an earlier text does
    // not carry into this one.
    iconv(FConverter->Handle, nullptr, nullptr, nullptr, nullptr);
    std::string text;
    char buffer[1024];
    char* in = const_cast<char*>(Bytes.data());
    std::size_t inLeft = Bytes.size();
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = iconv(FConverter->Handle, &in, &inLeft, &out, &outLeft);
        text.append(buffer, static_cast<std::size_t>(out - buffer));
        // E2BIG only means the buffer filled: the loop goes round with an empty buffer, keeping
        // what was already appended.
        if (done != static_cast<std::size_t>(-1) || errno == E2BIG)
            continue;
        // A byte the code page does not hold, or a sequence cut short by the text's end.
        text += "\xEF\xBF\xBD";
        // Skipping the one byte where iconv stopped makes progress certain. For three bytes whose
        // second is invalid, the result is the first converted, U+FFFD, then the third.
        ++in;
        --inLeft;
        iconv(FConverter->Handle, nullptr, nullptr, nullptr, nullptr);
    }
    return text;
}

}  // namespace skelda::grid
