// A particle system simulated on the CPU after Tick: particles are emitted at a rate over time
// from the object's position into a cone around its forward axis, fall with gravity and die at
// the end of their lifetime. With collision on they collide with whatever the scene's ray cast
// hits on the chosen layers; each frame's collisions can be read per object, and the components
// of both objects that implement ParticleCollisionHandler are told once per frame.
// The system draws from its own random generator, so particles never change the game's draws.
// Once it has finished (stopped, or past the duration of a system that does not loop, and its last
// particle dead) its stop action may destroy or deactivate its object, so spent effects go away.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Layers.h"
#include "Engine/Query/RayQuery.h"

namespace engine {

struct Particle {
    glm::vec3 position{0.f};
    glm::vec3 velocity{0.f};
    float age = 0.f;
    float lifetime = 1.f;
    float size = 1.f;
    Color color = Color::White();
};

struct ParticleCollisionEvent {
    SceneObject* other = nullptr;
    glm::vec3 intersection{0.f};
    glm::vec3 normal{0.f};
    glm::vec3 velocity{0.f};  // of the particle as it hit
};

// Implemented by components that want to hear of particle collisions. On the hit object it is
// given the particle system's object; on the particle system's object, the hit object.
class ParticleCollisionHandler {
public:
    virtual void OnParticleCollision(SceneObject& other) = 0;

protected:
    ~ParticleCollisionHandler() = default;
};

// What a particle system does to its object once it has finished playing (data holds the value).
enum class ParticleStopAction { None = 0, Disable = 1, Destroy = 2 };

class ParticleSystem final : public Component {
public:
    void Play();
    // Stops emitting; live particles go on to the end of their lives.
    void Stop();
    // Removes every live particle.
    void Clear();
    // Emits up to `count` particles at once (never above the maximum).
    void Emit(int count);

    // True from Play until Stop, or for a system that does not loop until its duration has passed
    // and its last particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    float duration() const { return duration_; }
    bool looping() const { return looping_; }
    // Particles per second.
    float emissionRate() const { return emissionRate_; }
    void SetEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    ParticleStopAction stopAction() const { return stopAction_; }
    void SetStopAction(ParticleStopAction action) { stopAction_ = action; }
    int maxParticles() const { return maxParticles_; }
    // Particles above a lowered maximum are removed, oldest first.
    void SetMaxParticles(int count);

    // This frame's collisions of the system's particles with `other`; appended to `out` when given.
    int GetCollisionEvents(const SceneObject& other, std::vector<ParticleCollisionEvent>* out = nullptr) const;

    // Advances the simulation by dt seconds (the frame loop calls it with the frame's game time).
    void Simulate(float dt);

    static void Fields(FieldList<ParticleSystem>& f);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    float NextUnit();  // [0, 1)
    Particle NewParticle();
    // Moves one particle by dt; false when it died.
    bool Advance(Particle& p, float dt);
    void NotifyCollisions(const Ref<SceneObject>& self);

    float duration_ = 5.f;
    bool looping_ = true;
    bool playOnAwake_ = true;
    float startLifetime_ = 5.f;
    float startSpeed_ = 5.f;
    float startSize_ = 1.f;
    Color startColor_ = Color::White();
    float gravityModifier_ = 0.f;
    int maxParticles_ = 1000;
    float emissionRate_ = 10.f;
    float shapeAngle_ = 25.f;   // degrees from the forward axis
    float shapeRadius_ = 0.f;   // particles start within this distance of the object
    bool collision_ = false;
    LayerMask collidesWith_ = Layers::kAll;
    float bounce_ = 1.f;                 // share of the speed kept across the surface normal
    float collisionLifetimeLoss_ = 0.f;  // share of the lifetime a collision takes (1: dies)
    std::uint32_t seed_ = 0;             // 0: taken from the object's instance id
    ParticleStopAction stopAction_ = ParticleStopAction::None;

    bool playing_ = false;
    bool finishing_ = false;  // played since it last finished: its stop action is still due
    float time_ = 0.f;
    float emissionDebt_ = 0.f;
    std::uint32_t random_ = 0;
    std::vector<Particle> particles_;
    std::vector<ParticleCollisionEvent> collisions_;
};

}  // namespace engine
