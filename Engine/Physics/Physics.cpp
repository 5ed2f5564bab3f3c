/*
 * Answers ray casts, box sweeps and box overlaps by running Bullet tests on the shared
 * PhysicsWorld and turning the results into colliders and hits. Each query syncs the world before
 * testing, so objects moved since the last step are found where they now stand. A Filter built per
 * query combines the layer mask with the trigger rule, and the callback structs apply it as Bullet
 * reports candidates. The box casts share Sweep and the overlap calls share Overlap, differing
 * only in how they hand over the result. Gravity and the global trigger rule live in one Settings
 * object that can be put back to its defaults.
 */
#include "Engine/Physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace engine {
namespace {

struct Settings {
    glm::vec3 gravity{0.f, -9.81f, 0.f};
    bool queriesHitTriggers = true;
};
// The function-local static is built on first use, so code running during static initialisation in
// another source file can call this too.
Settings& S() {
    static Settings settings;
    return settings;
}
// The registered callback assigns a fresh Settings, so the member initialisers above are the one
// place that defines the defaults. It changes only the stored values; a PhysicsWorld built
// afterwards reads the gravity in its constructor.
const ResetRegistration kResetSettings{[] { S() = Settings{}; }};

// Bullet needs a finite segment: an unlimited query reaches this far.
constexpr float kFarthest = 1e5f;

// A negative distance becomes 0 and a non-finite one, NaN included, becomes kFarthest; other
// values pass unchanged. So -3 gives 0, 25 gives 25 and infinity gives 100000. A finite distance
// above kFarthest is not capped.
float Reach(float maxDistance) { return std::isfinite(maxDistance) ? std::max(maxDistance, 0.f) : kFarthest; }

struct Filter {
    LayerMask mask;
    bool triggers;

    // The global setting is read here, once, so a single query applies one trigger rule to every
    // candidate.
    Filter(LayerMask layerMask, QueryTriggerInteraction rule)
        : mask(layerMask),
          triggers(rule == QueryTriggerInteraction::Collide ||
                   (rule == QueryTriggerInteraction::UseGlobal && S().queriesHitTriggers)) {}

    // The null test comes first because PhysicsWorld::ColliderOf returns null for an object or
    // child index it cannot match to a collider.
    bool Accepts(const Collider* c) const {
        return c && Layers::InMask(c->gameObject().layer(), mask) && (triggers || !c->isTrigger());
    }
};

// For a compound shape Bullet puts the index of the child in m_triangleIndex. A plain convex shape
// comes without shape info, and the resulting -1 tells ColliderOf that no child was named.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Keeps the best hit so far. Lowering m_closestHitFraction lets Bullet skip whatever lies farther
// along the ray.
struct NearestRay final : btCollisionWorld::RayResultCallback {
    explicit NearestRay(const Filter& f) : filter(f) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
        // A rejected candidate leaves the fraction as it was, so a filtered collider does not hide
        // an accepted one behind it.
        if (!filter.Accepts(c) || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        collider = c;
        // A normal given in the object's own space is turned by the basis alone, because a
        // direction must not pick up the object's position.
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
    Filter filter;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
};

// Every hit of a sweep, the nearest per collider.
struct SweepHits final : btCollisionWorld::ConvexResultCallback {
    SweepHits(const Filter& f, float reach) : filter(f), reach(reach) {}
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
        if (!filter.Accepts(c)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Bullet gives the hit as a fraction of the swept path, so a fraction of 0.25 with a reach
        // of 40 is a distance of 10. This holds only while `reach` is the length of the segment
        // given to convexSweepTest.
        RaycastHit hit{c, FromBullet(r.m_hitPointLocal), FromBullet(n), r.m_hitFraction * reach};
        // Bullet may report one collider more than once, so its entry is looked up and replaced
        // only by a nearer hit.
        auto same = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == c; });
        if (same == hits.end()) hits.push_back(hit);
        else if (hit.distance < same->distance) *same = hit;
        // Keep the whole sweep open: every collider along it counts, not only the nearest.
        return m_closestHitFraction;
    }
    Filter filter;
    float reach;
    std::vector<RaycastHit> hits;
};

