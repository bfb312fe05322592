/*
 * Holds the GLSL text for each pass of the world: shadow depth, lit geometry, sky, sun disc,
 * sprites and the final stretch. The shadow pass fills the depth map that the lit fragment shader
 * later compares against, so both must be given the same uLightViewProj. Outputs of a vertex
 * source match inputs of its fragment source by name and type, so a pair has to be edited
 * together. The sky, sun and stretch vertex shaders build their corners from gl_VertexID and read
 * no vertex attributes. The sky sits at depth 1, so its depth test must accept equality to pass
 * over a cleared buffer.
 */
#include "platform/render/ShaderSources.h"

namespace engine::render::shaders {

// Shared by the lit and the shadow pass: a model matrix, or, built with INSTANCED, one
// instance of many (grass: x, z, yaw, scale). Variants are compiled rather than chosen by a
// uniform: a software rasterizer runs both sides of a branch, so a skipped path still costs.
#define SAVANNA_PLACEMENT                                                                        \
    "layout(location = 0) in vec3 aPosition;\n"                                                  \
    "layout(location = 4) in vec4 aInstance;\n"                                                  \
    "uniform mat4 uModel;\n"                                                                     \
    "mat4 Placement() {\n"                                                                       \
    "#ifndef INSTANCED\n"                                                                        \
    "    return uModel;\n"                                                                       \
    "#else\n"                                                                                    \
    "    float c = cos(aInstance.z), s = sin(aInstance.z), k = aInstance.w;\n"                   \
    "    return mat4(vec4(c * k, 0.0, -s * k, 0.0), vec4(0.0, k, 0.0, 0.0),\n"                   \
    "                vec4(s * k, 0.0, c * k, 0.0), vec4(aInstance.x, 0.0, aInstance.y, 1.0));\n" \
    "#endif\n"                                                                                   \
    "}\n"

// The placement text is joined in front by literal concatenation, so Placement() and aPosition are
// already declared here. aSlot picks the colour multiplier: above 1.5 the accent, above 0.5 the
// coat, otherwise white, which leaves the vertex colour as it is. The sway is multiplied by the
// vertex height, so a tuft's base at y = 0 stays planted while a vertex at y = 1 moves by at most
// 0.09 in x and 0.045 in z before the instance's turn and scale. An instance's matrix is a yaw
// with a uniform scale, so its upper 3x3 can turn normals, and normalize removes the scale.
const char* const kLitVertex = SAVANNA_PLACEMENT R"(
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in float aSlot;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform mat3 uNormalMatrix;
uniform vec3 uCoat;
uniform vec3 uAccent;
uniform float uTime;
uniform vec3 uCameraPosition;
uniform float uFogStart;
uniform float uFogEnd;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vColor;
out vec4 vLight;
// Worked out per corner: the fog changes slowly across a triangle (the floor is cut into
// cells small enough for that), and a software rasterizer pays for every step per pixel.
out float vFog;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
    mat4 model = Placement();
    vec3 coat = uCoat;
    vec3 position = aPosition;
    mat3 normalMatrix = uNormalMatrix;
#ifdef INSTANCED
    // Each tuft its own shade between the two grass colours, swaying in the wind.
    coat = mix(uCoat, uAccent, Hash(aInstance.xy));
    float sway = sin(uTime * 1.7 + aInstance.x * 0.35 + aInstance.y * 0.2) * 0.09;
    position.xz += vec2(sway, sway * 0.5) * position.y;
    normalMatrix = mat3(model);
#endif
    vec4 world = model * vec4(position, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(normalMatrix * aNormal);
    vec3 skin = aSlot > 1.5 ? uAccent : (aSlot > 0.5 ? coat : vec3(1.0));
    vColor = aColor * skin;
    vLight = uLightViewProj * world;
    vFog = smoothstep(uFogStart, uFogEnd, length(world.xyz - uCameraPosition));
    gl_Position = uViewProj * world;
}
)";

