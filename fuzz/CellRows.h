#pragma once

#include <string>
#include <string_view>
#include <vector>

// Rows of cell texts, as the delimited-text fuzz targets write and expect them back.
using TRows = std::vector<std::vector<std::string>>;

// The cells a fuzz input stands for: byte 1 starts a new row, byte 0 a new cell in the row.
inline TRows SplitCells(std::string_view Text)
{
    TRows rows(1, std::vector<std::string>(1));
    for (const char c : Text) {
        if (c == '\x01')
            rows.emplace_back(1);
        else if (c == '\0')
            rows.back().emplace_back();
        else
            rows.back().back() += c;
    }
    return rows;
}
