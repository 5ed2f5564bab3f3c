// Base of everything the engine owns and hands out by checked handle: scene objects, components, assets.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

// Shared between an object and the handles to it; outlives the object so a stale handle reads "missing".
struct LifeToken {
    bool alive = true;
};

namespace detail {
struct Lifecycle;
}

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int InstanceId() const { return instanceId_; }
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

protected:
    // Called by the owner right before the object is freed, so handles turn missing first.
    void MarkDestroyed() { life_->alive = false; }

private:
    friend struct detail::Lifecycle;
    std::string name_;
    std::shared_ptr<LifeToken> life_;
    int instanceId_;
};

// The object's own class, the most derived one: typeid of an object that an owning pointer holds,
// without a call inside typeid (whose operand would be evaluated, which is easy to misread).
inline const std::type_info& ClassOf(const Object& object) { return typeid(object); }

// Dereferencing a handle whose object has been destroyed (or was never set).
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
