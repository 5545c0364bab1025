/*
 * Converts between the rich edit's runs and format records and a QTextDocument. WriteRichContent
 * inserts each line as a block of formatted runs. ReadRichContent reads the blocks back into
 * lines, merging neighbouring fragments of equal style and offset. The offset in twips is kept as
 * a user property on Qt's char format, because the vertical alignment only holds its direction.
 * QtCharFormat sets only the fields the mask names, and SelectionCharFormat answers in its mask
 * only the fields shared by the whole selection, as EM_GETCHARFORMAT expects.
 */
#include "platform/controls/standard/RichTextDocument.h"

#include "platform/graphics/QtConversions.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>
#include <utility>
#include <vector>

namespace plat {

namespace {

// The property holding the offset in twips; intProperty reads 0 where it was never set.
constexpr int kOffsetProperty = QTextFormat::UserProperty + 1;
constexpr unsigned kAllFields = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_OFFSET;

// The mask holds every field, since a single Qt format has a definite value for each. Bold means a
// weight of at least QFont::Bold, so DemiBold reads as not bold.
TCharFormat FormatOf(const QTextCharFormat& Format)
{
    TCharFormat result;
    result.Mask = kAllFields;
    if (Format.fontWeight() >= QFont::Bold)
        result.Effects |= CFE_BOLD;
    if (Format.fontItalic())
        result.Effects |= CFE_ITALIC;
    if (Format.fontUnderline())
        result.Effects |= CFE_UNDERLINE;
    result.OffsetTwips = Format.intProperty(kOffsetProperty);
    return result;
}

TFontStyles StyleOf(const TCharFormat& Format)
{
    TFontStyles style;
    if (Format.Effects & CFE_BOLD)
        style.Include(fsBold);
    if (Format.Effects & CFE_ITALIC)
        style.Include(fsItalic);
    if (Format.Effects & CFE_UNDERLINE)
        style.Include(fsUnderline);
    return style;
}

// Goes through TCharFormat, so stored runs and EM_SETCHARFORMAT produce the same Qt format.
QTextCharFormat RunFormat(const TRichRun& Run)
{
    TCharFormat format;
    format.Mask = kAllFields;
    if (Run.Style.Contains(fsBold))
        format.Effects |= CFE_BOLD;
    if (Run.Style.Contains(fsItalic))
        format.Effects |= CFE_ITALIC;
    if (Run.Style.Contains(fsUnderline))
        format.Effects |= CFE_UNDERLINE;
    format.OffsetTwips = Run.OffsetTwips;
    return QtCharFormat(format);
}

// Clears the mask's bit of every field in which Other differs from Format.
void KeepCommonFields(TCharFormat& Format, const TCharFormat& Other)
{
    for (const unsigned field : {CFM_BOLD, CFM_ITALIC, CFM_UNDERLINE})
        // Each style has the same bit in the mask and in the effects.
        if ((Format.Effects & field) != (Other.Effects & field))
            Format.Mask &= ~field;
    // Offsets compare by value: 0 against 20 clears CFM_OFFSET.
    if (Format.OffsetTwips != Other.OffsetTwips)
        Format.Mask &= ~CFM_OFFSET;
}

}  // namespace

void WriteRichContent(QTextDocument& Document, const TRichContent& Content)
{
    // The cursor starts at position 0, and nothing is removed here, so the content goes in before
    // anything the document already holds. The edit block makes the whole insertion one undo step.
    QTextCursor cursor(&Document);
    cursor.beginEditBlock();
    // Texts use few formats: the first ones are made once (a copy shares its data).
    constexpr std::size_t kKeptFormats = 16;
    std::vector<std::pair<const TRichRun*, QTextCharFormat>> formats;
    // Caches formats by the style and offset of the first run that needed each one. The run
    // pointers belong to Content and are used only during this call. Once 16 distinct formats are
    // kept, any further one is built anew for each run.
    const auto formatOf = [&formats](const TRichRun& Run) {
        for (const auto& [known, format] : formats)
            if (known->Style == Run.Style && known->OffsetTwips == Run.OffsetTwips)
                return format;
        if (formats.size() == kKeptFormats)
            return RunFormat(Run);
        return formats.emplace_back(&Run, RunFormat(Run)).second;
    };
    for (std::size_t i = 0; i < Content.Lines.size(); ++i) {
        // The first line fills the document's existing block; each later line opens a block with
        // default block and char formats.
        if (i > 0)
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        // Empty runs are skipped, so they leave no fragment in the document.
        for (const TRichRun& run : Content.Lines[i])
            if (!run.Text.empty())
                cursor.insertText(StorableText(ToQString(run.Text)), formatOf(run));
    }
    cursor.endEditBlock();
}

// Takes the string by value and changes it in place; the length stays the same, so positions
// counted before and after agree.
QString StorableText(QString Text)
{
    for (QChar& ch : Text)
        if (ch.unicode() == 0xFDD0 || ch.unicode() == 0xFDD1)
            ch = QChar::ReplacementCharacter;
    return Text;
}

TRichContent ReadRichContent(const QTextDocument& Document)
{
    TRichContent content;
    // Every block becomes a line, an empty block giving an empty line.
    for (QTextBlock block = Document.begin(); block.isValid(); block = block.next()) {
        TRichLine& line = content.Lines.emplace_back();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.length() == 0)
                continue;
            const TCharFormat format = FormatOf(fragment.charFormat());
            const TFontStyles style = StyleOf(format);
            std::string text = FromQString(fragment.text());
            // Fragments that map to the same style and offset join into one run: bold "ab"
            // followed by bold "cd" gives one run "abcd".
            if (!line.empty() && line.back().Style == style && line.back().OffsetTwips == format.OffsetTwips)
                line.back().Text += text;
            else
                line.push_back({std::move(text), style, format.OffsetTwips});
        }
    }
    // Leaves at least one line, even for a document without blocks.
    if (content.Lines.empty())
        content.Lines.emplace_back();
    return content;
}

