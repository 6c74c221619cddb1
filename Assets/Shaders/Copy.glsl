// Copies the screen into a target of plain bytes: the window, or a frame that is read back.

#ifdef VERTEX

out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}

#else

uniform highp sampler2D source;
uniform vec4 reach; // xy: a quarter of the target's pixel

in vec2 uv;
out vec4 result;

vec3 Read(vec2 offset) {
    return texture(source, uv + offset * reach.xy).rgb;
}

void main() {
#ifdef SHRINK
    vec3 linear = (Read(vec2(-1, -1)) + Read(vec2(1, -1)) + Read(vec2(-1, 1)) + Read(vec2(1, 1))) / 4.0;
#else
    vec3 linear = texture(source, uv).rgb;
#endif
    result = vec4(mix(linear * 12.92, 1.055 * pow(linear, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, linear)), 1.0);
}

#endif
