#pragma once

#include "Engine/Assets/Template.h"
#include "Engine/Graphics/SpriteLibrary.h"

#include <filesystem>
#include <map>

namespace Engine {

/// A data file that cannot be used. The message gives the file, the key and the reason.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The read-only files shipped with the game. Several scenes may share one `Assets`.
class Assets {
public:
    /// "../share/<name>" from the running program, in the build folder as once installed.
    static std::filesystem::path FolderBesideProgram(std::string_view name);

    explicit Assets(std::filesystem::path folder);
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;
    ~Assets();

    /// Holds "Data", "Art", "Shaders" and "Fonts".
    const std::filesystem::path& Folder() const { return _folder; }

    const SpriteLibrary& Sprites() const { return _sprites; }

    /// Reads a file under "Data", such as "Talismans.json". Throws `DataError`.
    template <typename T>
    T Load(const std::filesystem::path& file) {
        T value{};
        Read(file, [&](JsonMapper& json) { MapJson(json, value); });
        return value;
    }

    /// Reads every file of a folder under "Data", in the order of their names.
    template <typename T>
    std::vector<T> LoadFolder(const std::filesystem::path& folder) {
        std::vector<T> values;
        for (const std::filesystem::path& file : List(folder))
            values.push_back(Load<T>(file));
        return values;
    }

    /// Lets templates name this type of component.
    template <std::derived_from<Component> T>
    void RegisterComponent(std::string name) {
        _componentTypes[std::move(name)] = Template::ComponentType::Of<T>();
    }

    const Template::ComponentType* FindComponentType(const std::string& name) const;

    /// The template "Data/Templates/<name>.json", read on first use; null when there is no such file.
    const Template* FindTemplate(const std::string& name);

private:
    void Read(const std::filesystem::path& file, const std::function<void(JsonMapper&)>& map);
    std::vector<std::filesystem::path> List(const std::filesystem::path& folder) const;

    std::filesystem::path _folder;
    SpriteLibrary _sprites{_folder / "Art"};
    std::map<std::string, Template::ComponentType> _componentTypes;
    std::map<std::string, Template> _templates;
};

}
