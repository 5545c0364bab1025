/*
 * Gives each test a scratch folder under the system temp directory, named by process id and test
 * name, which is emptied before the test and removed afterwards. Helpers build paths inside it,
 * find shared data files, write raw bytes, and read a file back either whole or as the named parts
 * of a package through ReadPackage.
 */
#pragma once

#include "grid/data/office/files/ZipPackage.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace skelda::grid::testing {

// A folder of its own for each test's files, removed afterwards.
class OfficeFilesTest : public ::testing::Test {
protected:
    OfficeFilesTest()
        : FDir(std::filesystem::temp_directory_path() /
               ("skelda-office-files-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        // Removing first clears leftovers from an earlier run with the same process id and test
        // name.
        std::filesystem::remove_all(FDir);
        std::filesystem::create_directories(FDir);
    }
    ~OfficeFilesTest() override { std::filesystem::remove_all(FDir); }

    std::string Path(const std::string& Name) const { return (FDir / Name).string(); }

    static std::string DataFile(const std::string& Name) { return std::string(SKELDA_OFFICE_TEST_DATA) + "/" + Name; }

    static void WriteFile(const std::string& FileName, const std::string& Bytes)
    {
        // The unnamed stream flushes and closes at the end of the statement, so the file is
        // complete when this returns.
        std::ofstream(FileName, std::ios::binary) << Bytes;
    }

    static std::string FileBytes(const std::string& FileName) { return ReadFileBytes(FileName, MaxPackageBytes); }

    // The parts of a package file by name.
    static std::map<std::string, std::string> Parts(const std::string& FileName)
    {
        std::map<std::string, std::string> parts;
        // The map is keyed by name, so of two parts with the same name the later one's bytes are
        // kept.
        for (TPackagePart& part : ReadPackage(FileBytes(FileName), FileName))
            parts[part.Name] = std::move(part.Bytes);
        return parts;
    }

private:
    std::filesystem::path FDir;
};

}  // namespace skelda::grid::testing
