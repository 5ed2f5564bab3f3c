// A designer-made global data asset without data of its own, reachable as a singleton.
#pragma once
#include "Engine/Assets/Asset.h"

namespace Quarn::Base {

class QuarnGlobal : public engine::Asset {
public:
    QuarnGlobal();
    ~QuarnGlobal() override;

    // The recorded asset; otherwise the first loaded one (logging an error when there are several)
    // or, with none loaded, nothing and the error "Can't find any instance of singleton".
    static QuarnGlobal* Instance();

    // The first asset of the class to load is recorded.
    void Loaded() override;
};

}  // namespace Quarn::Base
