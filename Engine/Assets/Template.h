#pragma once

#include "Engine/Base/Json.h"
#include "Engine/Scene/Object.h"

namespace Engine {

/// The recipe of an object: a name, and components with their settings. In a data file:
///
///     {"Name": "Hibou", "Components": [{"Type": "OwlShadow", "Speed": 2.4}]}
///
/// where a component's other keys are those of its `Map`. A field of type `const Template*` is written as the file's
/// path under "Data/Templates", without its ending.
class Template {
public:
    explicit Template(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    /// Adds a component, with the keys that a data file would give it: `With<OwlShadow>(R"({"Speed": 2.4})")`.
    template <std::derived_from<Component> T>
    Template& With(std::string_view settings = "{}") {
        _parts.push_back({ComponentType::Of<T>(), JsonDocument(settings)});
        return *this;
    }

    /// Makes the object as a child of `parent`, at the parent's origin or at a world position.
    Object& Instantiate(Object& parent) const { return Instantiate(parent, parent.Position()); }
    Object& Instantiate(Object& parent, Vec2 position) const;

    void Map(JsonMapper& json);

    /// How to make one kind of component.
    struct ComponentType {
        std::unique_ptr<Component> (*Make)() = nullptr;
        ComponentHooks Hooks;

        template <std::derived_from<Component> T>
        static ComponentType Of() {
            return {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, ComponentHooks::Of<T>()};
        }
    };

private:
    struct Ingredient {
        ComponentType Type;
        JsonDocument Settings;

        void Map(JsonMapper& json);
    };

    std::string _name;
    std::vector<Ingredient> _parts;
};

void MapJson(JsonMapper& json, const Template*& recipe);

}
