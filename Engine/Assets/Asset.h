// Base of designer-made data assets: one typed object per file, shared by every reader.
#pragma once
#include <string>

#include "Engine/Core/Object.h"

namespace engine {

class Asset : public Object {
public:
    // The asset's path below the asset root, without extension ("Currencies/Gold").
    const std::string& path() const { return path_; }
    // The file as error texts name it ("Assets/Currencies/Gold.json").
    std::string file() const { return "Assets/" + path_ + ".json"; }

    // Called once after every field has been read.
    virtual void Loaded() {}

private:
    friend class AssetDatabase;
    std::string path_;
};

}  // namespace engine
