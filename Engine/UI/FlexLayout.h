#pragma once

#include "Engine/UI/Element.h"

namespace Engine::UI {

/// Flexbox, cut down to what pages need: widths are settled first, then heights follow from them. Elements remember
/// their measures, so a change costs only the path from the changed element to the root.
class FlexLayout {
public:
    /// Puts `element` at `bounds` and lays out what it holds. Those that moved or changed size are added to `changed`.
    static void Arrange(Element& element, const Rect& bounds, std::vector<Element*>& changed);

private:
    using Line = std::span<const std::unique_ptr<Element>>;

    /// The width that it takes when nothing limits it.
    static float NaturalWidth(Element& element);
    /// The height that its content needs at that width.
    static float HeightAt(Element& element, float width);
    static float WidthWithin(Element& child, float parentWidth, float room, bool stretches);
    static float HeightWithin(Element& child, std::optional<float> parentHeight);

    // These fill the slots of the children within the parent's content box, and return the height that they take.
    static float Flow(Element& parent, float width, std::optional<float> height);
    static float FlowColumn(Element& parent, float width, std::optional<float> height);
    static float FlowRows(Element& parent, float width, std::optional<float> height);
    static float FlowRow(Element& parent, Line line, float width, std::optional<float> height);

    /// Grows or shrinks the slots of a line to fill `room` along `axis`, and places them along it.
    static void Distribute(Line line, int axis, float room, Justify justify);
    static float Extent(Line line, int axis);
    static float SmallestSize(Element& child, int axis);
    static void PlaceAbsolute(const Element& parent, Element& child);
};

}
