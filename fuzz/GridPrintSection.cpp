// The print settings read from a section of an INI file (TPrintSettingsSection): whatever the
// file holds, nothing crashes and only the conversion error comes out, and then the settings are
// as they were; settings read in full write a section that reads back to the same settings.

#include "FuzzSupport.h"
#include "TempFolder.h"

#include "grid/data/persistence/TPrintSettingsSection.h"
#include "grid/settings/TPrintSettings.h"
#include "platform/core/Exception.h"
#include "platform/core/TStringList.h"
#include "platform/system/TIniFile.h"

#include <fstream>
#include <string>

using skelda::fuzz::Check;
using skelda::grid::TPrintSettings;
using skelda::grid::TPrintSettingsSection;

namespace {

// The settings as the section they write.
std::string Written(const TPrintSettings& Settings, const std::string& NoFile)
{
    plat::TIniFile Ini(NoFile);
    TPrintSettingsSection::Write(Settings, Ini, "Print");
    plat::TStringList Lines;
    Ini.ReadSectionValues("Print", Lines);
    return Lines.GetText();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    static const skelda::fuzz::TTempFolder Folder("print-section");
    const std::string FileName = Folder.File("print.ini");
    const std::string NoFile = Folder.File("none.ini");
    std::ofstream(FileName, std::ios::binary | std::ios::trunc)
        << "[Print]\n" << skelda::fuzz::AsText(Data, Size);
    const plat::TIniFile Ini(FileName);

    TPrintSettings Settings;
    Settings.SetPagePrefix("Page ");
    Settings.TitleLines().SetText("first\r\nC:\\new");
    const std::string Before = Written(Settings, NoFile);
    try {
        TPrintSettingsSection::Read(Settings, Ini, "Print");
    } catch (const plat::EConvertError&) {
        Check(Written(Settings, NoFile) == Before, "a refused section changed the settings");
        return 0;
    }
    const std::string After = Written(Settings, NoFile);
    std::ofstream(FileName, std::ios::binary | std::ios::trunc) << "[Print]\n" << After;
    TPrintSettings Back;
    try {
        TPrintSettingsSection::Read(Back, plat::TIniFile(FileName), "Print");
    } catch (const plat::EConvertError& E) {
        skelda::fuzz::Finding("a written section does not read back", After + ": " + E.Message());
    }
    Check(Written(Back, NoFile) == After, "a written section reads back otherwise", After);
    return 0;
}
