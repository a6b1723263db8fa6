/*
 * Gives the GLSL for drawing surfaces: a vertex shader, a full fragment shader and an empty one
 * for depth alone. LIT, GLOSSY and TEXTURED switch parts on; GLOSSY reads the sun value that only
 * LIT declares, so it cannot be set without it. Light is summed in squared colours, so the sun,
 * ambient and glow uniforms must arrive squared, while fog and highlight are mixed in after the
 * root and must not. The vertex shader hands over both the sunlit and the shaded colour, and the
 * shadow map picks between them.
 */
#pragma once

namespace chirpo::shaders {

// Light is worked out per vertex, once in the sun and once in shade, so that a pixel only chooses between the two: on a
// software renderer pixels are the cost. Squaring and its root stand in for the sRGB curve.
constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel, uViewProjection, uShadowMatrix;
uniform mat3 uNormalMatrix;
uniform vec4 uTint, uUvTransform, uFogPlane, uDepthPlane;
uniform vec2 uBend;
uniform vec3 uGlow, uEye, uSunDirection, uSun, uAmbientUp, uAmbientDown;
uniform float uShadowTexel;
out vec4 vColor;
out vec3 vShade, vShadowPoint, vNormal, vHalfway;
out vec2 vUv;
out float vFog;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    // The world bends away from the eye only as it is drawn: light, fog and shadows stay those of the true place.
    float ahead = max(dot(uDepthPlane, world), 0.0);
    gl_Position = uViewProjection * (world + vec4(uBend * (ahead * ahead), 0.0, 0.0));
    vColor = aColor * uTint;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#ifdef LIT
    vec3 normal = normalize(uNormalMatrix * aNormal);
    vec3 toEye = normalize(uEye - world.xyz);
    vec3 base = vColor.rgb * vColor.rgb;
    float facing = dot(normal, uSunDirection);
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    float rim = edge * edge * edge * 0.45 * (1.0 - normal.y * normal.y);
    vec3 shade = base * mix(uAmbientDown, uAmbientUp, normal.y * 0.5 + 0.5) + (base * 0.7 + 0.2) * rim * uAmbientUp + uGlow;
    vec3 sunlit = shade + base * uSun * clamp((facing + 0.3) / 1.3, 0.0, 1.0);
    vColor.rgb = sqrt(sunlit);
    // Where a surface turns away from the sun, the wrapped light already shades it, and more softly than the map.
    vShade = sqrt(mix(sunlit, shade, 0.85 * smoothstep(-0.1, 0.35, facing)));
    vShadowPoint = (uShadowMatrix * (world + vec4(normal * uShadowTexel * 2.0, 0.0))).xyz * 0.5 + 0.5;
    vFog = dot(uFogPlane, world);
    vNormal = normal;
    vHalfway = toEye + uSunDirection;
#endif
}
)";

// Alpha is multiplied in before the picture, whose texels must be premultiplied too, and fog is
// scaled by alpha to match. With uCovers at 0 no alpha is written, so a blend of ONE,
// ONE_MINUS_SRC_ALPHA simply adds. The highlight starts as a squared cosine with both lengths
// divided out, since neither vector is sure to be of unit length; five squarings raise it to the
// 64th power, so a cosine of 0.99 leaves about 0.53.
constexpr const char* kSurfaceFragment = R"(
uniform sampler2D uPicture;
uniform highp sampler2DShadow uShadowMap;
uniform vec4 uFog;
uniform vec3 uHighlight;
uniform float uCovers;
in vec4 vColor;
in vec3 vShade, vShadowPoint, vNormal, vHalfway;
in vec2 vUv;
in float vFog;
out vec4 oColor;

void main() {
    vec4 color = vColor;
#ifdef LIT
    float sun = texture(uShadowMap, vShadowPoint);
    color.rgb = mix(vShade, color.rgb, sun);
#endif
    color.rgb *= color.a;
#ifdef TEXTURED
    color *= texture(uPicture, vUv);
#endif
#ifdef GLOSSY
    float shine = max(dot(vNormal, vHalfway), 0.0);
    shine = shine * shine / (dot(vNormal, vNormal) * dot(vHalfway, vHalfway));
    for (int i = 0; i < 5; ++i) shine *= shine;
    color.rgb += uHighlight * (shine * (0.4 + 0.6 * sun));
#endif
#ifdef LIT
    color.rgb = mix(color.rgb, uFog.rgb * color.a, clamp(vFog, 0.0, 1.0) * uFog.a);
#endif
    oColor = vec4(color.rgb, color.a * uCovers);
}
)";

constexpr const char* kDepthFragment = "void main() {}";

} // namespace chirpo::shaders
