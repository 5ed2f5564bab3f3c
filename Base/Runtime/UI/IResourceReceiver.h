// Where the icons of a payment land: told in advance how many will come, then one call per icon.
#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "Base/Runtime/IResource.h"

namespace Quarn::Base::Runtime::UI {

class IResourceReceiver {
public:
    // The canvas point the icons fly to; read again on every frame of every icon's final leg.
    virtual glm::vec3 GetTargetPosition() const = 0;
    // A payment of `incomingCount` icons (1 to 10) is on its way; called before its first icon exists.
    virtual void OnStart(const IResource& resource, int incomingCount) = 0;
    // One icon has arrived.
    virtual void OnReceive() = 0;
    // The receiver's own completion step; the icon flight never calls it.
    virtual void OnComplete() = 0;
    virtual std::function<void()> OnCompleteCallback() const = 0;
    virtual void SetOnCompleteCallback(std::function<void()> callback) = 0;
    // True once all announced icons have arrived; the receiver keeps it.
    virtual bool Completed() const = 0;
    virtual void SetCompleted(bool completed) = 0;

protected:
    IResourceReceiver() = default;
    IResourceReceiver(const IResourceReceiver&) = default;
    IResourceReceiver& operator=(const IResourceReceiver&) = default;
    ~IResourceReceiver() = default;
};

}  // namespace Quarn::Base::Runtime::UI
