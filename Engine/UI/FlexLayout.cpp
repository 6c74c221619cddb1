/*
 * Lays out a tree of boxes from the top down. `Arrange` gives an element its bounds, has `Flow`
 * size and place the children in their slots, and then recurses with those slots as the children's
 * bounds. `NaturalWidth` and `HeightAt` look ahead into the subtree of a child and keep their
 * answers in `_measures`. Measuring a height runs `Flow` as well, so slots are scratch space that
 * the next `Flow` of the parent overwrites. A child's width must be in its slot before its height
 * is asked for.
 */
#include "Engine/UI/FlexLayout.h"

namespace Engine::UI {

namespace {

constexpr int X = 0;
constexpr int Y = 1;
/// Sums of floats miss by less than this, in panel units.
constexpr float Tolerance = 0.01f;

// Hidden and absolute children take no room. The passes below skip them, so their slots may hold
// old values.
bool IsInFlow(const Element& element) {
    return element.IsDisplayed() && !element.GetStyle().IsAbsolute;
}

/// The room that border and padding take.
Vec2 Frame(const LayoutStyle& style) {
    return style.Padding.Total() + 2 * style.Border;
}

// The child's own `AlignSelf` wins over the parent's `AlignItems`. The child must have a parent,
// so this cannot be asked of the root.
Align AlignmentOf(const Element& child) {
    return child.GetStyle().AlignSelf.value_or(child.Parent()->GetStyle().AlignItems);
}

// The space to leave before a child. Negative room gives a negative lead: at -40, `Center` starts
// at -20 and the child sticks out equally on both sides. `Stretch` starts at 0.
float Lead(Align align, float freeRoom) {
    return align == Align::Center ? freeRoom / 2 : align == Align::End ? freeRoom : 0;
}

float Lead(Justify justify, float freeRoom) {
    return justify == Justify::Center ? freeRoom / 2 : justify == Justify::End ? freeRoom : 0;
}

/// The size along `axis` that a child asks for before growing or shrinking, when its style tells.
std::optional<float> StatedBasis(const LayoutStyle& style, int axis, std::optional<float> room) {
    if (const auto basis = style.Basis.Resolve(room))
        return basis;
    if (const auto size = (axis == X ? style.Width : style.Height).Resolve(room))
        return size;
    // A growing scroller starts from nothing, so that its long content does not squeeze its
    // siblings. In a column 500 high with a header of 100, it grows from 0 to 400, even if it
    // holds 2000. Without a known room it is measured by its content instead.
    const bool scrollsThisWay = style.Scrolls && (style.Direction == FlexDirection::Row) == (axis == X);
    if (room && scrollsThisWay && style.Grow > 0)
        return 0.0f;
    return std::nullopt;
}

// No box gets smaller than its own border and padding, whatever its style or the room says.
float AtLeastMinimum(const LayoutStyle& style, int axis, float size) {
    return std::max({size, style.MinSize[axis], Frame(style)[axis]});
}

bool HoldsScroller(const Element& element) {
    return element.GetStyle().Scrolls ||
           std::any_of(element.Children().begin(), element.Children().end(),
                       [](const auto& child) { return IsInFlow(*child) && HoldsScroller(*child); });
}

}

void FlexLayout::Arrange(Element& element, const Rect& bounds, std::vector<Element*>& changed) {
    // Compared before `_bounds` is overwritten below.
    const bool isResized = bounds.Size() != element._bounds.Size();
    if (bounds != element._bounds) {
        element._bounds = bounds;
        changed.push_back(&element);
    }
    // Children's bounds are relative to this element, so a mere move leaves them right and the
    // whole subtree can be skipped.
    if (element._measures.IsArranged && !isResized)
        return;
    element._measures.IsArranged = true;

    const Rect content = element.ContentBox();
    Flow(element, content.Width, content.Height);
    for (const auto& child : element._children) {
        if (!child->IsDisplayed())
            continue;
        // `Flow` places children relative to the content box, hence the shift for them.
        // `PlaceAbsolute` already works in the element's own coordinates.
        if (child->_style.IsAbsolute)
            PlaceAbsolute(element, *child);
        else
            child->_slot.Position += content.Min();
        const auto& [position, size] = child->_slot;
        Arrange(*child, {position.x, position.y, size.x, size.y}, changed);
    }
}

float FlexLayout::NaturalWidth(Element& element) {
    if (element._measures.NaturalWidth)
        return *element._measures.NaturalWidth;

    const LayoutStyle& style = element._style;
    // There is no parent width to resolve against here, so the style is asked without one.
    std::optional<float> width = style.Width.Resolve(std::nullopt);
    if (!width) {
        float content = element.MeasureContent(Infinity).x;
        for (const auto& child : element._children) {
            if (!IsInFlow(*child))
                continue;
            const float taken = NaturalWidth(*child) + child->_style.Margin.Total().x;
            // Children side by side add up, stacked ones need the widest. Two that take 50 and 70
            // with their margins make 120 in a row and 70 in a column.
            content = style.Direction == FlexDirection::Row ? content + taken : std::max(content, taken);
        }
        width = content + Frame(style).x;
    }
    return element._measures.NaturalWidth.emplace(AtLeastMinimum(style, X, *width));
}

float FlexLayout::HeightAt(Element& element, float width) {
    // An empty `HeightWidth` differs from any width, so the first call measures. Only one width is
    // remembered, and asking for another replaces it.
    if (element._measures.HeightWidth != width) {
        const Vec2 frame = Frame(element._style);
        const float inner = std::max(width - frame.x, 0.0f);
        // Own content and children share the same box, so the taller decides. This `Flow`
        // overwrites the children's slots; `Arrange` flows them again before it reads them.
        const float content = std::max(element.MeasureContent(inner).y, Flow(element, inner, std::nullopt));
        element._measures.HeightWidth = width;
        element._measures.Height = content + frame.y;
    }
    return element._measures.Height;
}

// `room` still includes the child's margins. With a room of 300 and margins of 20, a natural width
// of 400 is cut to 280, while a stated width of 400 stays and overflows.
float FlexLayout::WidthWithin(Element& child, float parentWidth, float room, bool stretches) {
    const LayoutStyle& style = child._style;
    room -= style.Margin.Total().x;
    const auto stated = style.Width.Resolve(parentWidth);
    return AtLeastMinimum(style, X, stated ? *stated : stretches ? room : std::min(NaturalWidth(child), room));
}

float FlexLayout::HeightWithin(Element& child, std::optional<float> parentHeight) {
    const auto stated = child._style.Height.Resolve(parentHeight);
    return AtLeastMinimum(child._style, Y, stated ? *stated : HeightAt(child, child._slot.Size.x));
}

float FlexLayout::Flow(Element& parent, float width, std::optional<float> height) {
    return parent._style.Direction == FlexDirection::Row ? FlowRows(parent, width, height)
                                                         : FlowColumn(parent, width, height);
}

float FlexLayout::FlowColumn(Element& parent, float width, std::optional<float> height) {
    for (const auto& child : parent._children) {
        if (!IsInFlow(*child))
            continue;
        const LayoutStyle& style = child->_style;
        const Align align = AlignmentOf(*child);
        Element::Slot& slot = child->_slot;
        slot.Size.x = WidthWithin(*child, width, width, align == Align::Stretch);
        slot.Position.x = style.Margin.Left + Lead(align, width - slot.Size.x - style.Margin.Total().x);
        const auto basis = StatedBasis(style, Y, height);
        // The slot's width was set just above, and the height of the content depends on it.
        slot.Size.y = AtLeastMinimum(style, Y, basis ? *basis : HeightAt(*child, slot.Size.x));
    }
    // Taken before `Distribute` grows or shrinks anything, so the result is what the children ask
    // for and not what they get. With no height given, the room equals the need and they are only
    // placed.
    const float needed = Extent(parent._children, Y);
    Distribute(parent._children, Y, height.value_or(needed), parent._style.JustifyContent);
    return needed;
}

float FlexLayout::FlowRows(Element& parent, float width, std::optional<float> height) {
    const Line children = parent._children;
    float top = 0;
    std::size_t first = 0;
    auto endLine = [&](std::size_t end) {
        const Line line = children.subspan(first, end - first);
        // Wrapped lines are as high as their content. Only a row that does not wrap can fill the
        // height it is given.
        const float lineHeight = FlowRow(parent, line, width, parent._style.Wraps ? std::nullopt : height);
        for (const auto& child : line)
            child->_slot.Position.y += top;
        top += lineHeight;
        first = end;
    };

    float used = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Element& child = *children[i];
        if (!IsInFlow(child))
            continue;
        const auto basis = StatedBasis(child._style, X, width);
        // Inside a scroller, the parent's width does not limit what a child asks for.
        child._slot.Size.x = basis ? AtLeastMinimum(child._style, X, *basis)
                                   : WidthWithin(child, width, parent._style.Scrolls ? Infinity : width, false);
        const float taken = child._slot.Size.x + child._style.Margin.Total().x;
        // `used > 0` keeps a child wider than the parent from leaving an empty line before it. At
        // a width of 100, three children of 40 break before the third, since 120 is too much.
        if (parent._style.Wraps && used > 0 && used + taken > width + Tolerance) {
            endLine(i);
            used = 0;
        }
        used += taken;
    }
    endLine(children.size());
    return top;
}