// Fields outside the mask are left unset on the result. An offset of 20 sets superscript, -20
// subscript, and 0 normal alignment, while the property keeps the exact value.
QTextCharFormat QtCharFormat(const TCharFormat& Format)
{
    QTextCharFormat result;
    if (Format.Mask & CFM_BOLD)
        result.setFontWeight(Format.Effects & CFE_BOLD ? QFont::Bold : QFont::Normal);
    if (Format.Mask & CFM_ITALIC)
        result.setFontItalic(Format.Effects & CFE_ITALIC);
    if (Format.Mask & CFM_UNDERLINE)
        result.setFontUnderline(Format.Effects & CFE_UNDERLINE);
    if (Format.Mask & CFM_OFFSET) {
        result.setProperty(kOffsetProperty, Format.OffsetTwips);
        result.setVerticalAlignment(Format.OffsetTwips > 0   ? QTextCharFormat::AlignSuperScript
                                    : Format.OffsetTwips < 0 ? QTextCharFormat::AlignSubScript
                                                             : QTextCharFormat::AlignNormal);
    }
    return result;
}

// Without a selection it answers the format the next typed character gets; with one, it combines
// every fragment that overlaps from selectionStart up to selectionEnd.
TCharFormat SelectionCharFormat(const QTextCursor& Cursor, const QTextCharFormat& InsertFormat)
{
    if (!Cursor.hasSelection())
        return FormatOf(InsertFormat);
    const int start = Cursor.selectionStart();
    const int end = Cursor.selectionEnd();
    // Stays empty when no fragment lies inside the selection; the cursor's own char format then
    // answers.
    std::optional<TCharFormat> result;
    // Starts at the block that holds the selection's start and stops at the first block that
    // begins at or after its end.
    for (QTextBlock block = Cursor.document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Half-open overlap test: a fragment at 5 of length 3 covers 5 to 7, so a selection
            // from 8 to 10 skips it.
            if (fragment.position() >= end || fragment.position() + fragment.length() <= start)
                continue;
            const TCharFormat format = FormatOf(fragment.charFormat());
            if (result)
                KeepCommonFields(*result, format);
            else
                result = format;
        }
    }
    // Only line breaks selected: the format they carry.
    return result ? *result : FormatOf(Cursor.charFormat());
}

}  // namespace plat
