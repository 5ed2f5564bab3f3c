/*
 * Checks sprite sheets as they load and turns sheet-and-name text from data into a Sprite. A
 * Sprite keeps plain pointers to the sheet and to a frame inside the sheet's map, so it must not
 * be used once the sheet is gone.
 */
#include "Engine/Render/SpriteSheet.h"

#include "Engine/Assets/Fields.h"

namespace engine {

void SpriteFrame::Fields(FieldList<SpriteFrame>& f) {
    f("rect", &SpriteFrame::rect);
    f("pivot", &SpriteFrame::pivot);
    f("border", &SpriteFrame::border);
}

void SpriteSheet::Fields(FieldList<SpriteSheet>& f) {
    f("image", &SpriteSheet::image_);
    f("width", &SpriteSheet::width_);
    f("height", &SpriteSheet::height_);
    f("pixelsPerUnit", &SpriteSheet::pixelsPerUnit_);
    f("sprites", &SpriteSheet::sprites_);
}

const SpriteFrame* SpriteSheet::Find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

// The negated comparison turns away NaN as well.
void SpriteSheet::Loaded() {
    // Sprite sizes divide by it.
    if (!(pixelsPerUnit_ > 0.f))
        throw AssetError(path() + ": engine.SpriteSheet.pixelsPerUnit: must be greater than 0");
    for (const auto& [name, frame] : sprites_) {
        const glm::vec4 r = frame.rect;
        // A width or height of 0 skips that upper limit. With width 256, a frame at x 200 and 64
        // wide ends at 264 and is refused.
        const bool outside = (width_ > 0 && r.x + r.z > width_) || (height_ > 0 && r.y + r.w > height_);
        if (r.x < 0.f || r.y < 0.f || r.z < 0.f || r.w < 0.f || outside)
            throw AssetError(path() + ": engine.SpriteSheet.sprites[" + name + "].rect: outside the image");
    }
}

// name_ is declared before frame_, so it is already set when Find reads it.
Sprite::Sprite(const SpriteSheet* sheet, std::string name)
    : sheet_(sheet), name_(std::move(name)), frame_(sheet ? sheet->Find(name_) : nullptr) {}

glm::vec2 Sprite::size() const {
    if (!frame_) return glm::vec2(0.f);
    // 64 pixels at 100 per unit give 0.64.
    return glm::vec2(frame_->rect.z, frame_->rect.w) / sheet_->pixelsPerUnit();
}

void FieldCodec<Sprite>::Read(const Json& j, Sprite& out, ReadContext& c) {
    if (j.is_null()) {
        out = Sprite();
        return;
    }
    if (!j.is_string()) c.Fail("expected a sprite as \"<sheet path>#<name>\"");
    const std::string text = j.get<std::string>();
    // The first # splits the text, so a sprite name may contain one but a sheet path may not.
    const auto hash = text.find('#');
    if (hash == std::string::npos) c.Fail("expected a sprite as \"<sheet path>#<name>\", not '" + text + "'");
    const std::string sheetPath = text.substr(0, hash);
    const std::string name = text.substr(hash + 1);
    SpriteSheet* sheet = LoadAssetForField<SpriteSheet>(sheetPath, c);
    out = Sprite(sheet, name);
    if (!out) c.Fail("the sprite sheet '" + sheetPath + "' has no sprite '" + name + "'");
}

}  // namespace engine