// Bullet calls this for contact points, not for pairs of objects, so one collider can arrive
// several times and is stored only the first time.
struct OverlapHits final : btCollisionWorld::ContactResultCallback {
    OverlapHits(const Filter& f, const btCollisionObject& q) : filter(f), query(q) {}
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // The query object can be on either side of the pair; the collider wanted is on the other
        // one, and the child index must come from that same side.
        const bool aIsQuery = a->getCollisionObject() == &query;
        const btCollisionObjectWrapper* other = aIsQuery ? b : a;
        const int index = aIsQuery ? indexB : indexA;
        // When the contact carries no child index, the wrapper's own index is used; if that is
        // negative too, ColliderOf decides as it does for a shape without children.
        Collider* c = PhysicsWorld::ColliderOf(other->getCollisionObject(), index >= 0 ? index : other->m_index);
        // A positive distance means the shapes are still apart, so only touching or penetrating
        // ones count as overlapping.
        if (point.getDistance() <= 0 && filter.Accepts(c) && std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0;
    }
    Filter filter;
    const btCollisionObject& query;
    std::vector<Collider*> found;
};

// The colliders `box` overlaps where it stands, each once.
std::vector<Collider*> Overlapping(btBoxShape& box, const btTransform& place, const Filter& filter) {
    // The query object lives on the stack and is never added to the world: contactTest accepts
    // such an object, and other queries cannot find it.
    btCollisionObject query;
    query.setCollisionShape(&box);
    query.setWorldTransform(place);
    OverlapHits hits(filter, query);
    PhysicsWorld::Get().collisionWorld().contactTest(&query, hits);
    // `found` is a member of a local, not a local itself, so without the move the vector would be
    // copied.
    return std::move(hits.found);
}

// Returns the accepted hits sorted by distance, or nothing for an unusable direction. The box
// keeps one orientation for the whole path.
std::vector<RaycastHit> Sweep(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, glm::quat orientation,
                              float maxDistance, LayerMask layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    const float length = glm::length(direction);
    // Zero length cannot be normalised. The second test is written as a negation so that NaN,
    // which fails every comparison, is rejected along with infinite and huge lengths.
    if (length <= 0.f || !(length < kFarthest)) return {};
    const float reach = Reach(maxDistance);
    // A negative half extent counts as its absolute value, so (-1, 2, 1) describes the same box as
    // (1, 2, 1).
    btBoxShape box(ToBullet(glm::abs(halfExtents)));
    const btQuaternion rotation = ToBullet(orientation);
    const btTransform from(rotation, ToBullet(center));
    // Dividing by the length makes the path exactly `reach` long: direction (0, 0, 2) with a reach
    // of 10 ends 10 units away, not 20.
    const btTransform to(rotation, ToBullet(center + direction / length * reach));
    const Filter filter(layerMask, triggers);
    SweepHits hits(filter, reach);
    world.collisionWorld().convexSweepTest(&box, from, to, hits);
    // Bullet reports what the box starts in at distance 0; a sweep only hits what it runs into.
    const std::vector<Collider*> started = Overlapping(box, from, filter);
    // The comparison is per collider, so starting inside one collider of a body still allows hits
    // on that body's other colliders.
    std::erase_if(hits.hits, [&](const RaycastHit& h) { return std::ranges::find(started, h.collider) != started.end(); });
    // Bullet's reporting order is not by distance. BoxCast takes the front element and
    // BoxCastNonAlloc the first few, so both depend on this sort.
    std::sort(hits.hits.begin(), hits.hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return std::move(hits.hits);
}

// The sync is done here and not in Overlapping, because Sweep calls Overlapping after it has
// already synced.
std::vector<Collider*> Overlap(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation, LayerMask layerMask,
                               QueryTriggerInteraction triggers) {
    PhysicsWorld::Get().Sync();
    btBoxShape box(ToBullet(glm::abs(halfExtents)));
    return Overlapping(box, btTransform(ToBullet(orientation), ToBullet(center)), Filter(layerMask, triggers));
}

}  // namespace

