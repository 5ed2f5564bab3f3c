// Something paid out that can be shown as flying resource icons.
#pragma once
#include "Base/Runtime/ResourceConfig.h"

namespace Quarn::Base::Runtime::UI {

class IResource {
public:
    virtual ResourceConfig GetResourceConfig() const = 0;

protected:
    IResource() = default;
    IResource(const IResource&) = default;
    IResource& operator=(const IResource&) = default;
    ~IResource() = default;
};

}  // namespace Quarn::Base::Runtime::UI
