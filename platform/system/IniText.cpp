/*
 * Holds an INI file as sections of original lines, so Format writes untouched lines back byte for
 * byte. Section 0 holds the lines before the first header and cannot be found by name. Each
 * section's Keys maps an ASCII-folded key to its first entry line, and FIndex maps a folded name
 * to the first section of that name. Lookups go only through these indexes, and every change
 * rebuilds or extends them.
 */
#include "platform/system/IniText.h"

#include <algorithm>

namespace plat {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string Folded(std::string_view Name)
{
    std::string folded(Name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view Trimmed(std::string_view S)
{
    while (!S.empty() && IsBlank(S.front()))
        S.remove_prefix(1);
    while (!S.empty() && IsBlank(S.back()))
        S.remove_suffix(1);
    return S;
}

}  // namespace

TIniText::TIniText(std::string_view Text)
{
    if (Text.starts_with(ByteOrderMark)) {
        FByteOrderMark = true;
        Text.remove_prefix(ByteOrderMark.size());
    }
    // The first line break decides the break Format writes: CRLF if it is CRLF, otherwise
    // FLineBreak keeps the value it starts with.
    const std::size_t firstBreak = Text.find_first_of("\r\n");
    if (firstBreak != std::string_view::npos && Text.substr(firstBreak, 2) == "\r\n")
        FLineBreak = "\r\n";

    while (!Text.empty()) {
        const std::size_t end = std::min(Text.find_first_of("\r\n"), Text.size());
        const std::string_view line = Text.substr(0, end);
        std::size_t next = end;
        // A lone CR or LF ends a line and CRLF counts as one break, so "a\r\nb" gives two lines.
        if (next < Text.size())
            next += Text.substr(next, 2) == "\r\n" ? 2 : 1;
        Text.remove_prefix(next);

        const std::string_view content = Trimmed(line);
        const std::size_t close = content.find(']');
        // "[Name] ; note" opens a section named "Name"; whatever follows the ']' stays only in the
        // line's text.
        if (content.starts_with('[') && close != std::string_view::npos) {
            TSection& section = FSections.emplace_back();
            section.Name = Trimmed(content.substr(1, close - 1));
            section.Lines.push_back(TLine{std::string(line), {}, {}, false});
            continue;
        }
        TSection& section = FSections.back();
        TLine& added = section.Lines.emplace_back(TLine{std::string(line), {}, {}, false});
        const std::size_t equals = content.find('=');
        // Lines before any header, comments starting with ';' and lines without '=' are kept as
        // text but never become entries.
        if (FSections.size() == 1 || content.starts_with(';') || equals == std::string_view::npos)
            continue;
        const std::string_view key = Trimmed(content.substr(0, equals));
        if (key.empty())
            continue;
        // Only the first '=' splits, so "a = b=c" gives key "a" and value "b=c".
        added.Key = key;
        added.Value = Trimmed(content.substr(equals + 1));
        added.IsEntry = true;
    }
    for (TSection& section : FSections)
        IndexKeys(section);
    IndexSections();
}

void TIniText::IndexKeys(TSection& Section)
{
    Section.Keys.clear();
    for (std::size_t i = 0; i < Section.Lines.size(); ++i) {
        // try_emplace keeps the first of duplicate keys, so lookups read the earliest one.
        if (Section.Lines[i].IsEntry)
            Section.Keys.try_emplace(Folded(Section.Lines[i].Key), i);
    }
}

void TIniText::IndexSections()
{
    FIndex.clear();
    // Starting at 1 leaves the lines before the first header out of the index.
    for (std::size_t i = 1; i < FSections.size(); ++i)
        FIndex.try_emplace(Folded(FSections[i].Name), i);
}

std::string TIniText::Format() const
{
    std::string text;
    if (FByteOrderMark)
        text += ByteOrderMark;
    for (const TSection& section : FSections) {
        for (const TLine& line : section.Lines) {
            text += line.Text;
            // Every line is followed by a break, the last one too, so text without a final break
            // gains one.
            text += FLineBreak;
        }
    }
    return text;
}

const TIniText::TSection* TIniText::FindSection(std::string_view Section) const
{
    const auto found = FIndex.find(Folded(Section));
    return found == FIndex.end() ? nullptr : &FSections[found->second];
}

const std::string* TIniText::Find(std::string_view Section, std::string_view Ident) const
{
    const TSection* section = FindSection(Section);
    if (section == nullptr)
        return nullptr;
    const auto found = section->Keys.find(Folded(Ident));
    return found == section->Keys.end() ? nullptr : &section->Lines[found->second].Value;
}

bool TIniText::SectionExists(std::string_view Section) const
{
    return FindSection(Section) != nullptr;
}

void TIniText::Write(std::string_view Section, std::string_view Ident, std::string_view Value)
{
    const std::string folded = Folded(Section);
    auto foundSection = FIndex.find(folded);
    if (foundSection == FIndex.end()) {
        TSection& added = FSections.emplace_back();
        added.Name = Section;
        added.Lines.push_back(TLine{"[" + added.Name + "]", {}, {}, false});
        foundSection = FIndex.emplace(folded, FSections.size() - 1).first;
    }
    TSection& section = FSections[foundSection->second];

    const std::string key = Folded(Ident);
    const auto foundKey = section.Keys.find(key);
    if (foundKey != section.Keys.end()) {
        TLine& line = section.Lines[foundKey->second];
        line.Value = Value;
        // The line is rebuilt from the stored key, which keeps its case but loses spacing and
        // trailing text: "Name = a" becomes "Name=b".
        line.Text = line.Key + "=" + line.Value;
        return;
    }
    // After the last key line, so that comments and blank lines leading to the next section
    // stay in front of it.
    std::size_t at = section.Lines.size();
    // Example: lines ["[s]", "x=1", "", "; next"] give at = 2, right after "x=1"; the header at
    // index 0 is never passed.
    while (at > 1 && !section.Lines[at - 1].IsEntry)
        --at;
    TLine line{std::string(Ident) + "=" + std::string(Value), std::string(Ident), std::string(Value), true};
    section.Lines.insert(section.Lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    // Appending leaves the other indices unchanged. Inserting in the middle shifts them, so the
    // section is reindexed.
    if (at + 1 == section.Lines.size())
        section.Keys.emplace(key, at);
    else
        IndexKeys(section);
}

void TIniText::DeleteKey(std::string_view Section, std::string_view Ident)
{
    const auto found = FIndex.find(Folded(Section));
    if (found == FIndex.end())
        return;
    TSection& section = FSections[found->second];
    const std::string key = Folded(Ident);
    if (!section.Keys.contains(key))
        return;
    // Every line with the key goes, duplicates included, not only the indexed one.
    std::erase_if(section.Lines, [&](const TLine& line) { return line.IsEntry && Folded(line.Key) == key; });
    IndexKeys(section);
}

void TIniText::EraseSection(std::string_view Section)
{
    const std::string folded = Folded(Section);
    if (!FIndex.contains(folded))
        return;
    // The lines before the first section are no section, whatever their name.
    const auto erased = std::remove_if(FSections.begin() + 1, FSections.end(),
                                       [&](const TSection& section) { return Folded(section.Name) == folded; });
    // Every section of that name is gone, duplicates included, and the index is rebuilt for the
    // new positions.
    FSections.erase(erased, FSections.end());
    IndexSections();
}

std::vector<std::string> TIniText::SectionNames() const
{
    std::vector<std::string> names;
    for (std::size_t i = 1; i < FSections.size(); ++i) {
        const auto found = FIndex.find(Folded(FSections[i].Name));
        // Only the section the index points to is listed, so a repeated name appears once, at its
        // first place.
        if (found != FIndex.end() && found->second == i)
            names.push_back(FSections[i].Name);
    }
    return names;
}

std::vector<TIniText::TEntry> TIniText::Entries(std::string_view Section) const
{
    std::vector<TEntry> entries;
    const TSection* section = FindSection(Section);
    if (section == nullptr)
        return entries;
    for (std::size_t i = 0; i < section->Lines.size(); ++i) {
        const TLine& line = section->Lines[i];
        if (!line.IsEntry)
            continue;
        const auto found = section->Keys.find(Folded(line.Key));
        // Likewise only the indexed first line of a repeated key yields an entry. The entry points
        // into this object's stored key and value.
        if (found != section->Keys.end() && found->second == i)
            entries.push_back(TEntry{&line.Key, &line.Value});
    }
    return entries;
}

}  // namespace plat
