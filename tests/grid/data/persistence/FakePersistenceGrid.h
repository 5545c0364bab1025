#pragma once

// A grid of a few columns behind TPersistenceHost: each column carries the index it was made
// with, so that a test sees where every column went; the column order (over every column, hidden
// ones included) and its reset work as the grid's (TColumnOrder), hidden columns (the lines'
// flags, TFakeGridLines) keep their real index and width, and the visual properties and print
// settings are plain values whose setters are logged.

#include "grid/data/persistence/TPersistenceHost.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TPrintSettings.h"
#include "grid/support/TIntList.h"
#include "platform/graphics/TFont.h"
#include "tests/grid/support/FakeGridLines.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace skelda::grid::testing {

class TFakePersistenceGrid final : public TPersistenceHost, public TFakeGridLines {
public:
    explicit TFakePersistenceGrid(int ACount) : TFakeGridLines(ACount, 0, 0, 0)
    {
        for (int C = 0; C < ACount; ++C) {
            Columns.push_back(C);
            WidthsPx.push_back(DefaultWidthPx);
        }
    }

    // ---- What the tests look at and set ----------------------------------------------------
    // By real position: the index each column was made with and its width (hidden or not:
    // HiddenCols).
    std::vector<int> Columns;
    std::vector<int> WidthsPx;
    int DefaultWidthPx = 64;
    TIntList Order{-1, -1};
    TColumnSize Size;
    bool IsDesigning = false;
    // Whether Stretch was on at each width set.
    std::vector<bool> StretchAtWidthSet;

    std::map<TVisualColor, plat::TColor> Colors;
    std::map<TVisualFlag, bool> Flags;
    std::map<TVisualNumber, int> Numbers;
    std::array<plat::TFont, 3> Fonts;
    std::map<TVisualChoice, int> Choices;
    // "<kind> <id>" for each visual setter called, in order.
    std::vector<std::string> Calls;

    TPrintSettings Print;
    int PrintSettingsSet = 0;

    // The grid's own move of a shown column, from shown position From to To: the column goes to
    // the real position of the column shown at To, past any hidden one between.
    void MoveColumn(int From, int To)
    {
        if (Order.Count() == 0)
            RecordOrder();
        const int RealFrom = ToReal(TShownCol(From)).Index();
        const int RealTo = ToReal(TShownCol(To)).Index();
        Rotate(Columns, RealFrom, RealTo);
        Rotate(HiddenCols, RealFrom, RealTo);
        const int Entry = Order.GetValue(RealFrom);
        Order.Delete(RealFrom);
        Order.Insert(RealTo, Entry);
    }

    // ---- TPersistenceHost --------------------------------------------------------------------
    int ColWidthPx(TShownCol ACol) const override { return WidthsPx[Real(ACol)]; }
    void SetColWidthPx(TShownCol ACol, int WidthPx) override
    {
        StretchAtWidthSet.push_back(Size.GetStretch());
        WidthsPx[Real(ACol)] = WidthPx;
    }
    int DefaultColWidthPx() const override { return DefaultWidthPx; }
    void SetDefaultColWidthPx(int WidthPx) override
    {
        DefaultWidthPx = WidthPx;
        for (std::size_t R = 0; R < WidthsPx.size(); ++R)
            if (!HiddenCols[R])
                WidthsPx[R] = WidthPx;
    }
    void HideColumn(TRealCol ACol) override
    {
        if (ColCount() > 1)
            HideCol(ACol.Index());
    }
    void UnHideColumnsAll() override { std::fill(HiddenCols.begin(), HiddenCols.end(), false); }
    TIntList& ColumnOrder() override { return Order; }
    void ResetColumnOrder() override
    {
        UnHideColumnsAll();
        if (Order.Count() == 0) {
            RecordOrder();
            return;
        }
        for (bool Moved = true; Moved;) {
            Moved = false;
            for (int P = 0; P < std::min(ColCount(), Order.Count()); ++P)
                if (Order.GetValue(P) < P) {
                    MoveColumn(P, Order.GetValue(P));
                    Moved = true;
                }
        }
    }
    TColumnSize& ColumnSize() override { return Size; }
    bool Designing() const override { return IsDesigning; }

    plat::TColor VisualColor(TVisualColor Which) const override { return ValueOr(Colors, Which, plat::clBlack); }
    void SetVisualColor(TVisualColor Which, plat::TColor Value) override
    {
        Log("color", Which);
        Colors[Which] = Value;
    }
    bool VisualFlag(TVisualFlag Which) const override { return ValueOr(Flags, Which, false); }
    void SetVisualFlag(TVisualFlag Which, bool Value) override
    {
        Log("flag", Which);
        Flags[Which] = Value;
    }
    int VisualNumber(TVisualNumber Which) const override { return ValueOr(Numbers, Which, 0); }
    void SetVisualNumber(TVisualNumber Which, int Value) override
    {
        Log("number", Which);
        Numbers[Which] = Value;
    }
    const plat::TFont& VisualFont(TVisualFont Which) const override { return Fonts[static_cast<std::size_t>(Which)]; }
    void SetVisualFont(TVisualFont Which, const plat::TFont& Value) override
    {
        Log("font", Which);
        Fonts[static_cast<std::size_t>(Which)].Assign(Value);
    }
    int VisualChoice(TVisualChoice Which) const override { return ValueOr(Choices, Which, 0); }
    void SetVisualChoice(TVisualChoice Which, int Ordinal) override
    {
        Log("choice", Which);
        Choices[Which] = Ordinal;
    }

    const TPrintSettings& PrintSettings() const override { return Print; }
    void SetPrintSettings(const TPrintSettings& Value) override
    {
        ++PrintSettingsSet;
        Print.Assign(Value);
    }

private:
    std::size_t Real(TShownCol ACol) const { return static_cast<std::size_t>(ToReal(ACol).Index()); }
    void RecordOrder()
    {
        Order.Clear();
        for (int C = 0; C < static_cast<int>(Columns.size()); ++C)
            Order.Add(C);
    }
    template <typename T>
    static void Rotate(std::vector<T>& Items, int From, int To)
    {
        const T Item = Items[static_cast<std::size_t>(From)];
        Items.erase(Items.begin() + From);
        Items.insert(Items.begin() + To, Item);
    }
    template <typename E, typename T>
    static T ValueOr(const std::map<E, T>& Values, E Which, T Default)
    {
        const auto It = Values.find(Which);
        return It == Values.end() ? Default : It->second;
    }
    template <typename E>
    void Log(const char* Kind, E Which)
    {
        Calls.push_back(std::string(Kind) + " " + std::to_string(static_cast<int>(Which)));
    }
};

}  // namespace skelda::grid::testing