float FlexLayout::FlowRow(Element& parent, Line line, float width, std::optional<float> height) {
    // Final widths come first, because the heights measured next depend on them.
    Distribute(line, X, width, parent._style.JustifyContent);

    float needed = 0;
    for (const auto& child : line) {
        if (!IsInFlow(*child))
            continue;
        child->_slot.Size.y = HeightWithin(*child, height);
        needed = std::max(needed, child->_slot.Size.y + child->_style.Margin.Total().y);
    }
    // A second pass, since stretching and aligning need the tallest child of the line. With
    // heights of 20 and 50 and no given height, a centered first child moves down by 15.
    for (const auto& child : line) {
        if (!IsInFlow(*child))
            continue;
        const LayoutStyle& style = child->_style;
        const Align align = AlignmentOf(*child);
        const float room = height.value_or(needed) - style.Margin.Total().y;
        if (align == Align::Stretch && style.Height == Auto)
            child->_slot.Size.y = AtLeastMinimum(style, Y, room);
        child->_slot.Position.y = style.Margin.Top + Lead(align, room - child->_slot.Size.y);
    }
    return needed;
}

float FlexLayout::Extent(Line line, int axis) {
    float extent = 0;
    for (const auto& child : line)
        if (IsInFlow(*child))
            extent += child->_slot.Size[axis] + child->_style.Margin.Total()[axis];
    return extent;
}

