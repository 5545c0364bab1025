/*
 * Maps the font family names the program asks for to faces Qt has installed. ResolveFontFamily
 * tries a fixed table of known families and their nearest installed faces first. Next it tries the
 * name itself, if Qt lists it ignoring case and foundry suffix, and last a fallback chosen by
 * pitch. Installation answers are cached per case-folded name for the life of the process, so
 * faces installed later are not seen. AvailableFontFamilies merges the installed list with the
 * table's names, sorted and without case-insensitive duplicates.
 */
#include "platform/graphics/FontFamilies.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <string_view>

namespace plat {

namespace {

// One table row: the requested name, matched ignoring case, and the face returned in its place;
// whether that face is installed is not checked.
struct FamilySubstitute {
    std::string_view family;
    std::string_view installedFace;
};

// Families the program names, drawn with the installed faces closest in look and width.
constexpr std::array kSubstitutes{
    FamilySubstitute{"Tahoma", "DejaVu Sans"},
    FamilySubstitute{"Verdana", "DejaVu Sans"},
    FamilySubstitute{"Segoe UI", "DejaVu Sans"},
    FamilySubstitute{"MS Shell Dlg", "DejaVu Sans"},
    FamilySubstitute{"MS Shell Dlg 2", "DejaVu Sans"},
    FamilySubstitute{"Small Fonts", "DejaVu Sans Condensed"},
    FamilySubstitute{"Arial", "Liberation Sans"},
    FamilySubstitute{"MS Sans Serif", "Liberation Sans"},
    FamilySubstitute{"Microsoft Sans Serif", "Liberation Sans"},
    FamilySubstitute{"Courier New", "Liberation Mono"},
    FamilySubstitute{"Courier", "Liberation Mono"},
    FamilySubstitute{"Lucida Console", "DejaVu Sans Mono"},
    FamilySubstitute{"Times New Roman", "Liberation Serif"},
    FamilySubstitute{"Comic Sans MS", "Comic Neue"},
    FamilySubstitute{"Century", "C059"},
    FamilySubstitute{"Century Gothic", "URW Gothic"},
};

constexpr std::string_view kProportionalFallback = "DejaVu Sans";
constexpr std::string_view kFixedFallback = "Liberation Mono";

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt names a family that several foundries supply once per foundry, as "C059 [urw]" and
// "C059 [UKWN]" (the Type 1 and OpenType files of one package); the plain name draws with one
// of them.
QString WithoutFoundry(const QString& family)
{
    // "C059 [urw]" has its bracket at 4 and ends in ']', giving "C059"; a name that starts with "
    // [" gives 0 and is kept whole.
    const qsizetype bracket = family.lastIndexOf(QStringLiteral(" ["));
    return bracket > 0 && family.endsWith(u']') ? family.left(bracket) : family;
}

bool InstalledIgnoringCase(const QString& family)
{
    // Every text call resolves its family, so answers are kept; the font database is not safe
    // to query from several threads at once.
    static std::mutex mutex;
    static std::map<QString, bool> known;
    const QString key = family.toCaseFolded();
    const std::lock_guard lock(mutex);
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    bool installed = false;
    // Walks every family without stopping early; once a match is found, the || only skips the
    // remaining comparisons.
    for (const QString& name : QFontDatabase::families())
        installed = installed || name.toCaseFolded() == key || WithoutFoundry(name).toCaseFolded() == key;
    known.emplace(key, installed);
    return installed;
}

const FamilySubstitute* SubstituteOf(const QString& name)
{
    for (const FamilySubstitute& s : kSubstitutes)
        if (name.compare(FromUtf8(s.family), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

}  // namespace

std::string ResolveFontFamily(const std::string& family, TFontPitch pitch)
{
    const QString name = FromUtf8(family);
    // The table wins even when the requested family is itself installed: "Arial" always gives
    // "Liberation Sans".
    if (const FamilySubstitute* substitute = SubstituteOf(name))
        return std::string(substitute->installedFace);
    if (!family.empty() && InstalledIgnoringCase(name))
        return family;
    // An empty name, or one Qt lacks, falls back by pitch: fpFixed gives the mono face, any other
    // pitch the proportional one.
    return std::string(pitch == fpFixed ? kFixedFallback : kProportionalFallback);
}

bool IsFontFamilyInstalled(const std::string& family)
{
    return !family.empty() && InstalledIgnoringCase(FromUtf8(family));
}

bool IsFontFamilyAvailable(const std::string& family)
{
    // Table names count as available even if their replacement faces are not installed.
    return SubstituteOf(FromUtf8(family)) != nullptr || IsFontFamilyInstalled(family);
}

std::vector<std::string> AvailableFontFamilies()
{
    QStringList names = QFontDatabase::families();
    for (const FamilySubstitute& s : kSubstitutes)
        names.append(FromUtf8(s.family));
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    const auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    // std::unique drops only adjacent duplicates, so the case-insensitive sort before it is
    // needed; of "arial" and "Arial", one of them stays.
    names.erase(std::unique(names.begin(), names.end(), same), names.end());
    std::vector<std::string> families;
    families.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names)
        families.push_back(name.toStdString());
    return families;
}

bool IsTrueTypeFontFamily(const std::string& family)
{
    // Tests the resolved face, with the pitch left at its default, so a table name reports on its
    // replacement and an unknown name on the proportional fallback.
    return QFontDatabase::isScalable(FromUtf8(ResolveFontFamily(family)));
}

}  // namespace plat
