/*
 * Checks the locale-aware text routines: full Unicode upper-casing, comparison by collation with
 * and without case, and collators that capture a locale when they are built. The fixture sets the
 * default locale to US English before each test and restores the previous one afterwards, so Use
 * can switch locales mid-test without affecting later tests. The free functions follow the default
 * locale as it is at each call. A TLocaleCollator keeps the locale it was built with, and the keys
 * it makes compare exactly as it does.
 */
#include "platform/system/LocaleText.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>
#include <string>
#include <vector>

using namespace plat;

// Pins the default locale, which the routines read, and gives the process's one back afterwards.
class LocaleTextTest : public ::testing::Test {
protected:
    LocaleTextTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~LocaleTextTest() override { QLocale::setDefault(FSaved); }

    static void Use(QLocale::Language language, QLocale::Territory territory)
    {
        QLocale::setDefault(QLocale(language, territory));
    }

private:
    // Members are constructed before the constructor body runs, so this default-constructed locale
    // holds the default from before the test changed it; the destructor puts it back.
    QLocale FSaved;
};

TEST_F(LocaleTextTest, UpperCaseIsFullAndFollowsTheLocale)
{
    struct Case {
        std::string text;
        std::string upper;
    };
    // In these cases the upper case differs in length from the input. The sharp s and the fi
    // ligature each become two letters, the character outside the basic plane needs a surrogate
    // pair, and the invalid byte comes back as the UTF-8 replacement character EF BF BD.
    const Case cases[] = {
        {"straße", "STRASSE"},
        {"ﬁne", "FINE"},
        {"café 20°c", "CAFÉ 20°C"},
        {"𐐨x", "𐐀X"},  // outside the basic plane
        {"", ""},
        {"a\xFF", "A\xEF\xBF\xBD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocaleUpperCase(c.text), c.upper) << c.text;

    // Under Turkish rules a lowercase i takes a dot when upper-cased, so the result is İ rather
    // than I.
    Use(QLocale::Turkish, QLocale::Turkey);
    EXPECT_EQ(LocaleUpperCase("istanbul"), "İSTANBUL");
}

TEST_F(LocaleTextTest, ComparesByCollationWithAndWithoutCase)
{
    struct Case {
        std::string a;
        std::string b;
        int caseSensitive;
        int caseInsensitive;
    };
    // The expected results are exactly -1, 0 or 1, so the routines must reduce the collator's sign
    // to these values. When case counts, lowercase sorts first: abc against ABC gives -1.
    const Case cases[] = {
        {"abc", "ABC", -1, 0},
        {"ABC", "abc", 1, 0},
        {"abc", "abc", 0, 0},
        {"é", "e", 1, 1},  // accents count in both
        {"é", "f", -1, -1},  // not by code unit: é (U+00E9) sorts before f
        {"Zebra", "apple", 1, 1},
        {"", "a", -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocaleCompareStr(c.a, c.b), c.caseSensitive) << c.a << " / " << c.b;
        EXPECT_EQ(LocaleCompareText(c.a, c.b), c.caseInsensitive) << c.a << " / " << c.b;
    }
}

TEST_F(LocaleTextTest, FreeFunctionsFollowAChangeOfTheDefaultLocale)
{
    // Swedish puts ä after z; German files it with a.
    Use(QLocale::German, QLocale::Germany);
    EXPECT_EQ(LocaleCompareStr("ä", "z"), -1);
    Use(QLocale::Swedish, QLocale::Sweden);
    EXPECT_EQ(LocaleCompareStr("ä", "z"), 1);
    // Ignoring case does not change the Swedish letter order, so Ä still sorts after z.
    EXPECT_EQ(LocaleCompareText("Ä", "z"), 1);
}

TEST_F(LocaleTextTest, CollatorKeepsItsLocaleAndKeysAgreeWithIt)
{
    Use(QLocale::German, QLocale::Germany);
    // Both collators take the German locale now, before the default changes below.
    const TLocaleCollator caseSensitive(true);
    const TLocaleCollator caseInsensitive(false);
    Use(QLocale::Swedish, QLocale::Sweden);  // built collators keep the German order

    const std::vector<std::string> texts{"", "a", "A", "ä", "Äpfel", "apfel", "e", "é", "f", "z", "Zürich", "zz"};
    // For each collator, every ordered pair of the 12 texts must compare the same by key as by the
    // collator, which is 144 pairs including each text with itself and the empty text.
    for (const TLocaleCollator* collator : {&caseSensitive, &caseInsensitive}) {
        std::vector<TCollationKey> keys;
        keys.reserve(texts.size());
        for (const std::string& text : texts)
            keys.push_back(collator->Key(text));
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = 0; j < texts.size(); ++j)
                EXPECT_EQ(keys[i].Compare(keys[j]), collator->Compare(texts[i], texts[j]))
                    << texts[i] << " / " << texts[j] << " case " << collator->CaseSensitive();
    }
    // These results still follow the German order, although the default is now Swedish.
    EXPECT_EQ(caseSensitive.Compare("ä", "z"), -1);
    EXPECT_EQ(caseSensitive.Compare("a", "A"), -1);
    EXPECT_EQ(caseInsensitive.Compare("a", "A"), 0);

    // Keys sort a list as the collator orders it, and survive copies and moves.
    std::vector<TCollationKey> keys;
    const std::vector<std::string> unsorted{"f", "É", "e", "ä", "b", "A"};
    for (const std::string& text : unsorted)
        keys.push_back(caseInsensitive.Key(text));
    std::vector<std::size_t> order{0, 1, 2, 3, 4, 5};
    // Sorting indices leaves the texts and keys in place. None of these keys are equal, so the
    // unstable std::sort can produce only one order.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<std::string> sorted;
    for (std::size_t i : order)
        sorted.push_back(unsorted[i]);
    EXPECT_EQ(sorted, (std::vector<std::string>{"A", "ä", "b", "e", "É", "f"}));

    // The copy is taken before the move, so it holds the key of "f".
    TCollationKey copy = keys[0];
    TCollationKey moved = std::move(keys[0]);
    // The moved-to key equals the copy, so a move carries the whole key across.
    EXPECT_TRUE(copy == moved);
    EXPECT_TRUE(keys[0] < copy);  // what was moved from still compares, first
}