// SHADOW_FILTER must be defined ahead of this text; values other than 0 and 1 take the 3x3 path.
// Each ground cell owns two texels side by side, one per triangle: with uGroundGrid (0, 2, 8), the
// point x = 5, z = 19 is cell (2.5, 9.5), wraps to index (2, 1), and picks texel (4, 1). Points
// outside the shadow map count as sunlit. The depth bias grows from 0.0015 facing the sun to
// nearly 0.0045 at grazing angles, and faces turned away skip the lookup. Fog is mixed last, so
// flashed or tinted surfaces still fade into the fog colour.
const char* const kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec3 vColor;
in vec4 vLight;
in float vFog;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uFogColor;
uniform vec4 uTint;
uniform float uFlash;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
out vec4 fragColor;

#ifdef GROUND
// The floor is drawn as a few large tiles; its cells' colours come from a picture of one
// pattern period (see GroundPattern), so it looks as if every cell were its own triangles.
uniform sampler2D uGroundPattern;
uniform vec3 uGroundGrid;  // the pattern's origin offset, a cell's size, cells a side
uniform vec3 uGroundLight;  // sun and sky on the floor, when it has no shadows

vec3 GroundColour() {
    vec2 cell = (vWorld.xz + uGroundGrid.x) / uGroundGrid.y;
    vec2 inCell = fract(cell);
    vec2 index = mod(floor(cell), uGroundGrid.z);
    int side = inCell.y >= inCell.x ? 0 : 1;
    return texelFetch(uGroundPattern, ivec2(int(index.x) * 2 + side, int(index.y)), 0).rgb;
}
#endif

// SHADOW_FILTER: 0 no shadows, 1 one filtered lookup, 3 a 3x3 average.
float Sunlit(float slope) {
#if SHADOW_FILTER == 0
    return 1.0;
#else
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = 0.0015 + 0.003 * slope;
#if SHADOW_FILTER == 1
    return texture(uShadowMap, vec3(p.xy, p.z - bias));
#else
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel, p.z - bias));
    return lit / 9.0;
#endif
#endif
}

void main() {
#if defined(GROUND) && SHADOW_FILTER == 0
    // Without shadows the flat floor is lit the same everywhere: the renderer works the light
    // out once (uGroundLight), and the floor has no flash or tint.
    fragColor = vec4(mix(GroundColour() * uGroundLight, uFogColor, vFog), 1.0);
#else
#ifdef GROUND
    const vec3 n = vec3(0.0, 1.0, 0.0);  // the flat floor: no normal to interpolate
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
#endif
    float facing = dot(n, uSunDirection);
    float direct = max(facing, 0.0);
    float light = direct > 0.0 ? Sunlit(1.0 - direct) : 0.0;
    vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
#ifdef GROUND
    vec3 color = GroundColour() * (ambient + uSunColor * direct * light);
#else
    vec3 color = vColor * (ambient + uSunColor * direct * light);
#endif
    color = mix(color, vec3(1.0, 0.22, 0.16), uFlash * 0.65);
    color *= uTint.rgb;
    fragColor = vec4(mix(color, uFogColor, vFog), uTint.a);
#endif
}
)";

// Uses the same Placement() as the lit pass, so for a plain model the depth stored here and the
// vLight position compared with it come from the same matrices. An INSTANCED build of the lit
// shader needs an INSTANCED build of this one too, or its tufts would be placed by uModel instead
// of their own attributes.
const char* const kShadowVertex = SAVANNA_PLACEMENT R"(
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * Placement() * vec4(aPosition, 1.0); }
)";

// Empty because the rasterizer writes depth by itself, and the shadow framebuffer has no colour
// attachment to receive an output.
const char* const kShadowFragment = R"(
void main() {}
)";

// One triangle over the whole screen, drawn after the opaque world so only pixels left
// uncovered are shaded; each looks along its own ray.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProj;
// The far point under each pixel varies linearly across the screen: worked out per corner.
noperspective out vec4 vFar;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vFar = uInverseViewProj * vec4(corner, 1.0, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);  // on the far plane: drawn where nothing else is
}
)";

