#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Graphics/Gpu/GpuName.h"

#include <filesystem>
#include <string_view>

namespace Engine {

class Texture;

/// A program made from one GLSL file, which is compiled once with VERTEX defined and once with FRAGMENT.
class Shader {
public:
    /// `variant`, when given, is defined too. Throws with the file's name and the compiler's message.
    explicit Shader(const std::filesystem::path& file, std::string_view variant = {});

    /// Chooses the program for the next draws. The setters below need it chosen.
    const Shader& Use() const;
    const Shader& Set(const char* uniform, float value) const;
    const Shader& Set(const char* uniform, float x, float y, float z, float w) const;
    const Shader& Set(const char* uniform, Color color) const;
    const Shader& Set(const char* uniform, const Texture& texture, int unit) const;

private:
    int Location(const char* uniform) const;

    GpuName _program{GpuName::Kind::Program};
};

}
