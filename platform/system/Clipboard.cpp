/*
 * Reaches the clipboard installed in the environment, raising EInvalidOperation when none is, and
 * adds one format by reading every other format whole and setting them all again together with the
 * new one.
 */
#include "platform/system/Clipboard.h"

#include "platform/core/Exception.h"
#include "platform/system/Environment.h"
#include "platform/system/TMimeData.h"

namespace plat {

IClipboard& Clipboard()
{
    if (!Env().Clipboard)
        throw EInvalidOperation("No clipboard service is installed");
    return *Env().Clipboard;
}

void AddClipboardFormat(std::string_view MimeType, std::string Bytes)
{
    IClipboard& clipboard = Clipboard();
    TMimeData content;
    for (const std::string& type : clipboard.Formats())
        if (!SameMimeType(type, MimeType))
            if (std::optional<std::string> bytes = clipboard.Data(type))
                content.SetData(type, std::move(*bytes));
    content.SetData(MimeType, std::move(Bytes));
    clipboard.SetContent(content);
}

}  // namespace plat
