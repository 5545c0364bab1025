// A workbook's shared-string table and worksheets read from random bytes, as the package reader
// hands them their parts: a read ends in cells or in plat::Exception, never in a crash. What is
// read keeps to the sheet limits and to the cell budget, every kept cell has content, and the
// used range is the box around them. The escapes of office texts written and read back give the
// text again. A part read a piece at a time reads as it does whole, pieces of any size, or is
// refused as whole.
//
// Input: a byte choosing the part (bit 0: shared strings, else a worksheet), then the XML.

#include "FuzzSupport.h"

#include "grid/data/office/files/XlsxSheetXml.h"
#include "platform/core/Exception.h"
#include "tests/grid/data/office/files/ReferenceXmlPieces.h"

#include <cstdint>
#include <memory>
#include <string>

using skelda::fuzz::Check;
namespace grid = skelda::grid;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    // Parts are capped far higher in the reader; small inputs keep one execution cheap.
    if (Size > (1u << 20))
        return 0;
    const auto [selector, text] = skelda::fuzz::Select(Data, Size);
    const std::string decoded = grid::DecodeOfficeEscapes(text);
    Check(grid::DecodeOfficeEscapes(grid::EncodeOfficeEscapes(text)) == std::string(text), "escapes lost text");

    // The part in pieces of 1 to 64 bytes (a piece ends at the first child's end past its size).
    const std::size_t pieceBytes = 1 + (selector >> 2) % 64;
    const std::string_view local = selector & 2 ? "sheetData" : "";
    Check(grid::testing::XmlPiecesSeen(text, local, pieceBytes) == grid::testing::XmlPiecesSeen(text, local, SIZE_MAX),
          "a part read in pieces reads otherwise than whole");

    constexpr std::size_t budget = 1000;
    std::size_t left = budget;
    try {
        if (selector & 1) {
            const auto strings = grid::ReadSharedStrings(text, "sst", left);
            Check(strings->Count() == budget - left, "shared strings beside the budget");
            return 0;
        }
        auto shared = std::make_shared<grid::TSharedTexts>();
        for (const char* sharedText : {"zero", "one", ""})
            shared->Add(sharedText);
        const grid::TWorksheetXml sheet = grid::ReadWorksheetXml(text, shared, "sheet", left);
        Check(sheet.Cells.Count() <= budget - left, "more cells kept than counted");
        const auto used = sheet.Cells.UsedArea();
        Check(used.has_value() == (sheet.Cells.Count() > 0), "used range of an empty sheet");
        Check(sheet.ActiveCellRow >= 1 && sheet.ActiveCellRow <= grid::MaxSheetRows, "active row outside the sheet");
        sheet.Cells.ForEach([&](int Row, int Col, const grid::TSheetValue& Value) {
            Check(Row >= used->FirstRow && Row <= used->LastRow && Col >= used->FirstCol && Col <= used->LastCol,
                  "cell outside the used range");
            Check(Value.Kind != grid::TSheetValue::EKind::Empty, "empty cell kept");
            Check(Value.Kind != grid::TSheetValue::EKind::Text || !Value.Text.empty(), "empty text kept");
        });
    } catch (const plat::Exception&) {
    }
    return 0;
}