// vFar is still homogeneous, so the division by w has to happen here, per pixel, before the camera
// position is taken off. The exponent 0.55 brings the zenith colour in early: at up = 0.25 the mix
// is already about 0.47. Below up = -0.08 the sky is pure fog colour and above 0.06 it has none;
// level with the eye it is about 61 percent sky, which hides the seam where the fogged ground
// ends. The glow adds at most 0.22 of its warm colour, straight at the sun.
const char* const kSkyFragment = R"(#version 330 core
noperspective in vec4 vFar;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec3 ray = normalize(vFar.xyz / vFar.w - uCameraPosition);
    float up = ray.y;
    vec3 sky = mix(uHorizon, uZenith, pow(clamp(up, 0.0, 1.0), 0.55));
    sky = mix(uFogColor, sky, smoothstep(-0.08, 0.06, up));
    float sun = max(dot(ray, uSunDirection), 0.0);
    float sun4 = sun * sun;
    sun4 *= sun4;  // the glow's twelfth power by multiplying, cheaper than pow
    // The disc itself is the sun pass's, on a small square (kSunVertex): its sharp power is
    // not paid for over the whole sky.
    sky += vec3(1.0, 0.9, 0.7) * (sun4 * sun4 * sun4 * 0.22);
    fragColor = vec4(sky, 1.0);
}
)";

// The sun's disc, added over the sky on a square facing the camera from the sun, as wide
// (uReach, the tangent of its half angle) as the disc adds anything visible.
const char* const kSunVertex = R"(#version 330 core
uniform mat4 uViewProj;
uniform vec3 uCameraPosition;
uniform float uRadius;
uniform vec3 uSunDirection;
uniform float uReach;
out vec3 vRay;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, (gl_VertexID >> 1) & 1) * 2.0 - 1.0;
    vec3 side = normalize(cross(uSunDirection, abs(uSunDirection.y) < 0.99 ? vec3(0.0, 1.0, 0.0)
                                                                           : vec3(1.0, 0.0, 0.0)));
    vec3 across = cross(side, uSunDirection);
    vRay = uSunDirection + (side * corner.x + across * corner.y) * uReach;
    gl_Position = uViewProj * vec4(uCameraPosition + vRay * uRadius, 1.0);
}
)";

const char* const kSunFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uSunDirection;
out vec4 fragColor;
void main() {
    float sun = max(dot(normalize(vRay), uSunDirection), 0.0);
    fragColor = vec4(vec3(1.0, 0.9, 0.7) * (pow(sun, 900.0) * 1.5), 1.0);
}
)";

// Particles and lines: coloured quads, round and soft when they are particles.
const char* const kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aCorner;
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vCorner;
out vec3 vWorld;
void main() {
    vColor = aColor;
    vCorner = aCorner;
    vWorld = aPosition;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Tells particles from ribbons by vCorner alone: particles run from -1 to 1, while SpriteBatch
// gives all corners of a ribbon -10, so the value stays below -5 across the whole quad. A particle
// keeps its full alpha out to 0.55 of its radius, has half of it at 0.775 and is cut off past 1.
// Fog both tints and thins: at full fog the colour is the fog's and 30 percent of the alpha
// remains, so distant sprites do not stand out as solid patches.
const char* const kSpriteFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vCorner;
in vec3 vWorld;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    float alpha = vColor.a;
    if (vCorner.x > -5.0) {
        float r = length(vCorner);
        if (r > 1.0) discard;
        alpha *= 1.0 - smoothstep(0.55, 1.0, r);
    }
    float fog = smoothstep(uFogStart, uFogEnd, length(vWorld - uCameraPosition));
    fragColor = vec4(mix(vColor.rgb, uFogColor, fog), alpha * (1.0 - fog * 0.7));
}
)";

// The world drawn below the window's resolution, stretched over the whole window: one
// rectangle (a triangle strip of four corners), its picture's coordinates interpolated as they
// are, so the rasterizer can walk the picture along plain rows.
const char* const kStretchVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, (gl_VertexID >> 1) & 1);
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Corner (0, 0) lands at the window's bottom left, which is also where OpenGL's texture rows
// start, so the picture needs no flip. How smooth the enlarged picture looks is decided by the
// filter set on the texture, not here.
const char* const kStretchFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 fragColor;
// Opaque: a constant alpha saves a software rasterizer converting the picture's own.
void main() { fragColor = vec4(texture(uPicture, vUv).rgb, 1.0); }
)";

#undef SAVANNA_PLACEMENT

}  // namespace engine::render::shaders
