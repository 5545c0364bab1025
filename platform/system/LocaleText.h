#pragma once

#include <compare>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

// The user locale's text rules: the upper case and the collation of the current default locale
// (QLocale::setDefault, the system's locale until a program sets one), on ICU. Texts are UTF-8 in
// and out; an ill-formed byte counts as U+FFFD.

// Full upper-casing by the default locale: one character may become several ("ß" -> "SS",
// "ﬁ" -> "FI"), and the locale's own rules apply (Turkish "i" -> "İ").
std::string LocaleUpperCase(std::string_view Text);

// The sign (-1, 0, +1) of the default locale's ordering of A and B; CompareStr tells case apart,
// CompareText does not (accents count in both). Each call checks the default locale and reuses
// the collator built for it, so they are fit for occasional comparisons; a sort of many texts
// builds a TLocaleCollator once, or compares TCollationKeys.
int LocaleCompareStr(std::string_view A, std::string_view B);
int LocaleCompareText(std::string_view A, std::string_view B);

// A text's place in one collator's order, computed once so that a sort compares it often and
// cheaply (a byte comparison). Keys compare only with keys of the same collator.
class TCollationKey {
public:
    TCollationKey(const TCollationKey& Other);
    TCollationKey(TCollationKey&& Other) noexcept;
    TCollationKey& operator=(const TCollationKey& Other);
    TCollationKey& operator=(TCollationKey&& Other) noexcept;
    ~TCollationKey();

    // -1, 0 or +1, as the collator's Compare of the two texts.
    int Compare(const TCollationKey& Other) const;

    friend bool operator==(const TCollationKey& A, const TCollationKey& B) { return A.Compare(B) == 0; }
    friend std::strong_ordering operator<=>(const TCollationKey& A, const TCollationKey& B)
    {
        return A.Compare(B) <=> 0;
    }

private:
    friend class TLocaleCollator;
    struct TData;
    explicit TCollationKey(std::unique_ptr<TData> Data);

    std::unique_ptr<TData> FData;
};

// The default locale's collation, fixed when the collator is built: a later change of the default
// locale does not reach it. Building costs a locale look-up; comparing does not.
class TLocaleCollator {
public:
    explicit TLocaleCollator(bool CaseSensitive);
    TLocaleCollator(TLocaleCollator&& Other) noexcept;
    TLocaleCollator& operator=(TLocaleCollator&& Other) noexcept;
    ~TLocaleCollator();

    bool CaseSensitive() const { return FCaseSensitive; }
    // -1, 0 or +1.
    int Compare(std::string_view A, std::string_view B) const;
    TCollationKey Key(std::string_view Text) const;

private:
    struct TData;
    std::unique_ptr<TData> FData;
    bool FCaseSensitive;
};

}  // namespace plat
