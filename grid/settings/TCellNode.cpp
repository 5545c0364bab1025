/*
 * Owns the two node glyphs from construction on and notifies the grid through Changed only for the
 * settings that alter the outline's look.
 */
#include "grid/settings/TCellNode.h"

#include "platform/graphics/TBitmap.h"

namespace skelda::grid {

TCellNode::TCellNode()
    : FExpandGlyph(std::make_unique<plat::TBitmap>())
    , FContractGlyph(std::make_unique<plat::TBitmap>())
{
}

TCellNode::~TCellNode() = default;

// Each of these five setters returns early on an equal value, so reassigning a setting sends no
// OnChange.
void TCellNode::SetNodeType(TNodeType Value)
{
    if (FNodeType == Value)
        return;
    FNodeType = Value;
    Changed();
}

void TCellNode::SetNodeIndent(int Value)
{
    if (FNodeIndent == Value)
        return;
    FNodeIndent = Value;
    Changed();
}

void TCellNode::SetShowTree(bool Value)
{
    if (FShowTree == Value)
        return;
    FShowTree = Value;
    Changed();
}

void TCellNode::SetShowTreeFull(bool Value)
{
    if (FShowTreeFull == Value)
        return;
    FShowTreeFull = Value;
    Changed();
}

void TCellNode::SetTreeColor(plat::TColor Value)
{
    if (FTreeColor == Value)
        return;
    FTreeColor = Value;
    Changed();
}

// The glyphs are copied by content without a notice; the next paint that reads them shows the new
// picture.
void TCellNode::SetExpandGlyph(const plat::TBitmap& Value)
{
    FExpandGlyph->Assign(Value);
}

void TCellNode::SetContractGlyph(const plat::TBitmap& Value)
{
    FContractGlyph->Assign(Value);
}

// Copies without calling Changed, so a caller that needs a repaint after Assign must ask for it.
void TCellNode::Assign(const plat::TPersistent& Source)
{
    const auto* source = dynamic_cast<const TCellNode*>(&Source);
    if (!source)
        return;
    FColor = source->FColor;
    FNodeColor = source->FNodeColor;
    FNodeType = source->FNodeType;
    FExpandGlyph->Assign(*source->FExpandGlyph);
    FContractGlyph->Assign(*source->FContractGlyph);
    FExpandOne = source->FExpandOne;
    FNodeIndent = source->FNodeIndent;
    FShowTree = source->FShowTree;
    FShowTreeFull = source->FShowTreeFull;
    FTreeColor = source->FTreeColor;
}

}  // namespace skelda::grid
