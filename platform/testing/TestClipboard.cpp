/*
 * Stands in as Env().Clipboard while it lives, puts the saved one back afterwards, and counts
 * every SetContent call.
 */
#include "platform/testing/TestClipboard.h"

#include "platform/system/Environment.h"

namespace plat::testing {

TestClipboard::TestClipboard() : FSaved(Env().Clipboard)
{
    Env().Clipboard = this;
}

TestClipboard::~TestClipboard()
{
    Env().Clipboard = FSaved;
}

void TestClipboard::SetContent(const TMimeData& Content)
{
    FContent = Content;
    ++FSetCount;
}

}  // namespace plat::testing
