#pragma once

// GLSL ES 3.00 for the world, so the same text runs on WebGL 2. The world program comes in
// variants, chosen by lines put in after the version line, so that no pixel pays for what its
// shape does not show (a software rasteriser samples a texture even in a branch not taken):
//   PICTURE      the shapes carry a picture from the atlas on some faces;
//   SURFACE      the faces show a surface's pattern from the texture array (else a colour);
//   PIXEL_LIGHT  the light is worked out per pixel, as a point light's pool of light on a wall
//                needs (else per vertex, which a far light's even wash allows);
//   CUTOUT       (with PICTURE) only the picture's drawn parts are drawn: its clear parts and
//                the faces without it are dropped, which costs the depth test's early out.

// Per vertex: place, normal, picture uv and front flag, the directions of a surface's u and v
// and the distance along them with the pinned flag. Per instance: the model matrix, the colour
// (or the surface's tint) and glow, the picture's atlas rectangle, the material (picture faces:
// 0 none, 1 front, 2 all; surface layer; repeats per metre along u and v), and the brightness
// (below 1 while a tapped button shows pressed).
inline const char* const kWorldVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aPicture;
layout(location = 3) in vec3 aSurfaceU;
layout(location = 4) in vec3 aSurfaceV;
layout(location = 5) in vec3 aSurfaceAt;
layout(location = 6) in vec4 iModel0;
layout(location = 7) in vec4 iModel1;
layout(location = 8) in vec4 iModel2;
layout(location = 9) in vec4 iModel3;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iUv;
layout(location = 12) in vec4 iMaterial;
layout(location = 13) in vec4 iExtra;
uniform mat4 uViewProj;
uniform vec4 uLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uRange;
out vec3 vColor;
flat out vec2 vGlow;
#ifdef PICTURE
out vec2 vUv;
flat out float vPicture;
#endif
#ifdef SURFACE
out vec3 vSurface;
#endif
#ifdef PIXEL_LIGHT
out vec3 vNormal;
out vec3 vToLight;  // varies linearly over a face, so it interpolates exactly
#else
out vec3 vLight;
vec3 LightAt(vec3 n, vec3 world) {
    vec3 toLight = uLight.xyz - world * uLight.w;
    float d = length(toLight);
    float fade = clamp(1.0 - d * d / (uRange * uRange), 0.0, 1.0);
    return uAmbient + uLightColor * max(dot(n, toLight / max(d, 1e-4)), 0.0) * fade * fade;
}
#endif
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPos, 1.0);
    gl_Position = uViewProj * world;
    // A shape's frame is a turn times a scale, so the inverse transpose is the matrix itself
    // divided by each axis's squared length, far cheaper per vertex than inverse().
    mat3 m = mat3(model);
    vec3 n = normalize(m * (aNormal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]))));
    vColor = iColor.rgb;
    vGlow = vec2(iColor.a, iExtra.x);
#ifdef PICTURE
    vUv = mix(iUv.xy, iUv.zw, aPicture.xy);
    vPicture = (iMaterial.x > 1.5 || (iMaterial.x > 0.5 && aPicture.z > 0.5)) ? 1.0 : 0.0;
#endif
#ifdef SURFACE
    // Metres along the face: pinned faces measure from the world's origin, so that walls and
    // floors of several boxes run on as one; a round side measures round itself.
    vec3 wu = m * aSurfaceU;
    vec3 wv = m * aSurfaceV;
    vec2 scale = max(vec2(length(wu), length(wv)), vec2(1e-6));
    vec2 own = aSurfaceAt.xy * scale;
    vec2 pinned = vec2(dot(world.xyz, wu), dot(world.xyz, wv)) / scale;
    vSurface = vec3(mix(own, pinned, aSurfaceAt.z) * iMaterial.zw, iMaterial.y);
#endif
#ifdef PIXEL_LIGHT
    vNormal = n;
    vToLight = uLight.xyz - world.xyz * uLight.w;
#else
    vLight = LightAt(n, world.xyz);
#endif
}
)";

inline const char* const kWorldFragment = R"(#version 300 es
precision highp float;
precision mediump sampler2DArray;
in vec3 vColor;
flat in vec2 vGlow;
#ifdef PICTURE
in vec2 vUv;
flat in float vPicture;
uniform sampler2D uAtlas;
#endif
#ifdef SURFACE
in vec3 vSurface;
uniform sampler2DArray uSurfaces;
#endif
#ifdef PIXEL_LIGHT
in vec3 vNormal;
in vec3 vToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uRange;
#else
in vec3 vLight;
#endif
out vec4 outColor;
void main() {
    vec3 base = vColor;
#ifdef SURFACE
    base *= texture(uSurfaces, vSurface).rgb;
#endif
#ifdef PICTURE
#ifdef CUTOUT
    if (vPicture < 0.5) discard;
    vec4 t = texture(uAtlas, vUv);
    if (t.a < 0.5) discard;
    // The atlas holds premultiplied colour: its edge pixels come back to their own colour.
    base = t.rgb / t.a;
#else
    if (vPicture > 0.5) {
        vec4 t = texture(uAtlas, vUv);
        base = t.rgb + base * (1.0 - t.a);
    }
#endif
#endif
#ifdef PIXEL_LIGHT
    float d2 = max(dot(vToLight, vToLight), 1e-8);
    float fade = clamp(1.0 - d2 / (uRange * uRange), 0.0, 1.0);
    float facing = dot(vNormal, vToLight) * inversesqrt(d2 * dot(vNormal, vNormal));
    vec3 light = uAmbient + uLightColor * max(facing, 0.0) * fade * fade;
#else
    vec3 light = vLight;
#endif
    outColor = vec4(base * mix(light, vec3(1.0), vGlow.x) * vGlow.y, 1.0);
}
)";

// The soft patch under an object: per vertex a corner of the unit square; per instance the
// patch's middle on the floor and its reach beyond the footprint, its two axes (unit) with the
// footprint's half size along each, and its darkness with the footprint's corner radius.
inline const char* const kShadeVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iOrigin;
layout(location = 2) in vec4 iAxisX;
layout(location = 3) in vec4 iAxisZ;
layout(location = 4) in vec4 iLook;
uniform mat4 uViewProj;
out vec2 vAt;
flat out vec2 vHalf;
flat out vec3 vLook;
void main() {
    vec2 reach = vec2(iAxisX.w, iAxisZ.w) + vec2(iOrigin.w);
    vAt = aCorner * 2.0 * reach;
    vec3 world = iOrigin.xyz + iAxisX.xyz * vAt.x + iAxisZ.xyz * vAt.y;
    gl_Position = uViewProj * vec4(world, 1.0);
    vHalf = vec2(iAxisX.w, iAxisZ.w);
    vLook = vec3(iLook.x, iLook.y, iOrigin.w);
}
)";

inline const char* const kShadeFragment = R"(#version 300 es
precision highp float;
in vec2 vAt;
flat in vec2 vHalf;
flat in vec3 vLook;
out vec4 outColor;
void main() {
    // Distance outside the footprint's rounded rectangle; darkest at its edge, gone at spread.
    float radius = min(vLook.y, min(vHalf.x, vHalf.y));
    vec2 q = abs(vAt) - vHalf + radius;
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float t = clamp(outside / max(vLook.z, 1e-4), 0.0, 1.0);
    outColor = vec4(0.0, 0.0, 0.0, vLook.x * (1.0 - smoothstep(0.0, 1.0, t)));
}
)";
