/*
 * Puts plain text on the clipboard as its only format and reads it back, with missing text reading
 * as empty.
 */
#include "platform/system/ClipboardText.h"

#include "platform/system/Clipboard.h"
#include "platform/system/MimeTypes.h"
#include "platform/system/TMimeData.h"

namespace plat {

void SetClipboardText(const std::string& Text)
{
    TMimeData content;
    content.SetData(kMimeText, Text);
    Clipboard().SetContent(content);
}

std::string GetClipboardText()
{
    return Clipboard().Data(kMimeText).value_or(std::string());
}

}  // namespace plat