// How far `Distribute` may shrink a child. Along Y it reads the width in the slot.
float FlexLayout::SmallestSize(Element& child, int axis) {
    // Squeezing a column whose height comes from its content would only lay its lines over the next ones.
    if (axis == Y && child._style.Height == Auto && !HoldsScroller(child))
        return AtLeastMinimum(child._style, Y, HeightAt(child, child._slot.Size.x));
    return AtLeastMinimum(child._style, axis, 0);
}

void FlexLayout::Distribute(Line line, int axis, float room, Justify justify) {
    float freeRoom = room - Extent(line, axis);
    // Settled once, so that later rounds keep sharing in the same direction.
    const bool grows = freeRoom > 0;
    auto weightOf = [&](Element& child) {
        if (!IsInFlow(child))
            return 0.0f;
        if (grows)
            return child._style.Grow;
        const float size = child._slot.Size[axis];
        // Shrinking is weighted by size too: with equal `Shrink`, children of 200 and 400 in a
        // room of 300 lose 100 and 200.
        return child._style.Shrink > 0 && size > SmallestSize(child, axis) ? child._style.Shrink * size : 0.0f;
    };

    // A child that reaches its smallest size drops out, and the next round shares what it could not give.
    for (std::size_t round = 0; round < line.size() && std::abs(freeRoom) > Tolerance; ++round) {
        float totalWeight = 0;
        for (const auto& child : line)
            totalWeight += weightOf(*child);
        if (totalWeight <= 0)
            break;
        for (const auto& child : line) {
            // A weight depends only on the child's own slot, so resizing earlier children does not
            // upset `totalWeight`. Dividing by the total means that a lone child with `Grow` 0.5
            // takes all the free room.
            if (const float weight = weightOf(*child); weight > 0) {
                const float size = child->_slot.Size[axis] + freeRoom * weight / totalWeight;
                child->_slot.Size[axis] = grows ? size : std::max(size, SmallestSize(*child, axis));
            }
        }
        freeRoom = room - Extent(line, axis);
    }

    const auto count = std::count_if(line.begin(), line.end(), [](const auto& child) { return IsInFlow(*child); });
    // More than one child is required, or the gap would divide by zero. In a room of 300, three
    // children of 60 leave 120, so they start at 0, 120 and 240.
    const bool spreads = justify == Justify::SpaceBetween && count > 1 && freeRoom > 0;
    const float gap = spreads ? freeRoom / static_cast<float>(count - 1) : 0;
    float cursor = Lead(justify, freeRoom);
    for (const auto& child : line) {
        if (!IsInFlow(*child))
            continue;
        child->_slot.Position[axis] = cursor + child->_style.Margin.TopLeft()[axis];
        cursor += child->_slot.Size[axis] + child->_style.Margin.Total()[axis] + gap;
    }
}

