/*
 * Reads recipes from JSON and builds objects from them. Each part keeps its component type and its
 * own settings, so every `Instantiate` makes fresh components and maps the settings into them
 * again.
 */
#include "Engine/Assets/Template.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

Object& Template::Instantiate(Object& parent, Vec2 position) const {
    Object& object = parent.CreateChild(_name).SetPosition(position);
    for (const Ingredient& part : _parts) {
        std::unique_ptr<Component> component = part.Type.Make();
        JsonMapper json = part.Settings.Reader(&parent.Scene().Assets());
        json.Record([&] {
            std::string type;
            json("Type", type);
            component->Map(json);
        });
        // Attached only once mapped, so a component whose settings throw never joins the object.
        object.Attach(std::move(component), part.Type.Hooks);
    }
    return object;
}

void Template::Map(JsonMapper& json) {
    json("Name", _name);
    json("Components", _parts);
}

void Template::Ingredient::Map(JsonMapper& json) {
    std::string name;
    json("Type", name);
    const ComponentType* type = json.Context().FindComponentType(name);
    if (!type)
        json.Fail(fmt::format("unknown component type \"{}\"", name));
    Type = *type;
    // A document of its own, since the one behind `json` is a local of `Assets::Read`.
    Settings = JsonDocument(json.Dump());
    // A trial, so that bad settings stop the start instead of a night.
    Type.Make()->Map(json);
}

void MapJson(JsonMapper& json, const Template*& recipe) {
    std::string name;
    json.Value(name);
    recipe = json.Context().FindTemplate(name);
    if (!recipe)
        json.Fail(fmt::format("unknown template \"{}\"", name));
}

}
