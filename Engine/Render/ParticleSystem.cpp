/*
 * Moves, collides and emits particles for the enabled systems that ParticleSimulation walks.
 * Simulate first advances and culls the live particles, recording collisions, then emits new ones
 * and decides whether the system has finished. Handlers and the stop action come last because they
 * may destroy the system. playing_ governs emission over time, while finishing_ remembers that a
 * Play still owes its stop action.
 */
#include "Engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Guarded.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/EnabledList.h"
#include "Engine/Physics/LayerMaskField.h"

namespace engine {
namespace {
constexpr glm::vec3 kGravity{0.f, -9.81f, 0.f};

class ParticleSimulation final : public System {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Particles;
    void AfterTick() override {
        EnabledList<ParticleSystem>::ForEach(
            [](ParticleSystem& s) { Guarded([&] { s.Simulate(Time::deltaTime()); }); });
    }
};

void ApplyStopAction(ParticleStopAction action, SceneObject& object) {
    switch (action) {
        case ParticleStopAction::None: break;
        case ParticleStopAction::Disable: object.SetActive(false); break;
        case ParticleStopAction::Destroy: Destroy(&object); break;
    }
}

template <class Call>
void ForEachHandler(SceneObject& object, Call call) {
    for (ParticleCollisionHandler* h : object.GetComponents<ParticleCollisionHandler>())
        Guarded([&] { call(*h); });
}
}  // namespace

void ParticleSystem::Fields(FieldList<ParticleSystem>& f) {
    f("duration", &ParticleSystem::duration_);
    f("looping", &ParticleSystem::looping_);
    f("playOnAwake", &ParticleSystem::playOnAwake_);
    f("startLifetime", &ParticleSystem::startLifetime_);
    f("startSpeed", &ParticleSystem::startSpeed_);
    f("startSize", &ParticleSystem::startSize_);
    f("startColor", &ParticleSystem::startColor_);
    f("gravityModifier", &ParticleSystem::gravityModifier_);
    f("maxParticles", &ParticleSystem::maxParticles_);
    f("emissionRate", &ParticleSystem::emissionRate_);
    f("shapeAngle", &ParticleSystem::shapeAngle_);
    f("shapeRadius", &ParticleSystem::shapeRadius_);
    f("collision", &ParticleSystem::collision_);
    f("collidesWith", &ParticleSystem::collidesWith_);
    f("bounce", &ParticleSystem::bounce_);
    f("collisionLifetimeLoss", &ParticleSystem::collisionLifetimeLoss_);
    f("seed", &ParticleSystem::seed_);
    f("stopAction", &ParticleSystem::stopAction_);
}

// Runs on every enabling: a stopped system plays again if playOnAwake_ is set, while one disabled
// in mid-play carries on where it was.
void ParticleSystem::Enabled() {
    EnabledList<ParticleSystem>::Add(*this);
    Runtime::GetSystem<ParticleSimulation>();
    // Seeds only a generator that is still zero, so enabling again continues the sequence. The
    // multiplication spreads neighbouring instance ids apart.
    if (random_ == 0) random_ = seed_ != 0 ? seed_ : static_cast<std::uint32_t>(InstanceId()) * 2654435761u + 1u;
    if (random_ == 0) random_ = 0x9E3779B9u;  // xorshift never leaves zero
    if (playOnAwake_ && !playing_) Play();
}

void ParticleSystem::Disabled() { EnabledList<ParticleSystem>::Remove(*this); }

// A call during play keeps the clock and the emission debt. Only Play sets finishing_, so a burst
// from Emit on a system never played brings no stop action.
void ParticleSystem::Play() {
    if (!playing_) {
        time_ = 0.f;
        emissionDebt_ = 0.f;
    }
    playing_ = true;
    finishing_ = true;
}

void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

bool ParticleSystem::isEmitting() const { return playing_ && (looping_ || time_ < duration_); }

void ParticleSystem::Emit(int count) {
    // With a maximum of 1000 and 990 alive, Emit(50) adds 10; a negative count adds none.
    const int room = std::max(0, maxParticles_ - particleCount());
    for (int i = 0; i < std::min(count, room); ++i) particles_.push_back(NewParticle());
}

void ParticleSystem::SetMaxParticles(int count) {
    maxParticles_ = std::max(0, count);
    // Emit appends and culling keeps the order, so the oldest are in front: with 1000 alive, a new
    // maximum of 600 drops the first 400.
    if (particleCount() > maxParticles_)
        particles_.erase(particles_.begin(), particles_.begin() + (particleCount() - maxParticles_));
}

int ParticleSystem::GetCollisionEvents(const SceneObject& other, std::vector<ParticleCollisionEvent>* out) const {
    int count = 0;
    for (const ParticleCollisionEvent& e : collisions_) {
        if (e.other != &other) continue;
        ++count;
        if (out) out->push_back(e);
    }
    return count;
}

float ParticleSystem::NextUnit() {
    // xorshift32
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and never
    // rounds up to 1.
    return static_cast<float>(random_ >> 8) / 16777216.f;
}

// Draws five numbers in a fixed order; adding or moving a draw changes what a given seed produces.
// theta is uniform in the angle, so directions crowd towards the axis.
Particle ParticleSystem::NewParticle() {
    const float theta = glm::radians(std::clamp(shapeAngle_, 0.f, 180.f)) * NextUnit();
    const float phi = glm::two_pi<float>() * NextUnit();
    const glm::vec3 local{std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
    const glm::vec3 direction = transform().rotation() * local;
    const float offsetPhi = glm::two_pi<float>() * NextUnit();
    // A uniform height and angle spread evenly over the unit sphere; the uniform radius then
    // gathers starting points near the centre.
    const float offsetZ = NextUnit() * 2.f - 1.f;
    const float ring = std::sqrt(1.f - offsetZ * offsetZ);
    const glm::vec3 offset = glm::vec3(ring * std::cos(offsetPhi), ring * std::sin(offsetPhi), offsetZ) *
                             (shapeRadius_ * NextUnit());
    Particle p;
    p.position = transform().position() + offset;
    p.velocity = direction * startSpeed_;
    p.lifetime = std::max(startLifetime_, 1e-4f);
    p.size = startSize_;
    p.color = startColor_;
    return p;
}

bool ParticleSystem::Advance(Particle& p, float dt) {
    p.velocity += kGravity * (gravityModifier_ * dt);
    const glm::vec3 step = p.velocity * dt;
    const float length = glm::length(step);
    std::optional<RayHit> hit;
    // A zero step has no direction to cast along.
    if (collision_ && length > 0.f) hit = RayQuery::Cast(Ray(p.position, step), length, collidesWith_);
    if (hit) {
        collisions_.push_back({hit->object, hit->point, hit->normal, p.velocity});
        p.position = hit->point;
        const glm::vec3 normal = hit->normal;
        // Takes out the velocity along the normal and gives back bounce_ of it reversed: (3, -4,
        // 0) on a level floor with bounce_ 0.5 becomes (3, 2, 0).
        p.velocity -= normal * (glm::dot(p.velocity, normal) * (1.f + bounce_));
        p.age += collisionLifetimeLoss_ * p.lifetime;
    } else {
        p.position += step;
    }
    p.age += dt;
    return p.age < p.lifetime;
}

void ParticleSystem::Simulate(float dt) {
    collisions_.clear();
    std::erase_if(particles_, [&](Particle& p) { return !Advance(p, dt); });
    if (playing_) {
        // Taken before the clock moves, so the frame that crosses the duration still emits for its
        // whole dt.
        const bool emitting = isEmitting();
        time_ += dt;
        if (emitting) {
            // Carries fractions between frames: at 10 per second and 0.016 s a frame adds 0.16, so
            // the seventh reaches 1.12, emits one and keeps 0.12. Particles due beyond the room
            // are dropped, not owed.
            emissionDebt_ += std::max(emissionRate_, 0.f) * dt;
            const float due = std::floor(emissionDebt_);
            emissionDebt_ -= due;
            // No more than there is room for: a huge rate would not fit an int.
            const int room = maxParticles_ - particleCount();
            Emit(due < static_cast<float>(room) ? static_cast<int>(due) : room);
        }
        if (looping_ && duration_ > 0.f) time_ = std::fmod(time_, duration_);
        if (!isEmitting() && particles_.empty()) playing_ = false;
    }
    const bool finished = !playing_ && particles_.empty();
    // Settled before any handler runs, since the members may be gone afterwards; clearing
    // finishing_ keeps it to one action per finish.
    const ParticleStopAction action = finished && finishing_ ? stopAction_ : ParticleStopAction::None;
    if (finished) finishing_ = false;
    const Ref<SceneObject> self(&gameObject());
    NotifyCollisions(self);
    // A collision handler may have destroyed the system: from here on only `self` is touched.
    if (self) ApplyStopAction(action, *self);
}

void ParticleSystem::NotifyCollisions(const Ref<SceneObject>& self) {
    // A local list, because a handler may destroy the system and collisions_ with it. An object is
    // listed once however many particles hit it.
    std::vector<Ref<SceneObject>> hit;
    for (const ParticleCollisionEvent& e : collisions_)
        if (std::none_of(hit.begin(), hit.end(), [&](const Ref<SceneObject>& r) { return r.Get() == e.other; }))
            hit.emplace_back(e.other);
    // A handler may destroy either object: look both up again before every call.
    for (const Ref<SceneObject>& other : hit) {
        if (other && self) ForEachHandler(*other, [&](ParticleCollisionHandler& h) { h.OnParticleCollision(*self); });
        if (other && self) ForEachHandler(*self, [&](ParticleCollisionHandler& h) { h.OnParticleCollision(*other); });
    }
}

}  // namespace engine