void FlexLayout::PlaceAbsolute(const Element& parent, Element& child) {
    const LayoutStyle& style = child._style;
    // Insets count from inside the border and ignore the padding.
    const Rect area = parent.InnerBox();
    const std::optional<float> before[] = {style.Left.Resolve(area.Width), style.Top.Resolve(area.Height)};
    const std::optional<float> after[] = {style.Right.Resolve(area.Width), style.Bottom.Resolve(area.Height)};
    auto roomAlong = [&](int axis) { return area.Size()[axis] - before[axis].value_or(0) - after[axis].value_or(0); };

    Element::Slot& slot = child._slot;
    // Pinned to both edges, it spans the room between them unless a width is stated. In an area of
    // 200, `Left` 10 and `Right` 20 give 170, less the margins.
    slot.Size.x = WidthWithin(child, area.Width, roomAlong(X), before[X] && after[X]);
    slot.Size.y = before[Y] && after[Y] && style.Height == Auto
                      ? AtLeastMinimum(style, Y, roomAlong(Y) - style.Margin.Total().y)
                      : HeightWithin(child, area.Height);

    for (const int axis : {X, Y}) {
        const float taken = slot.Size[axis] + style.Margin.Total()[axis];
        float start = 0;
        // The near edge wins when both are set, so a stated size that does not fit the insets is
        // kept from the left or top.
        if (before[axis]) {
            start = area.Min()[axis] + *before[axis];
        } else if (after[axis]) {
            start = area.Min()[axis] + area.Size()[axis] - *after[axis] - taken;
        } else {
            // Pinned to neither edge: it goes where it would as an only child.
            const Rect content = parent.ContentBox();
            const float freeRoom = content.Size()[axis] - taken;
            // Along the parent's direction `JustifyContent` decides, across it the alignment does.
            const bool isAlong = (parent._style.Direction == FlexDirection::Row) == (axis == X);
            start = content.Min()[axis] +
                    (isAlong ? Lead(parent._style.JustifyContent, freeRoom) : Lead(AlignmentOf(child), freeRoom));
        }
        slot.Position[axis] = start + style.Margin.TopLeft()[axis];
    }
}

}
