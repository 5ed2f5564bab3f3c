// The renderer's GPU programs.
#pragma once

namespace engine::gl::shaders {

// Flat shading: the face normal comes from the screen-space derivatives of the world position, so
// meshes need no normals and every triangle is lit evenly. Each instance brings its model matrix
// and colour (gl::MeshInstance), so that one draw call paints every copy of a mesh.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in mat4 model;
layout(location = 5) in vec4 colour;
uniform mat4 viewProjection;
out vec3 worldPosition;
flat out vec4 instanceColour;
void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    instanceColour = colour;
    gl_Position = viewProjection * world;
})";

inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 worldPosition;
flat in vec4 instanceColour;
uniform vec3 lightDirection;
out vec4 fragment;
void main() {
    vec3 normal = normalize(cross(dFdx(worldPosition), dFdy(worldPosition)));
    float light = 0.65 + 0.35 * abs(dot(normal, lightDirection));
    fragment = vec4(instanceColour.rgb * light, instanceColour.a);
})";

inline constexpr const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
layout(location = 3) in float greyscale;
uniform mat4 viewProjection;
out vec2 vertexUv;
out vec4 vertexColour;
out float vertexGreyscale;
void main() {
    vertexUv = uv;
    vertexColour = colour;
    vertexGreyscale = greyscale;
    gl_Position = viewProjection * vec4(position, 1.0);
})";

inline constexpr const char* kQuadFragment = R"(#version 330 core
in vec2 vertexUv;
in vec4 vertexColour;
in float vertexGreyscale;
uniform sampler2D image;
out vec4 fragment;
void main() {
    vec4 texel = texture(image, vertexUv);
    float luminance = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    texel.rgb = mix(texel.rgb, vec3(luminance), vertexGreyscale);
    fragment = texel * vertexColour;
})";

}  // namespace engine::gl::shaders
