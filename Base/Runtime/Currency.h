// A designer-made currency (gold, science, tokens): its id, icon, colours and names. Its id must be
// set and unique among the loaded currencies; loading rejects a file that breaks either.
#pragma once
#include <string>

#include "Base/Runtime/CurrencyAmount.h"
#include "Base/Runtime/CurrencyID.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Color.h"
#include "Engine/Render/SpriteSheet.h"

namespace Quarn::Base::Runtime {

class Currency final : public engine::Asset {
public:
    const CurrencyID& ID() const { return id; }
    // The icon sprite; empty when the currency has none.
    const engine::Sprite& Icon() const { return icon; }
    engine::Color BackgroundColor() const { return backgroundColor; }
    const std::string& UIName() const { return uiName; }
    const std::string& EmojiName() const { return emojiName; }

    CurrencyAmount CreateAmount(int amount) const { return CurrencyAmount(this, amount); }
    // The rich-text tag of the currency's inline sprite, or the empty text when it has none.
    std::string GetEmoji() const;

    void Loaded() override;

    static void Fields(engine::FieldList<Currency>& f);

private:
    CurrencyID id;
    engine::Sprite icon;
    engine::Color backgroundColor;
    std::string uiName;
    std::string emojiName;
};

}  // namespace Quarn::Base::Runtime
