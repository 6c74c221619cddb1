// The interface, in three variants: PLAIN, GLYPHS and PICTURE. Colours are linear and premultiplied.

#ifdef VERTEX

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 color;

uniform vec4 view; // pixels to clip space: scale, offset

out vec4 paint;
#ifndef PLAIN
out vec3 uv;
#endif

void main() {
    gl_Position = vec4(position * view.xy + view.zw, 0.0, 1.0);
    paint = color;
#if defined(GLYPHS)
    // Blended in linear light, pale letters look bolder than they were drawn and dark ones thinner: z undoes that.
    float lightness = sqrt(dot(color.rgb, vec3(0.2126, 0.7152, 0.0722)) / max(color.a, 0.001));
    uv = vec3(texturePoint, clamp(2.0 * lightness - 0.9, -0.7, 0.7));
#elif defined(PICTURE)
    uv = vec3(fract(texturePoint.x), texturePoint.y, floor(texturePoint.x)); // the whole part is the atlas's page
#endif
}

#else

in vec4 paint;
out vec4 result;

#if defined(GLYPHS)

uniform highp sampler2D glyphs;
in vec3 uv;

void main() {
    float coverage = texture(glyphs, uv.xy).r;
    result = paint * (coverage - uv.z * coverage * (1.0 - coverage));
}

#elif defined(PICTURE)

uniform highp sampler2DArray atlas;
in vec3 uv;

// Leaning toward the larger mip level keeps painted detail crisp.
const float Sharpness = -0.45;

void main() {
    result = paint * texture(atlas, uv, Sharpness);
}

#else

void main() {
    result = paint;
}

#endif

#endif
