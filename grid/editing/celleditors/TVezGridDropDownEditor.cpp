/*
 * Keeps one creator for the whole process in a function-local static, so it exists on first use.
 * Each call reads the current creator anew.
 */
#include "grid/editing/celleditors/TVezGridDropDownEditor.h"

#include <utility>

namespace skelda::grid {

namespace {

TVezGridDropDownCreator& Creator()
{
    static TVezGridDropDownCreator Registered;
    return Registered;
}

}  // namespace

void SetVezGridDropDownCreator(TVezGridDropDownCreator Value)
{
    Creator() = std::move(Value);
}

bool HasVezGridDropDownCreator()
{
    return static_cast<bool>(Creator());
}

TVezGridDropDownEditor* MakeVezGridDropDownEditor(plat::TComponent* AOwner)
{
    // An empty creator gives nullptr without anything being called.
    return Creator() ? Creator()(AOwner) : nullptr;
}

}  // namespace skelda::grid
