// Files of the grid's own text format read into a small grid (the tests' fake): any file loads or
// is refused with the grid's "corrupt file" error and the grid unchanged; a loaded grid keeps
// its texts inside its counts; the load holds no more heap than a small multiple of the file,
// whatever counts line 1 claims; and what was loaded saves to a file (ANSI or UTF-16) that loads
// back to the same grid, as far as the format keeps texts.
//
// Input: a selector byte (TextFormatChecks.h: SetUpGrid; bit 6 saves UTF-16), then the file.

#include "FuzzSupport.h"
#include "HeapPeak.h"
#include "TextFormatChecks.h"

#include "platform/core/Utf8.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

using skelda::fuzz::Check;
using skelda::grid::testing::FakeTextFormatGrid;
using skelda::grid::testing::TGridError;

namespace {

// A load holds the file, its text as UTF-8 (up to three bytes a byte) and the fake's cells.
constexpr std::size_t HeapPerInputByte = 48;
constexpr std::size_t HeapAllowanceBytes = 1 << 20;

// A file in memory, named through /proc, which the grid opens by name.
class MemoryFile {
public:
    MemoryFile() : FDescriptor(memfd_create("grid.txt", 0)) { Check(FDescriptor >= 0, "no file in memory"); }
    ~MemoryFile() { close(FDescriptor); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    void Write(const std::uint8_t* Data, std::size_t Size) const
    {
        for (std::size_t Done = 0; Done < Size;) {
            const ssize_t Written = write(FDescriptor, Data + Done, Size - Done);
            Check(Written > 0, "the input cannot be written");
            Done += static_cast<std::size_t>(Written);
        }
    }
    std::string Name() const { return "/proc/self/fd/" + std::to_string(FDescriptor); }

private:
    int FDescriptor;
};

// Saving writes a new file beside the old one and renames it, so it needs a real folder; one
// per process, removed when the process ends.
class SaveFolder {
public:
    SaveFolder()
    {
        std::string Pattern = (std::filesystem::temp_directory_path() / "skelda-text-format-XXXXXX").string();
        Check(mkdtemp(Pattern.data()) != nullptr, "no folder to save in");
        FPath = Pattern;
    }
    ~SaveFolder() { std::filesystem::remove_all(FPath); }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    std::string File() const { return FPath + "/saved.txt"; }

private:
    std::string FPath;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const skelda::fuzz::TSelected Input = skelda::fuzz::Select(Data, Size);
    MemoryFile File;
    File.Write(reinterpret_cast<const std::uint8_t*>(Input.Text.data()), Input.Text.size());

    FakeTextFormatGrid Grid;
    skelda::fuzz::SetUpGrid(Grid, Input.Selector);
    bool Loaded = false;
    const std::size_t PeakBytes = skelda::fuzz::PeakHeapGrowthBytes([&] {
        try {
            Grid.Format.File.LoadFromFile(File.Name());
            Loaded = true;
        } catch (const TGridError& E) {
            Check(std::string(E.what()).starts_with("File contains no data or corrupt file "), "refused otherwise",
                  E.what());
        }
    });
    Check(PeakBytes <= HeapPerInputByte * Input.Text.size() + HeapAllowanceBytes, "a load beyond its size cap",
          std::to_string(PeakBytes) + " bytes");
    if (!Loaded) {
        Check(Grid.ColCount() == 5 && Grid.RowCount() == 4 && Grid.Texts.empty() && Grid.Widths.empty() &&
                  Grid.Notices.empty(),
              "a refused file changed the grid");
        return 0;
    }
    skelda::fuzz::CheckLoadedGrid(Grid);

    // Writing walks every cell of the grid, which counts may make too many for one run.
    if (!skelda::fuzz::SmallEnoughToWrite(Grid))
        return 0;
    const bool Unicode = (Input.Selector & 0x40) != 0;
    static const SaveFolder Folder;
    Grid.Format.File.SaveToFile(Folder.File(), Unicode);
    FakeTextFormatGrid Back;
    Back.CopySettingsFrom(Grid);
    Back.Format.File.LoadFromFile(Folder.File());
    skelda::fuzz::CheckReadBack(
        Grid, Back,
        [Unicode](const std::string& Text) {
            return Unicode ? Text : plat::Windows1252ToUtf8(plat::Utf8ToWindows1252(Text));
        },
        false, [](const std::string&) { return false; });
    return 0;
}
