#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plat {

// The lines of an INI file, kept in their order so that a file written back holds every line it
// was read with, in place: comments, blank lines, text before the first section and lines
// without "=" come back as they stand, and so do key lines no write touched.
//
// Reading: a line whose first non-blank character is "[" and that holds a "]" starts a section
// named by the text between them; inside a section, a line holding "=" whose first non-blank
// character is not ";" is a key line, its key the text before the first "=" and its value the
// text after it. Blanks (every byte up to ' ') around names and values are dropped; nothing else
// is undone (no quotes taken off, no escapes read). Lines end with LF, CR LF or CR. Text that is
// no valid UTF-8 is kept byte for byte; nothing in a text makes parsing fail.
//
// Sections and keys are found without regard to the case of ASCII letters and keep the spelling
// they were first written with. Where a file holds a section twice, the first one counts and the
// later ones are kept as they are; likewise a key repeated within a section.
//
// Cost: parsing and formatting take time and memory in proportion to the text; lookups take
// constant time on average through an index by folded name. Deleting a key or a section, and
// adding a key in front of comments or blank lines that end its section, rebuild the index they
// touch, in proportion to that section or to the number of sections.
//
// This class checks no names: TIniFile keeps out what would not read back.
class TIniText {
public:
    TIniText() = default;
    explicit TIniText(std::string_view Text);

    // The text to write: the lines with the line break the text was read with (LF for a text
    // that had none), each line ended by one; a byte order mark read is written again.
    std::string Format() const;

    // The value of Ident in Section, or nullptr.
    const std::string* Find(std::string_view Section, std::string_view Ident) const;
    bool SectionExists(std::string_view Section) const;
    // Changes the key line in place, keeping the key's spelling, or adds one after the last key
    // line of the section; a missing section is added at the end.
    void Write(std::string_view Section, std::string_view Ident, std::string_view Value);
    // Every line of Ident in the section goes, so that no repeated line takes its place.
    void DeleteKey(std::string_view Section, std::string_view Ident);
    // Every section of that name goes, with all its lines.
    void EraseSection(std::string_view Section);

    // The section names in file order, each once.
    std::vector<std::string> SectionNames() const;
    struct TEntry {
        const std::string* Key;
        const std::string* Value;
    };
    // The keys of the section in file order, each once with the value that counts.
    std::vector<TEntry> Entries(std::string_view Section) const;

private:
    struct TLine {
        std::string Text;
        // For a key line: its key and value, trimmed.
        std::string Key;
        std::string Value;
        bool IsEntry = false;
    };
    struct TSection {
        std::string Name;
        // The header line first (none for the lines before the first section).
        std::vector<TLine> Lines;
        // Folded key -> its first key line.
        std::unordered_map<std::string, std::size_t> Keys;
    };

    const TSection* FindSection(std::string_view Section) const;
    void IndexKeys(TSection& Section);
    void IndexSections();

    bool FByteOrderMark = false;
    std::string FLineBreak = "\n";
    // FSections[0] holds the lines before the first section and is never found by name.
    std::vector<TSection> FSections{1};
    // Folded name -> its first section.
    std::unordered_map<std::string, std::size_t> FIndex;
};

}  // namespace plat
