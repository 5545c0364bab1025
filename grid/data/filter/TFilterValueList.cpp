#include "grid/data/filter/TFilterValueList.h"

#include "grid/data/filter/TFilterHost.h"
#include "foundation/text/FilterConditions.h"
#include "foundation/text/TextKinds.h"
#include "foundation/text/TextTrim.h"
#include "platform/core/TObject.h"
#include "platform/core/TStringList.h"
#include "platform/core/Utf8.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

namespace {

// Marks, in the list's Objects, an entry made from a cell: its whole text is the value.
class TCellValueMark final : public plat::TObject {
public:
    std::string ClassName() const override { return "TCellValueMark"; }
};

TCellValueMark& CellValueMark()
{
    static TCellValueMark Mark;
    return Mark;
}

// A value and whether it is all ASCII, which orders without decoding.
struct TValue {
    std::string Text;
    bool Ascii;
};


char AsciiLower(char C)
{
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

// plat::Utf8CompareStr on two ASCII texts: case-insensitive first, then the lower-case letter
// first, then the shorter text first.
int AsciiCompareStr(std::string_view A, std::string_view B)
{
    const std::size_t Common = std::min(A.size(), B.size());
    int CaseOrder = 0;
    for (std::size_t I = 0; I < Common; ++I) {
        const char La = AsciiLower(A[I]);
        const char Lb = AsciiLower(B[I]);
        if (La != Lb)
            return La < Lb ? -1 : 1;
        if (CaseOrder == 0 && A[I] != B[I]) {
            const bool AUpper = AsciiLower(A[I]) != A[I];
            const bool BUpper = AsciiLower(B[I]) != B[I];
            CaseOrder = AUpper != BUpper ? (AUpper ? 1 : -1) : (A[I] < B[I] ? -1 : 1);
        }
    }
    if (A.size() != B.size())
        return A.size() > B.size() ? 1 : -1;
    return CaseOrder;
}

// The sorted list's order (case-insensitive), texts that differ only in case kept apart.
bool ListOrder(const TValue& A, const TValue& B)
{
    const int Order = A.Ascii && B.Ascii ? AsciiCompareStr(A.Text, B.Text) : plat::Utf8CompareStr(A.Text, B.Text);
    return Order != 0 ? Order < 0 : A.Text < B.Text;
}

}  // namespace

std::vector<std::string> TFilterValueList::ColumnValues(TRealCol ACol)
{
    std::vector<TValue> Values;
    const TShownRow First(FHost.FixedRows());
    const TShownRow Last(FHost.RowCount() - FHost.FixedFooters() - 1);
    const bool WithHidden = !FHost.FilterSettings().Incremental;
    const std::vector<TRealRow> Hidden = WithHidden ? FHost.HiddenRealRows() : std::vector<TRealRow>();
    Values.reserve(static_cast<std::size_t>(std::max(0, Last - First + 1)) + Hidden.size());
    // A value as the row test reads its text: trimmed, a packed wide text as its characters.
    const auto Keep = [&Values](std::string_view Text) {
        std::string Value = IsPackedWideText(Text) ? UnpackWideTextUtf8(Text) : std::string(Text);
        const bool Ascii = plat::IsAscii(Value);
        Values.push_back({std::move(Value), Ascii});
    };
    for (TShownRow R = First; R <= Last; ++R)
        Keep(TrimText(FHost.CellText(ACol, R)));
    for (const TRealRow R : Hidden)
        Keep(TrimText(FHost.GetAllCellText(ACol, R)));
    std::sort(Values.begin(), Values.end(), ListOrder);
    std::vector<std::string> Distinct;
    Distinct.reserve(Values.size());
    for (TValue& Value : Values)
        if (Distinct.empty() || Distinct.back() != Value.Text)
            Distinct.push_back(std::move(Value.Text));
    return Distinct;
}

// A column is fixed by the place it shows at: a hidden column before it moves it among the fixed
// ones.
bool TFilterValueList::Listed(TRealCol ACol, const TFilterSettings& Settings) const
{
    return ACol.Index() >= 0 && ACol.Index() < FHost.TotalColCount() &&
           (FHost.ToShown(ACol).Index() >= FHost.FixedCols() || Settings.DropDownAllColumns);
}

bool TFilterValueList::Available(TRealCol ACol)
{
    if (FHost.HasColumnFilterEvent())
        return FHost.PrepareFilterItems(ACol);
    const TFilterSettings Settings = FHost.FilterSettings();
    if (!Settings.DropDownAuto || !Listed(ACol, Settings))
        return false;
    // Every row gives a value, the empty text too.
    const bool AnyRow = FHost.RowCount() - FHost.FixedFooters() > FHost.FixedRows() ||
                        (!Settings.Incremental && FHost.NumHiddenRows() > 0);
    return AnyRow || !Settings.DropDownClear.empty();
}

bool TFilterValueList::Prepare(TRealCol ACol)
{
    plat::TStringList& List = FHost.FilterList();
    const TFilterSettings Settings = FHost.FilterSettings();
    List.Clear();
    if (Settings.DropDownAuto && Listed(ACol, Settings)) {
        const std::vector<std::string> Values = ColumnValues(ACol);
        List.SetSorted(false);
        List.BeginUpdate();
        if (!Settings.DropDownClear.empty())
            List.Add(Settings.DropDownClear);
        for (const std::string& Value : Values)
            List.AddObject(Value, &CellValueMark());
        List.EndUpdate();
    } else {
        List.SetSorted(true);
    }
    FHost.GetColumnFilter(ACol, List);
    return List.Count() > 0;
}

TFilterEntry TFilterValueList::Entry(const plat::TStrings& List, int Index)
{
    std::string Text = List.GetStrings(Index);
    if (List.GetObjects(Index) == &CellValueMark()) {
        std::string Condition = FilterLiteral(Text);
        return {std::move(Text), std::move(Condition)};
    }
    const auto Eq = Text.find('=');
    if (Eq == std::string::npos)
        return {Text, Text};
    return {Text.substr(0, Eq), Text.substr(Eq + 1)};
}

std::vector<TFilterEntry> TFilterValueList::Entries(const plat::TStrings& List)
{
    std::vector<TFilterEntry> Out;
    Out.reserve(static_cast<std::size_t>(List.Count()));
    for (int I = 0; I < List.Count(); ++I)
        Out.push_back(Entry(List, I));
    return Out;
}

}  // namespace skelda::grid
