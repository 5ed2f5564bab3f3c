// Sprites: named rectangles of one image, kept in sprite-sheet data assets. In data a sprite is
// written "<sheet path>#<name>" ("Sprites/Icons#gold").
//   {"type": "engine.SpriteSheet", "image": "Sprites/Icons.png", "width": 256, "height": 256,
//    "sprites": {"gold": {"rect": [0, 0, 64, 64]}, "science": {"rect": [64, 0, 64, 64], "pivot": [0.5, 0]}}}
#pragma once
#include <map>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/FieldList.h"

namespace engine {

struct SpriteFrame {
    glm::vec4 rect{0.f};         // x, y, width, height in pixels of the image, origin bottom left
    glm::vec2 pivot{0.5f, 0.5f};  // normalised within the rectangle
    glm::vec4 border{0.f};        // nine-slice borders in pixels (left, bottom, right, top); 0: none

    static void Fields(FieldList<SpriteFrame>& f);
};

class SpriteSheet final : public Asset {
public:
    // The image file, relative to the asset root.
    const std::string& image() const { return image_; }
    glm::vec2 imageSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The named frame, or nullptr.
    const SpriteFrame* Find(const std::string& name) const;
    const std::map<std::string, SpriteFrame>& sprites() const { return sprites_; }

    static void Fields(FieldList<SpriteSheet>& f);

protected:
    // Rejects a pixels per unit that is not positive and frames with negative sizes or outside the image.
    void Loaded() override;

private:
    std::string image_;
    int width_ = 0;
    int height_ = 0;
    float pixelsPerUnit_ = 100.f;
    std::map<std::string, SpriteFrame> sprites_;
};

// One named sprite of a sheet; empty when either is missing.
class Sprite {
public:
    Sprite() = default;
    // The named sprite of the sheet; empty when the sheet has no such entry.
    Sprite(const SpriteSheet* sheet, std::string name);

    explicit operator bool() const { return frame_ != nullptr; }
    const SpriteSheet* sheet() const { return sheet_; }
    const std::string& name() const { return name_; }
    const SpriteFrame* frame() const { return frame_; }
    // Size in world units (pixels over the sheet's pixels per unit).
    glm::vec2 size() const;

    friend bool operator==(const Sprite& a, const Sprite& b) { return a.sheet_ == b.sheet_ && a.name_ == b.name_; }

private:
    const SpriteSheet* sheet_ = nullptr;
    std::string name_;
    const SpriteFrame* frame_ = nullptr;
};

template <>
struct FieldCodec<Sprite> {
    static void Read(const Json& j, Sprite& out, ReadContext& c);
};

}  // namespace engine
