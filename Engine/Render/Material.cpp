/*
 * Stores a material's shader name, colour, sprite, keywords and floats, loads them through Fields
 * and copies them in Clone.
 */
#include "Engine/Render/Material.h"

#include <algorithm>

#include "Engine/Assets/Fields.h"

namespace engine {

void Material::Fields(FieldList<Material>& f) {
    f("shader", &Material::shader_);
    f("color", &Material::color_);
    f("sprite", &Material::sprite_);
    f("keywords", &Material::keywords_);
    f("floats", &Material::floats_);
}

// Copies member by member, so a new field must be added here as well as in Fields. Cloning a clone
// adds the suffix to the name a second time.
std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    copy->SetName(name() + " (Instance)");
    copy->shader_ = shader_;
    copy->color_ = color_;
    copy->sprite_ = sprite_;
    copy->keywords_ = keywords_;
    copy->floats_ = floats_;
    return copy;
}

void Material::EnableKeyword(const std::string& keyword) {
    // Enabling twice adds no second entry, and the keyword keeps its first place in the order.
    if (!IsKeywordEnabled(keyword)) keywords_.push_back(keyword);
}

void Material::DisableKeyword(const std::string& keyword) { std::erase(keywords_, keyword); }

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

float Material::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
}

}  // namespace engine
