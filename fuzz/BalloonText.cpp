// Any cell text through the balloon's text routine (plain, mini-HTML, rich text or packed wide
// text, and the titles the owner may give): the balloon shows well-formed UTF-8, never more than
// its limit of characters, the cut text ending in "...", and a text within the limit that needs
// no cleaning passes unchanged.

#include "FuzzSupport.h"

#include "grid/model/frame/BalloonText.h"
#include "foundation/text/TextKinds.h"
#include "platform/core/Utf8.h"

#include <string>

using skelda::fuzz::Check;

namespace {

void CheckCut(const std::string& Shown, int Limit)
{
    Check(plat::IsValidUtf8(Shown), "balloon text is not UTF-8");
    const int Length = plat::Utf8Length(Shown);
    Check(Length <= Limit, "balloon text past its limit", std::to_string(Length));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    // A cell holds far less than this; longer inputs only make the run slow.
    if (Size > 20000)
        return 0;
    const auto [Selector, Text] = skelda::fuzz::Select(Data, Size);
    const bool HtmlEnabled = (Selector & 1) != 0;
    const std::string Shown = skelda::grid::BalloonPlainText(Text, HtmlEnabled);
    CheckCut(Shown, skelda::grid::BalloonTextLimit);
    const std::string Title = skelda::grid::CutBalloonText(Text, skelda::grid::BalloonTitleLimit);
    CheckCut(Title, skelda::grid::BalloonTitleLimit);

    const bool Plain = skelda::foundation::GetTextKind(Text, HtmlEnabled) == skelda::foundation::tkPlain;
    const int Length = plat::IsValidUtf8(Text) ? plat::Utf8Length(Text) : -1;
    if (Plain && Length >= 0 && Length <= skelda::grid::BalloonTitleLimit)
        Check(Title == Text, "title within the limit changed");
    if (Length > skelda::grid::BalloonTitleLimit)
        Check(Title == plat::Utf8Copy(Text, 1, skelda::grid::BalloonTitleLimit - 3) + "...", "title cut wrong");
    if (Plain && Length >= 0 && Length <= skelda::grid::BalloonTextLimit &&
        Text.find_first_of("\t\r\n") == std::string_view::npos)
        Check(Shown == Text, "plain text within the limit changed");
    return 0;
}
