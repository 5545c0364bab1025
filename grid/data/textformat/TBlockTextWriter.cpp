/*
 * Gathers UTF-8 lines in a pending string and converts and writes them once at least 256 KiB has
 * built up. Callers append whole lines, call FlushWhenFull after each batch, and call Flush once
 * at the end for the rest.
 */
#include "grid/data/textformat/TBlockTextWriter.h"

#include "grid/data/textformat/TextFileBytes.h"
#include "platform/core/TStream.h"

namespace skelda::grid {

namespace {

constexpr std::size_t WriteBlockBytes = 256 * 1024;

}  // namespace

void TBlockTextWriter::FlushWhenFull()
{
    if (FPending.size() >= WriteBlockBytes)
        Flush();
}

void TBlockTextWriter::Flush()
{
    if (FPending.empty())
        return;
    const std::string Bytes = TextToFileBytes(FPending, FUtf16);
    FStream.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    FPending.clear();
}

}  // namespace skelda::grid