glm::vec3 Physics::gravity() { return S().gravity; }
// The value is kept twice: Rigidbody::ApplySettings and the PhysicsWorld constructor read the
// stored one, while Bullet steps with its own.
void Physics::SetGravity(glm::vec3 gravity) {
    S().gravity = gravity;
    PhysicsWorld::Get().SetGravity(gravity);
}
bool Physics::queriesHitTriggers() { return S().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { S().queriesHitTriggers = hit; }

void Physics::SyncTransforms() { PhysicsWorld::Get().Sync(); }

// Writes `hit` only when something is hit; on a miss the caller's previous contents remain. The
// direction is checked and normalised as in Sweep.
bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    const float length = glm::length(direction);
    if (length <= 0.f || !(length < kFarthest)) return false;
    const float reach = Reach(maxDistance);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction / length * reach);
    NearestRay nearest{Filter(layerMask, triggers)};
    world.collisionWorld().rayTest(from, to, nearest);
    if (!nearest.collider) return false;
    hit.collider = nearest.collider;
    // The fraction is relative to the segment: 0.2 of a reach of 50 is a distance of 10. The point
    // below is computed from this distance, so it lies on the ray and agrees with it.
    hit.distance = nearest.m_closestHitFraction * reach;
    hit.point = origin + direction / length * hit.distance;
    hit.normal = FromBullet(nearest.normal.safeNormalize());
    return true;
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

// Runs the full sweep and keeps its first hit, so it costs as much as BoxCastAll. `hit` stays
// unchanged when nothing is hit.
bool Physics::BoxCast(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, RaycastHit& hit,
                      glm::quat orientation, float maxDistance, LayerMask layerMask, QueryTriggerInteraction triggers) {
    const std::vector<RaycastHit> hits = Sweep(center, halfExtents, direction, orientation, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::BoxCastAll(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction,
                                            glm::quat orientation, float maxDistance, LayerMask layerMask,
                                            QueryTriggerInteraction triggers) {
    return Sweep(center, halfExtents, direction, orientation, maxDistance, layerMask, triggers);
}

// When there are more hits than room, the nearest are kept: five hits with space for three give
// the three nearest and return 3. Elements past the returned count are not touched.
int Physics::BoxCastNonAlloc(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, std::span<RaycastHit> results,
                             glm::quat orientation, float maxDistance, LayerMask layerMask, QueryTriggerInteraction triggers) {
    if (results.empty()) return 0;
    const std::vector<RaycastHit> hits = Sweep(center, halfExtents, direction, orientation, maxDistance, layerMask, triggers);
    const std::size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

std::vector<Collider*> Physics::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation, LayerMask layerMask,
                                           QueryTriggerInteraction triggers) {
    return Overlap(center, halfExtents, orientation, layerMask, triggers);
}

// Returns how many entries were written. The overlaps are unordered, so when `results` is too
// small, which colliders are left out is unspecified.
int Physics::OverlapBoxNonAlloc(glm::vec3 center, glm::vec3 halfExtents, std::span<Collider*> results,
                                glm::quat orientation, LayerMask layerMask, QueryTriggerInteraction triggers) {
    if (results.empty()) return 0;
    const std::vector<Collider*> found = Overlap(center, halfExtents, orientation, layerMask, triggers);
    const std::size_t n = std::min(found.size(), results.size());
    std::copy_n(found.begin(), n, results.begin());
    return static_cast<int>(n);
}

// Applies the same test as OverlapBox, but the default masks in the header differ: kDefaultRaycast
// here, kAll there. With defaults the two can therefore disagree about the same box.
bool Physics::CheckBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation, LayerMask layerMask,
                       QueryTriggerInteraction triggers) {
    return !Overlap(center, halfExtents, orientation, layerMask, triggers).empty();
}

}  // namespace engine
