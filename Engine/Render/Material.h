// How a surface is drawn: a shader by name, a colour, shader keywords that switch variants of the
// shader on and off, and named float properties. Designer materials are shared data assets;
// a renderer's own material (Renderer::material) is a copy that only that renderer uses.
//   {"type": "engine.Material", "shader": "Sprite", "color": "#FFFFFFFF",
//    "keywords": ["GREYSCALE_ON"], "floats": {"_ClipUvRight": 0}, "sprite": "Sprites/Tiles#plate"}
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Color.h"
#include "Engine/Render/SpriteSheet.h"

namespace engine {

class Material final : public Asset {
public:
    Material() = default;
    // A copy with the same values, owned by the caller and in no asset file.
    std::unique_ptr<Material> Clone() const;

    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // The texture the shader samples, as a sprite of a sheet (empty: none).
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const;
    // In the order they were enabled.
    const std::vector<std::string>& keywords() const { return keywords_; }

    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    // 0 when the material has no such property.
    float GetFloat(const std::string& name) const;
    bool HasFloat(const std::string& name) const { return floats_.contains(name); }
    const std::map<std::string, float>& floats() const { return floats_; }

    static void Fields(FieldList<Material>& f);

private:
    std::string shader_ = "Standard";
    Color color_ = Color::White();
    Sprite sprite_;
    std::vector<std::string> keywords_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
