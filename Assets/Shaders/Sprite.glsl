// Every sprite and trail of the world, lit or not, in one draw. Colours are linear and premultiplied.

#ifdef VERTEX

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 atlasPoint;
layout(location = 2) in vec2 pageAndLit;
layout(location = 3) in vec4 color; // sRGB, straight alpha

uniform vec4 view; // world to clip space: scale, offset
uniform vec4 nightVeil;

out vec2 uv;
out vec2 screenUv;
out vec4 tint;
flat out vec2 material;

void main() {
    vec2 clip = position * view.xy + view.zw;
    gl_Position = vec4(clip, 0.0, 1.0);
    screenUv = clip * 0.5 + 0.5;
    uv = atlasPoint;
    material = pageAndLit;

    vec3 linear = mix(color.rgb / 12.92, pow((color.rgb + 0.055) / 1.055, vec3(2.4)), step(0.04045, color.rgb));
    vec3 veil = mix(vec3(1.0), nightVeil.rgb, nightVeil.a * pageAndLit.y);
    tint = vec4(linear * veil, 1.0) * color.a;
}

#else

uniform highp sampler2DArray atlas;
uniform highp sampler2D lights;

in vec2 uv;
in vec2 screenUv;
in vec4 tint;
flat in vec2 material; // atlas page, 1 when lit

out vec4 result;

// Picks the mip level with one to two texels a pixel: crisp, yet no texel is skipped, so nothing shimmers.
const float Sharpness = -0.45;

void main() {
    result = texture(atlas, vec3(uv, material.x), Sharpness) * tint;
#ifndef NO_LIGHTS
    result.rgb *= mix(vec3(1.0), texture(lights, screenUv).rgb, material.y);
#endif
}

#endif
