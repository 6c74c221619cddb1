// Adds point lights to the light buffer, one square each.

#ifdef VERTEX

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 lightAndFalloff;

uniform vec4 view; // world to clip space: scale, offset

out vec2 fromCenter;
flat out vec4 light;

void main() {
    gl_Position = vec4(position * view.xy + view.zw, 0.0, 1.0);
    fromCenter = corner;
    light = vec4(lightAndFalloff.rgb, 0.5 + 2.4 * lightAndFalloff.a);
}

#else

in vec2 fromCenter; // in radii
flat in vec4 light; // linear colour, steepness

out vec4 result;

void main() {
    // Level at the centre and at the rim, so that a pool has neither a spike nor an edge.
    float nearness = smoothstep(0.0, 1.0, 1.0 - length(fromCenter));
    result = vec4(light.rgb * pow(max(nearness, 1e-6), light.a), 0.0);
}

#endif
