#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

// Office files (.xlsx, .docx) are ZIP packages of XML parts. A package is read whole into memory
// and written whole from memory, so that a file is only ever replaced by a complete one.
//
// Caps: a file is outside input, so no part may claim more than MaxPackagePartBytes once
// uncompressed and no package may hold more than MaxPackageParts parts; the reader checks the
// sizes the directory claims and then the bytes that really come out. Errors: plat::Exception
// naming the file (Origin) and what is wrong.
inline constexpr std::size_t MaxPackagePartBytes = std::size_t{256} << 20;
inline constexpr std::size_t MaxPackageBytes = std::size_t{512} << 20;
inline constexpr int MaxPackageParts = 10000;

struct TPackagePart {
    std::string Name;
    std::string Bytes;
};

// The parts in the order of the package's directory.
using TPackageParts = std::vector<TPackagePart>;

// Whether Bytes start like a ZIP file ("PK\3\4", or an empty archive's "PK\5\6").
[[nodiscard]] bool LooksLikeZip(std::string_view Bytes);

TPackageParts ReadPackage(std::string_view Bytes, const std::string& Origin);
// Deflated parts, in the given order.
std::string WritePackage(const TPackageParts& Parts, const std::string& Origin);

// The part of that name, or null.
const TPackagePart* FindPart(const TPackageParts& Parts, std::string_view Name);
TPackagePart* FindPart(TPackageParts& Parts, std::string_view Name);

// A file's bytes, at most MaxBytes (TFileContents.h: plat::EFOpenError naming the file and why
// when it cannot be read, is no file or is larger).
std::string ReadFileBytes(const std::string& FileName, std::size_t MaxBytes);
// Replaces the file with Bytes only once they are written whole; on failure the old file stays
// as it was and the error names the file.
void ReplaceFileBytes(const std::string& FileName, std::string_view Bytes);

}  // namespace skelda::grid
