#include "grid/data/filter/TCompiledFilter.h"

#include "grid/data/filter/TFilterHost.h"
#include "grid/settings/TFilter.h"
#include "grid/text/TextKinds.h"
#include "grid/text/TextTrim.h"



namespace skelda::grid {

namespace {

// Upper case of a to z only, as type-ahead narrowing over whole rows compares.
std::string PlainUpperCase(std::string Text)
{
    for (char& C : Text)
        if (C >= 'a' && C <= 'z')
            C = static_cast<char>(C - 'a' + 'A');
    return Text;
}

}  // namespace

TCompiledFilter::TCompiledFilter(TFilterHost& AHost, const TFilter& AFilter) : FHost(AHost)
{
    FItems.reserve(static_cast<std::size_t>(AFilter.Count()));
    for (int I = 0; I < AFilter.Count(); ++I) {
        const TFilterData& Data = AFilter.GetItem(I);
        TItem& Item = FItems.emplace_back();
        Item.Column = Data.GetColumn();
        Item.Data = Data.GetData();
        Item.Operation = Data.GetOperation();
        Item.Prefix = Data.GetPrefix();
        Item.Suffix = Data.GetSuffix();
        Item.AcceptsAll = Data.GetCondition().empty();
        if (Item.Data == fcRow) {
            Item.RowNeedle = PlainUpperCase(Data.GetCondition());
        } else if (!Item.AcceptsAll) {
            try {
                Item.Condition.emplace(Data.GetCondition(), Data.GetCaseSensitive());
            } catch (...) {
                Item.Condition.reset();
            }
        }
    }
}

std::string TCompiledFilter::ItemText(const TItem& Item, int ARow) const
{
    const int Columns = FHost.TotalColCount();
    if (Item.Data == fcRow) {
        std::string Text;
        for (int C = 0; C < Columns; ++C) {
            Text += FHost.CellText(C, ARow);
            Text += '\n';
        }
        return Text;
    }
    if (Item.Column < 0 || Item.Column >= Columns)
        return {};
    switch (Item.Data) {
    case fcNormal:
        return FHost.RawText(Item.Column, ARow);
    case fcStripHTML:
        return FHost.CellPlainText(Item.Column, ARow);
    case fcCalculated:
        return FHost.CalculatedCellText(Item.Column, ARow);
    default:
        return FHost.CellText(Item.Column, ARow);
    }
}

bool TCompiledFilter::ItemMatches(const TItem& Item, int ARow) const
{
    // What an item reads and tests may raise (the owner's ReadCellText, say): the item fails.
    try {
        const std::string Cell = ItemText(Item, ARow);
        std::string Text(TrimText(Cell));
        if (IsPackedWideText(Text))
            Text = UnpackWideTextUtf8(Text);
        if (Item.Data == fcRow)
            return PlainUpperCase(std::move(Text)).find(Item.RowNeedle) != std::string::npos;
        if (!Item.Prefix.empty() && Text.starts_with(Item.Prefix))
            Text.erase(0, Item.Prefix.size());
        if (!Item.Suffix.empty() && Text.size() >= Item.Suffix.size() &&
            Text.find(Item.Suffix) == Text.size() - Item.Suffix.size())
            Text.erase(Text.size() - Item.Suffix.size());
        return Item.AcceptsAll || (Item.Condition && Item.Condition->Matches(Text));
    } catch (...) {
        return false;
    }
}

bool TCompiledFilter::Matches(int ARow) const
{
    bool Result = true;
    for (const TItem& Item : FItems) {
        const bool Match = ItemMatches(Item, ARow);
        switch (Item.Operation) {
        case foSHORT:
            Result = Match;
            if (!Match)
                return false;
            break;
        case foNONE:
            Result = Match;
            break;
        case foAND:
            Result = Result && Match;
            break;
        case foXOR:
            Result = Result != Match;
            break;
        case foOR:
            Result = Result || Match;
            break;
        }
    }
    return Result;
}

}  // namespace skelda::grid
