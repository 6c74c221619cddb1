// The night's look, in four passes: HIGHLIGHTS, SHRINK and GROW make the glow, and FINISH lays it on the picture.

#ifdef VERTEX

out vec2 uv;

#ifdef FINISH
layout(location = 0) in vec2 gridPoint;

uniform vec4 vignetteColor;
uniform vec4 vignetteShape; // reach, steepness

// The vignette is smooth enough to be worked out at the corners of the tiles rather than at every pixel.
out vec3 vignette;
#endif

void main() {
#ifdef FINISH
    uv = gridPoint;
    vec2 fromCenter = (uv - 0.5) * vignetteShape.x;
    float clearness = pow(max(1.0 - dot(fromCenter, fromCenter), 1e-4), vignetteShape.y);
    vignette = mix(vignetteColor.rgb, vec3(1.0), clearness);
#else
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
#endif
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}

#else

uniform highp sampler2D blitTexture;
uniform highp sampler2D detailTexture;

in vec2 uv;
out vec4 result;

// The mean of four filtered samples, `reach` texels away on the diagonals. At 1 that is a whole 4 x 4 block.
vec3 Gather(float reach) {
    vec2 offset = reach / vec2(textureSize(blitTexture, 0));
    vec2 across = vec2(offset.x, -offset.y);
    return (texture(blitTexture, uv - offset).rgb + texture(blitTexture, uv + offset).rgb +
            texture(blitTexture, uv - across).rgb + texture(blitTexture, uv + across).rgb) / 4.0;
}

#if defined(HIGHLIGHTS)

uniform vec4 glowCut; // threshold, half-width of the soft knee around it
uniform vec4 glowTint;

void main() {
    vec3 color = Gather(1.0);
    float brightness = max(color.r, max(color.g, color.b));
    float knee = clamp(brightness - glowCut.x + glowCut.y, 0.0, 2.0 * glowCut.y);
    float excess = max(brightness - glowCut.x, knee * knee / (4.0 * glowCut.y + 1e-4));
    result = vec4(color * glowTint.rgb * (excess / max(brightness, 1e-4)), 1.0);
}

#elif defined(SHRINK)

// Wider than the block, so that a moving flame slides from texel to texel instead of jumping.
void main() {
    result = vec4((Gather(1.0) + Gather(2.5)) / 2.0, 1.0);
}

#elif defined(GROW)

uniform float glowSpread;

void main() {
    result = vec4(mix(texture(detailTexture, uv).rgb, Gather(0.5), glowSpread), 1.0);
}

#else

// Both the coordinates and the contents are square roots of light, which spends the precision on the darks.
uniform highp sampler3D toneCurve;
uniform vec4 toneCurveFit; // from the root of a light to its coordinate: scale, offset

in vec3 vignette;

void main() {
    vec3 light = (texelFetch(blitTexture, ivec2(gl_FragCoord.xy), 0).rgb + texture(detailTexture, uv).rgb) * vignette;
    vec3 graded = texture(toneCurve, sqrt(light) * toneCurveFit.x + toneCurveFit.y).rgb;
    result = vec4(graded * graded, 1.0);
}

#endif
#endif
