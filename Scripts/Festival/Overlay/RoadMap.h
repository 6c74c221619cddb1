#pragma once

#include "Engine/UI/Element.h"
#include "Scripts/Village/VillageDefinition.h"

namespace Kovalune::Festival {

/// A cloth map of the country, on which a road is sewn from village to village while their lamps light. It starts
/// close to the first one and draws back to the whole country. A village that `BeninRoad` does not know is left out.
class RoadMap final : public Engine::UI::Styled<RoadMap, Engine::UI::Element> {
public:
    explicit RoadMap(std::span<const Village::VillageDefinition> villages);

    /// `lit` counts the villages, with the fraction of the one that is lighting.
    void Show(float lit, float delta);

private:
    struct Stop {
        Engine::Vec2 Place; // on the sheet
        Engine::UI::Element* Lamp;
    };

    void AddStop(Engine::Vec2 place);
    void Follow(float zoom, float away, float delta);
    /// The whole sheet: the country's cloth, its border and the road sewn so far.
    void Draw(Engine::UI::Painter& painter) const;

    Engine::UI::Element& _sheet;
    std::vector<Stop> _stops;
    Engine::Vec2 _focus{}; // the point of the sheet that is kept in view
    float _lit = 0;
};

}
