/*
 * Builds the engine's built-in meshes in code and hands them out by name. Meshes::Find looks in
 * its cache, then runs the matching maker, which fills a MeshBuilder from quads and fans. MeshRef
 * and its codec resolve names through Find, so a new mesh needs only a maker and an entry in
 * Makers.
 */
#include "Engine/Render/Mesh.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "Engine/Assets/Fields.h"

namespace engine {
namespace {

class MeshBuilder {
public:
    explicit MeshBuilder(std::string name) { mesh.name = std::move(name); }

    // A rectangle around `centre` facing `normal`, `up` and `halfHeight` along its up edge.
    void Quad(glm::vec3 centre, glm::vec3 normal, glm::vec3 up, float halfWidth, float halfHeight) {
        // normal and up must be unit length and at right angles, or the rectangle is skewed or
        // shrinks. For MakeQuad, up +y and normal -z give right = +x.
        const glm::vec3 right = glm::cross(up, -normal) * halfWidth;
        const glm::vec3 v = up * halfHeight;
        const auto first = Vertex(centre - right - v, normal, {0.f, 0.f});
        Vertex(centre - right + v, normal, {0.f, 1.f});
        Vertex(centre + right + v, normal, {1.f, 1.f});
        Vertex(centre + right - v, normal, {1.f, 0.f});
        // Corners run bottom left, top left, top right, bottom right, so both triangles are
        // clockwise seen from the side the normal points to. Fan keeps the same winding.
        Triangle(first, first + 1, first + 2);
        Triangle(first, first + 2, first + 3);
    }

    // A flat polygon in the xz plane at height y, corners counter-clockwise from +x seen from above.
    void Fan(float y, float radius, int corners, bool facingUp) {
        const glm::vec3 normal = facingUp ? kUp : -kUp;
        const auto centre = Vertex({0.f, y, 0.f}, normal, {0.5f, 0.5f});
        for (int i = 0; i < corners; ++i) {
            const glm::vec2 dir = Corner(i, corners);
            Vertex({dir.x * radius, y, dir.y * radius}, normal, dir * 0.5f + 0.5f);
        }
        for (int i = 0; i < corners; ++i) {
            const auto a = centre + 1 + static_cast<std::uint32_t>(i);
            // The remainder closes the ring: with 6 corners, the triangle for i = 5 joins corner 5
            // to corner 0.
            const auto b = centre + 1 + static_cast<std::uint32_t>((i + 1) % corners);
            // Corners run counter-clockwise seen from above, so an upward face takes them in
            // reverse to be clockwise from its front.
            if (facingUp) Triangle(centre, b, a);
            else Triangle(centre, a, b);
        }
    }

    // i may equal corners, which comes round to corner 0 again apart from rounding; the last side
    // of the cylinder relies on this.
    static glm::vec2 Corner(int i, int corners) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(corners);
        return {std::cos(angle), std::sin(angle)};
    }

    // Returns the new vertex's index. Quad and Fan add their vertices in one run and count on from
    // the first index.
    std::uint32_t Vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
        mesh.positions.push_back(p);
        mesh.normals.push_back(n);
        mesh.uvs.push_back(uv);
        return static_cast<std::uint32_t>(mesh.positions.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { mesh.indices.insert(mesh.indices.end(), {a, b, c}); }

    Mesh mesh;

private:
    static constexpr glm::vec3 kUp{0.f, 1.f, 0.f};
};

Mesh MakeCube() {
    MeshBuilder b("Cube");
    const glm::vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    for (glm::vec3 n : {x, -x, z, -z}) b.Quad(n * 0.5f, n, y, 0.5f, 0.5f);
    // Top and bottom need an up along z, because y is parallel to their normals and the cross
    // product in Quad would be zero.
    b.Quad(y * 0.5f, y, z, 0.5f, 0.5f);
    b.Quad(-y * 0.5f, -y, -z, 0.5f, 0.5f);
    return std::move(b.mesh);
}

Mesh MakeQuad() {
    MeshBuilder b("Quad");
    b.Quad({0, 0, 0}, {0, 0, -1}, {0, 1, 0}, 0.5f, 0.5f);
    return std::move(b.mesh);
}

Mesh MakePlane() {
    MeshBuilder b("Plane");
    // Half sizes of 5 make the plane 10 by 10 units.
    b.Quad({0, 0, 0}, {0, 1, 0}, {0, 0, 1}, 5.f, 5.f);
    return std::move(b.mesh);
}

Mesh MakeHexagon() {
    MeshBuilder b("Hexagon");
    b.Fan(0.f, 1.f, 6, true);
    return std::move(b.mesh);
}

Mesh MakeCylinder() {
    constexpr int kSides = 16;
    MeshBuilder b("Cylinder");
    b.Fan(1.f, 0.5f, kSides, true);
    b.Fan(-1.f, 0.5f, kSides, false);
    for (int i = 0; i < kSides; ++i) {
        // The normalised sum of two neighbouring corners points at the middle of the side between
        // them, which gives each side one flat normal.
        const glm::vec2 mid = glm::normalize(MeshBuilder::Corner(i, kSides) + MeshBuilder::Corner(i + 1, kSides));
        const glm::vec3 normal{mid.x, 0.f, mid.y};
        // Half the chord between two corners at radius 0.5, about 0.098 for 16 sides. The side's
        // centre lies 0.5 * cos(pi / 16), about 0.490, from the axis, so its edges meet the cap
        // corners.
        const float halfWidth = 0.5f * std::sin(glm::pi<float>() / kSides);
        b.Quad(normal * (0.5f * std::cos(glm::pi<float>() / kSides)), normal, {0, 1, 0}, halfWidth, 1.f);
    }
    return std::move(b.mesh);
}

const std::map<std::string, std::function<Mesh()>>& Makers() {
    static const std::map<std::string, std::function<Mesh()>> makers{
        {"Cube", MakeCube}, {"Quad", MakeQuad}, {"Plane", MakePlane}, {"Hexagon", MakeHexagon}, {"Cylinder", MakeCylinder}};
    return makers;
}
}  // namespace

const Mesh* Meshes::Find(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Mesh>> made;
    if (auto it = made.find(name); it != made.end()) return it->second.get();
    auto maker = Makers().find(name);
    if (maker == Makers().end()) return nullptr;
    // Each mesh is made once and stays in the static map, so the returned pointer remains valid
    // when more meshes are added. Unknown names are not cached.
    return made.emplace(name, std::make_unique<Mesh>(maker->second())).first->second.get();
}

MeshRef::MeshRef(const std::string& name) : mesh_(Meshes::Find(name)) {
    if (!mesh_) throw std::invalid_argument("no mesh is named '" + name + "'");
}

void FieldCodec<MeshRef>::Read(const Json& j, MeshRef& out, ReadContext& c) {
    if (j.is_null()) {
        out = MeshRef();
        return;
    }
    if (!j.is_string()) c.Fail("expected the name of a mesh");
    const std::string name = j.get<std::string>();
    // Checked here so that a bad name is reported through the read context before the MeshRef
    // constructor can throw its own exception.
    if (!Meshes::Find(name)) c.Fail("no mesh is named '" + name + "'");
    out = MeshRef(name);
}

}  // namespace engine
