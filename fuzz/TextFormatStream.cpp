// Streams of the grid's own text format read into a small grid (the tests' fake): any stream
// loads, or fails with a conversion error or the grid's "corrupt grid counts" error; the stream is
// left at the start of a line (or before a last odd byte), never before where it started; the
// grid keeps its texts inside its counts; the load holds no more heap than a small multiple of
// the stream; and the loaded grid saves to a stream that loads back to the same grid, leaving
// what follows it in the stream for the caller.
//
// Input: a selector byte (TextFormatChecks.h: SetUpGrid; bit 6 starts the stream at byte 1 of
// the input, so that odd positions are read too), then the stream's bytes.

#include "FuzzSupport.h"
#include "HeapPeak.h"
#include "TextFormatChecks.h"

#include "grid/data/textformat/TBlockTextWriter.h"
#include "platform/core/Exception.h"
#include "platform/core/TStream.h"

#include <cstdint>
#include <string>

using skelda::fuzz::Check;
using skelda::grid::testing::FakeTextFormatGrid;
using skelda::grid::testing::TGridError;

namespace {

// A load holds a block of the stream, a line in UTF-16 and UTF-8, and the fake's cells.
constexpr std::size_t HeapPerInputByte = 48;
constexpr std::size_t HeapAllowanceBytes = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const skelda::fuzz::TSelected Input = skelda::fuzz::Select(Data, Size);
    plat::TMemoryStream Stream;
    Stream.WriteBuffer(Input.Text.data(), static_cast<std::int64_t>(Input.Text.size()));
    const std::int64_t Start = (Input.Selector & 0x40) != 0 && !Input.Text.empty() ? 1 : 0;
    Stream.SetPosition(Start);

    FakeTextFormatGrid Grid;
    skelda::fuzz::SetUpGrid(Grid, Input.Selector);
    bool Refused = false;
    const std::size_t PeakBytes = skelda::fuzz::PeakHeapGrowthBytes([&] {
        try {
            Grid.Format.Stream.LoadFromStream(Stream);
        } catch (const plat::EConvertError&) {
        } catch (const TGridError& E) {
            Check(std::string(E.what()) == "Stream contains corrupt grid counts", "refused otherwise", E.what());
            Refused = true;
        }
    });
    Check(PeakBytes <= HeapPerInputByte * Input.Text.size() + HeapAllowanceBytes, "a load beyond its size cap",
          std::to_string(PeakBytes) + " bytes");
    const std::int64_t Position = Stream.GetPosition();
    Check(Position >= Start && Position <= Stream.GetSize(), "the stream left outside the data",
          std::to_string(Position));
    Check((Position - Start) % 2 == 0, "the stream left inside a unit", std::to_string(Position));
    if (Refused)
        Check(Grid.ColCount() == 5 && Grid.RowCount() == 4 && Grid.Notices.empty(), "refused counts changed the grid");
    skelda::fuzz::CheckLoadedGrid(Grid);

    // Writing walks every cell of the grid, which counts may make too many for one run.
    if (!skelda::fuzz::SmallEnoughToWrite(Grid))
        return 0;
    // Written after other data and followed by a line that is none of the grid's.
    plat::TMemoryStream Saved;
    Saved.WriteBuffer("xy", 2);
    Grid.Format.Stream.SaveToStream(Saved);
    const std::int64_t End = Saved.GetPosition();
    skelda::grid::TBlockTextWriter Tail(Saved, true);
    Tail.Pending() = "tail\r\n";
    Tail.Flush();
    Saved.SetPosition(2);
    FakeTextFormatGrid Back;
    Back.CopySettingsFrom(Grid);
    Back.Format.Stream.LoadFromStream(Saved);
    Check(Saved.GetPosition() == End, "the stream left elsewhere than after the grid",
          std::to_string(Saved.GetPosition()));
    skelda::fuzz::CheckReadBack(
        Grid, Back, [](const std::string& Text) { return Text; }, true,
        // A line feed inside a stream line is text, and the encoding gives characters 9 and 1
        // beside it a meaning they did not have.
        [](const std::string& Text) {
            return Text.find('\n') != std::string::npos && Text.find_first_of("\x09\x01") != std::string::npos;
        });
    return 0;
}
