/*
 * Turns JSON files under "Data" into values. `Read` parses a file and hands its mapper to a
 * callback, with this `Assets` as the mapper's context; the `MapJson` functions look up sprites,
 * component types and templates through that context. Component types must therefore be registered
 * before a template that uses them is read.
 */
#include "Engine/Assets/Assets.h"

#include "Engine/Base/Files.h"

namespace Engine {

namespace fs = std::filesystem;

fs::path Assets::FolderBesideProgram(std::string_view name) {
    return Files::ProgramFolder().parent_path() / "share" / name;
}

Assets::Assets(fs::path folder) : _folder(std::move(folder)) {}

Assets::~Assets() = default;

const Template::ComponentType* Assets::FindComponentType(const std::string& name) const {
    const auto found = _componentTypes.find(name);
    return found == _componentTypes.end() ? nullptr : &found->second;
}

const Template* Assets::FindTemplate(const std::string& name) {
    if (const auto found = _templates.find(name); found != _templates.end())
        return &found->second;
    const fs::path file = fs::path("Templates") / (name + ".json");
    if (!fs::exists(_folder / "Data" / file))
        return nullptr;
    // Listed before it is read, as templates may name one another.
    Template& recipe = _templates[name];
    try {
        // A template that names itself, directly or through others, finds the entry listed above,
        // so the recursion ends. Nodes of a `std::map` stay put as others are added, which keeps
        // `recipe` valid meanwhile.
        Read(file, [&](JsonMapper& json) { MapJson(json, recipe); });
    } catch (const DataError&) {
        // A failed read must not stay listed, or the next call would return a half-filled recipe.
        _templates.erase(name);
        throw;
    }
    return &recipe;
}

void Assets::Read(const fs::path& file, const std::function<void(JsonMapper&)>& map) {
    try {
        const JsonDocument document(Files::Read(_folder / "Data" / file));
        JsonMapper json = document.Reader(this);
        map(json);
    } catch (const JsonError& error) {
        throw DataError(fmt::format("Data/{}: {}", file.string(), error.what()));
    } catch (const fs::filesystem_error& error) {
        throw DataError(fmt::format("{}: {}", error.path1().string(), error.code().message()));
    }
}

std::vector<fs::path> Assets::List(const fs::path& folder) const {
    const fs::path path = _folder / "Data" / folder;
    if (!fs::is_directory(path))
        throw DataError(fmt::format("{}: no such folder", path.string()));
    std::vector<fs::path> files;
    // The paths start at `folder`, without "Data", as `Read` puts that in front.
    for (const fs::directory_entry& entry : fs::directory_iterator(path))
        if (entry.path().extension() == ".json")
            files.push_back(folder / entry.path().filename());
    // A directory is iterated in no specified order.
    std::ranges::sort(files);
    return files;
}

void MapJson(JsonMapper& json, const Sprite*& sprite) {
    std::string name;
    json.Value(name);
    sprite = json.Context().Sprites().Find(name);
    if (!sprite)
        json.Fail(fmt::format("unknown sprite \"{}\"", name));
}

void MapJson(JsonMapper& json, std::vector<const Sprite*>& frames) {
    if (json.IsList()) {
        // The explicit type argument picks the generic list mapping; without it this overload
        // would call itself forever.
        MapJson<const Sprite*>(json, frames);
        return;
    }
    std::string folder;
    json.Value(folder);
    frames = json.Context().Sprites().Frames(folder);
    if (frames.empty())
        json.Fail(fmt::format("unknown folder of sprites \"{}\"", folder));
}

}
