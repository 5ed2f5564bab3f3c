/*
 * Names a currency's fields, builds its emoji tag and checks its id on loading. The check compares
 * against a list shared by all currencies, which each one joins only after passing.
 */
#include "Base/Runtime/Currency.h"

#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Ref.h"

namespace Quarn::Base::Runtime {
namespace {
// The loaded currencies; an unloaded one reads as missing and is dropped at the next check.
std::vector<engine::Ref<const Currency>>& LoadedCurrencies() {
    static std::vector<engine::Ref<const Currency>> loaded;
    return loaded;
}
}  // namespace

void Currency::Fields(engine::FieldList<Currency>& f) {
    f("id", &Currency::id);
    f("icon", &Currency::icon);
    f("backgroundColor", &Currency::backgroundColor);
    f("uiName", &Currency::uiName);
    f("emojiName", &Currency::emojiName);
}

std::string Currency::GetEmoji() const { return emojiName.empty() ? std::string() : "<sprite name=" + emojiName + ">"; }

void Currency::Loaded() {
    const std::string where = file() + ": Quarn.Base.Runtime.Currency.id: ";
    if (id.IsEmpty()) throw engine::AssetError(where + "a currency needs an id");
    auto& loaded = LoadedCurrencies();
    // Purging comes first because the loop below dereferences every entry; it also frees the ids
    // of unloaded currencies.
    std::erase_if(loaded, [](const engine::Ref<const Currency>& c) { return !c; });
    for (const auto& other : loaded)
        if (other->ID() == id)
            throw engine::AssetError(where + "the id '" + id.Id() + "' is already used by " + other->file());
    // Reached only when no check threw, so a rejected currency never blocks an id.
    loaded.emplace_back(this);
}

}  // namespace Quarn::Base::Runtime
