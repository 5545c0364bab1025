#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace skelda::bench {

// A file in the temporary folder that a benchmark writes once, through Write, and removes when
// the program ends.
struct TBenchFile {
    TBenchFile(const std::string& Leaf, const std::function<void(const std::string& Name)>& Write)
        : Name((std::filesystem::temp_directory_path() / Leaf).string())
    {
        Write(Name);
        Bytes = std::filesystem::file_size(Name);
    }
    ~TBenchFile() { std::remove(Name.c_str()); }
    TBenchFile(const TBenchFile&) = delete;
    TBenchFile& operator=(const TBenchFile&) = delete;

    std::string Name;
    std::uintmax_t Bytes = 0;
};

}  // namespace skelda::bench
