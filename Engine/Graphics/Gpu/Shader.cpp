/*
 * Builds a program from one source file by compiling it twice, once per stage, and linking the
 * results; a failure in either step throws. Afterwards Use makes the program current, and the
 * setters write to whichever program is current, while looking locations up in their own. Use and
 * the setters return the shader so that calls can be chained.
 */
#include "Engine/Graphics/Gpu/Shader.h"

#include "Engine/Base/Files.h"
#include "Engine/Graphics/Gpu/Gl.h"
#include "Engine/Graphics/Gpu/Texture.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace Engine {

namespace {

/// Shaders and programs report their failures in the same way, through different functions.
void Check(const std::filesystem::path& file, GLuint name, GLenum step, decltype(glGetShaderiv) getStatus,
           decltype(glGetShaderInfoLog) getLog) {
    GLint status = GL_FALSE;
    getStatus(name, step, &status);
    if (status == GL_TRUE)
        return;
    // A longer log is cut to fit, still ending in a zero.
    std::array<char, 1024> log{};
    getLog(name, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("{}: {}", file.string(), log.data()));
}

}

Shader::Shader(const std::filesystem::path& file, std::string_view variant) {
    const std::string body = Files::Read(file);
    for (const auto& [stage, stageName] : {std::pair{GL_VERTEX_SHADER, "VERTEX"}, {GL_FRAGMENT_SHADER, "FRAGMENT"}}) {
        // The version has to come first. The line directive restarts the count after these added
        // lines, so that the compiler's messages give line numbers of the file itself.
        const std::string source =
            fmt::format("#version 300 es\n#define {}\n#define {}\nprecision highp float;\n#line 1\n{}", stageName,
                        variant.empty() ? "DEFAULT_VARIANT" : variant, body);
        const char* text = source.c_str();
        // Deleted at the end of each round, but the driver keeps an attached shader alive for as
        // long as the program holds it, so linking still works.
        const GpuName shader(GpuName::Kind::Shader, glCreateShader(static_cast<GLenum>(stage)));
        glShaderSource(shader.Get(), 1, &text, nullptr);
        glCompileShader(shader.Get());
        Check(file, shader.Get(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
        glAttachShader(_program.Get(), shader.Get());
    }
    glLinkProgram(_program.Get());
    Check(file, _program.Get(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

const Shader& Shader::Use() const {
    glUseProgram(_program.Get());
    return *this;
}

const Shader& Shader::Set(const char* uniform, float value) const {
    glUniform1f(Location(uniform), value);
    return *this;
}

const Shader& Shader::Set(const char* uniform, float x, float y, float z, float w) const {
    glUniform4f(Location(uniform), x, y, z, w);
    return *this;
}

const Shader& Shader::Set(const char* uniform, Color color) const {
    return Set(uniform, color.R, color.G, color.B, color.A);
}

const Shader& Shader::Set(const char* uniform, const Texture& texture, int unit) const {
    texture.Bind(unit);
    // A sampler uniform holds the number of the texture unit, not the texture's name.
    glUniform1i(Location(uniform), unit);
    return *this;
}

int Shader::Location(const char* uniform) const {
    // Gives -1 for a name that the linked program does not use, and the driver silently ignores
    // values set there. A variant may thus leave out a uniform that the caller sets.
    return glGetUniformLocation(_program.Get(), uniform);
}

}
