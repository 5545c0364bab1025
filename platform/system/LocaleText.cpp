/*
 * Implements the locale text functions on Qt: each UTF-8 text is turned into a QString and handed
 * to a QCollator or QLocale, and every comparison result is cut down to its sign. The free
 * comparison functions share a per-thread cache of two collators, one per case mode, which is
 * rebuilt whenever the default QLocale differs from the one they were built for. TLocaleCollator
 * holds its own collator, fixed when it is built. Keys and collators keep their Qt object behind a
 * unique_ptr to a private TData, so copying a key copies its sort key, and moving leaves the
 * source holding nothing.
 */
#include "platform/system/LocaleText.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <QString>

#include <optional>

namespace plat {

namespace {

// The size is passed explicitly, so a view that is not null-terminated or that holds zero bytes
// converts whole.
QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int Sign(int value)
{
    // Maps any int to -1, 0 or +1: 7 gives 1 - 0 = 1, -4 gives 0 - 1 = -1, and 0 gives 0.
    return (value > 0) - (value < 0);
}

QCollator MakeCollator(const QLocale& locale, bool caseSensitive)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return collator;
}

// The collators of the free functions, rebuilt when the default locale has changed since the
// last call. Per thread: a collator is not safe to share between threads.
class TDefaultCollators {
public:
    const QCollator& For(bool caseSensitive)
    {
        // A default-constructed QLocale is the current default locale. Comparing it with the
        // cached one notices a QLocale::setDefault since the last call, and the first call always
        // builds because FLocale is still empty.
        const QLocale current;
        if (!FLocale || *FLocale != current) {
            FLocale = current;
            FCaseSensitive = MakeCollator(current, true);
            FCaseInsensitive = MakeCollator(current, false);
        }
        return caseSensitive ? *FCaseSensitive : *FCaseInsensitive;
    }

private:
    std::optional<QLocale> FLocale;
    std::optional<QCollator> FCaseSensitive;
    std::optional<QCollator> FCaseInsensitive;
};

int CompareByDefault(std::string_view a, std::string_view b, bool caseSensitive)
{
    // thread_local gives each thread its own cache, built on that thread's first comparison.
    thread_local TDefaultCollators collators;
    return Sign(collators.For(caseSensitive).compare(ToQString(a), ToQString(b)));
}

}  // namespace

std::string LocaleUpperCase(std::string_view Text)
{
    return QLocale().toUpper(ToQString(Text)).toStdString();
}

int LocaleCompareStr(std::string_view A, std::string_view B)
{
    return CompareByDefault(A, B, true);
}

int LocaleCompareText(std::string_view A, std::string_view B)
{
    return CompareByDefault(A, B, false);
}

struct TCollationKey::TData {
    QCollatorSortKey Key;
};

TCollationKey::TCollationKey(std::unique_ptr<TData> Data) : FData(std::move(Data)) {}

TCollationKey::TCollationKey(const TCollationKey& Other)
    : FData(Other.FData ? std::make_unique<TData>(*Other.FData) : nullptr)
{
}

TCollationKey::TCollationKey(TCollationKey&& Other) noexcept = default;

TCollationKey& TCollationKey::operator=(const TCollationKey& Other)
{
    if (this != &Other)
        FData = Other.FData ? std::make_unique<TData>(*Other.FData) : nullptr;
    return *this;
}

TCollationKey& TCollationKey::operator=(TCollationKey&& Other) noexcept = default;

TCollationKey::~TCollationKey() = default;

int TCollationKey::Compare(const TCollationKey& Other) const
{
    // Only a key that was moved from holds nothing; it orders first instead of crashing a sort.
    if (!FData || !Other.FData)
        return (FData != nullptr) - (Other.FData != nullptr);
    return Sign(FData->Key.compare(Other.FData->Key));
}

struct TLocaleCollator::TData {
    QCollator Collator;
};

// The case mode is stored beside the collator for CaseSensitive(). The collator takes the default
// locale as it is at this moment.
TLocaleCollator::TLocaleCollator(bool CaseSensitive)
    : FData(std::make_unique<TData>(TData{MakeCollator(QLocale(), CaseSensitive)})), FCaseSensitive(CaseSensitive)
{
}

TLocaleCollator::TLocaleCollator(TLocaleCollator&& Other) noexcept = default;
TLocaleCollator& TLocaleCollator::operator=(TLocaleCollator&& Other) noexcept = default;
TLocaleCollator::~TLocaleCollator() = default;

int TLocaleCollator::Compare(std::string_view A, std::string_view B) const
{
    // FData is null in a collator that was moved from, so Compare and Key must not be called on
    // one.
    return Sign(FData->Collator.compare(ToQString(A), ToQString(B)));
}

TCollationKey TLocaleCollator::Key(std::string_view Text) const
{
    return TCollationKey(std::make_unique<TCollationKey::TData>(TCollationKey::TData{FData->Collator.sortKey(ToQString(Text))}));
}

}  // namespace plat
