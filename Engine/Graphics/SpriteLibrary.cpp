/*
 * Reads each subject's index into one vector, sorts it by name, and answers lookups by binary
 * search. The pointers given out lead into that vector, which the methods leave alone once the
 * constructor is done.
 */
#include "Engine/Graphics/SpriteLibrary.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace Engine {

SpriteLibrary::SpriteLibrary(const std::filesystem::path& folder) {
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code noFolder;
    for (const auto& subject : std::filesystem::directory_iterator(folder, noFolder)) {
        const std::filesystem::path index = subject.path() / "index.json";
        if (std::filesystem::exists(index))
            ReadIndex(index);
    }
    // Find's binary search relies on this order, and sorting moves the sprites, so it has to come
    // before any pointer is given out.
    std::ranges::sort(_sprites, {}, &Sprite::Name);
}

const Sprite* SpriteLibrary::Find(std::string_view name) const {
    // This is the first name not less than the one sought, which may be a different name or the
    // end.
    const auto found = std::ranges::lower_bound(_sprites, name, std::less{}, &Sprite::Name);
    return found != _sprites.end() && found->Name() == name ? &*found : nullptr;
}

std::vector<const Sprite*> SpriteLibrary::Frames(std::string_view folder) const {
    std::vector<const Sprite*> frames;
    // Stops at the first gap: with 00, 01 and 03 present, two frames are returned.
    while (const Sprite* frame = Find(fmt::format("{}/{:02}", folder, frames.size())))
        frames.push_back(frame);
    return frames;
}

void SpriteLibrary::ReadIndex(const std::filesystem::path& index) {
    try {
        for (const nlohmann::json& entry : nlohmann::json::parse(std::ifstream(index))) {
            const nlohmann::json& size = entry.at("size");
            const nlohmann::json& pivot = entry.at("pivot");
            Sprite::Baked baked{index.parent_path() / entry.at("sheet").get<std::string>(),
                                entry.at("offsets"),
                                {size.at(0), size.at(1)}};
            _sprites.emplace_back(entry.at("name").get<std::string>(), std::move(baked),
                                  Vec2{pivot.at(0).get<float>(), pivot.at(1).get<float>()},
                                  entry.at("pixelsPerUnit").get<float>());
        }
    } catch (const nlohmann::json::exception& error) {
        // Names the index at fault, be it malformed or lacking a key.
        throw std::runtime_error(fmt::format("{}: {}", index.string(), error.what()));
    }
}

}
