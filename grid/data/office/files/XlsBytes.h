#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace skelda::grid {

// Little-endian integers of the legacy workbook's container and records. A read past the end
// gives a value no caller takes for real: 0xFFFFFFFF (a free sector) and 0.
inline std::uint32_t XlsU32(std::string_view Bytes, std::size_t At)
{
    if (At > Bytes.size() || Bytes.size() - At < 4)
        return 0xFFFFFFFF;
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(Bytes[At + static_cast<std::size_t>(i)]);
    return value;
}

inline unsigned XlsU16(std::string_view Bytes, std::size_t At)
{
    if (At > Bytes.size() || Bytes.size() - At < 2)
        return 0;
    return static_cast<unsigned char>(Bytes[At]) | static_cast<unsigned>(static_cast<unsigned char>(Bytes[At + 1])) << 8;
}

}  // namespace skelda::grid
