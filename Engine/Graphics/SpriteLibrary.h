#pragma once

#include "Engine/Graphics/Sprite.h"

#include <string_view>

namespace Engine {

/// The baked art, by name. Only the indexes are read at the start; a sprite's pixels are read when it is first drawn.
class SpriteLibrary {
public:
    /// `folder` holds one folder per subject, as the baker writes them. Without it the library is empty.
    explicit SpriteLibrary(const std::filesystem::path& folder);

    /// Null when there is no such sprite.
    const Sprite* Find(std::string_view name) const;
    /// The sprites `folder`/00, `folder`/01... in order; none when there is no such folder.
    std::vector<const Sprite*> Frames(std::string_view folder) const;
    /// Sorted by name.
    std::span<const Sprite> All() const { return _sprites; }

private:
    void ReadIndex(const std::filesystem::path& index);

    std::vector<Sprite> _sprites;
};

}
