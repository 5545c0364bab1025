// Rich text of grid cells as it arrives from files and pastes: any input reads without a crash
// or a hang, well-formed UTF-8 stays well-formed, text without rich-text syntax passes unchanged,
// the text read is never longer than its source, and what was read, written as rich text, reads
// back the same (written 7-bit).

#include "FuzzSupport.h"

#include "foundation/text/TRtfReader.h"
#include "foundation/text/TRtfWriter.h"
#include "platform/core/Utf8.h"

#include <string>

using skelda::fuzz::Check;
using skelda::foundation::TRtfReader;
using skelda::foundation::TRtfRun;
using skelda::foundation::TRtfText;
using skelda::foundation::TRtfWriter;

namespace {

// Runs are what a painter switches fonts for: never empty, and a new style or offset each.
void CheckRuns(const TRtfText& Text)
{
    for (const auto& Line : Text.Lines)
        for (std::size_t I = 0; I < Line.size(); ++I) {
            Check(!Line[I].Text.empty(), "empty run");
            Check(I == 0 || Line[I].Style != Line[I - 1].Style || Line[I].OffsetTwips != Line[I - 1].OffsetTwips,
                  "two runs of one format side by side");
            Check(Line[I].OffsetTwips % 10 == 0, "an offset between half-points", std::to_string(Line[I].OffsetTwips));
        }
}

bool AllValidUtf8(const TRtfText& Text)
{
    for (const auto& Line : Text.Lines)
        for (const TRtfRun& Run : Line)
            if (!plat::IsValidUtf8(Run.Text))
                return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view Rtf = skelda::fuzz::AsText(Data, Size);
    const TRtfText Text = TRtfReader::Read(Rtf);
    Check(!Text.Lines.empty(), "no line at all");
    CheckRuns(Text);

    // Every escape is at least as long as what it stands for, and \par (CR LF) too.
    const std::string Plain = Text.PlainText();
    Check(Plain.size() <= Rtf.size(), "text longer than its source", std::to_string(Plain.size()));

    if (plat::IsValidUtf8(Rtf))
        Check(plat::IsValidUtf8(Plain), "ill-formed UTF-8 out of well-formed UTF-8", Plain);
    if (Rtf.find_first_of("{}\\\r\n") == std::string_view::npos)
        Check(Plain == Rtf, "plain text changed", Plain);

    // The writer takes UTF-8; bytes that are not are written as U+FFFD.
    if (AllValidUtf8(Text)) {
        const std::string Written = TRtfWriter::Write(Text);
        for (const char C : Written)
            Check(static_cast<unsigned char>(C) < 0x80, "a byte beyond 7 bits written", Written);
        Check(TRtfReader::Read(Written) == Text, "written text reads back otherwise", Written);
    }
    return 0;
}
