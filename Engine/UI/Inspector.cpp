/*
 * Answers questions about a panel by walking its live element tree. Each query lays the panel out,
 * collects the visible elements afresh and filters them by type and text, so no results are kept
 * between calls. `Reach` and `ReachButton` also change the panel, because they scroll lists to get
 * at an element.
 */
#include "Engine/UI/Inspector.h"

#include "Engine/UI/ScrollView.h"

namespace Engine::UI {

namespace {

// Stops at a hidden or faded element, which leaves out its whole subtree. A parent comes before
// its children.
void CollectVisible(Element& element, std::vector<Element*>& visible) {
    if (!element.IsDisplayed() || element.IsFadedOut())
        return;
    visible.push_back(&element);
    for (const auto& child : element.Children())
        CollectVisible(*child, visible);
}

template <class T>
std::vector<std::string> TextsOf(const std::vector<T*>& labels) {
    std::vector<std::string> texts;
    for (const Label* label : labels)
        if (!label->Text().empty())
            texts.push_back(label->Text());
    return texts;
}

template <class T>
T* WithText(const std::vector<T*>& labels, std::string_view text, int skip) {
    // `skip` counts down on matches only: with 1, the second match is returned.
    for (T* label : labels)
        if (label->Text() == text && skip-- == 0)
            return label;
    return nullptr;
}

// An element counts as within itself, and null is within nothing.
bool IsWithin(const Element* element, const Element& ancestor) {
    while (element && element != &ancestor)
        element = element->Parent();
    return element != nullptr;
}

bool IsCutByAncestors(const Element& element) {
    constexpr float Slack = 1;
    Rect box = element.PanelBounds();
    for (const Element* ancestor = element.Parent(); ancestor; ancestor = ancestor->Parent()) {
        const LayoutStyle& style = ancestor->GetStyle();
        const Rect frame = ancestor->PanelBounds();
        // Along a list, whatever is inside can be brought to where the list itself is.
        if (style.Scrolls && style.Direction == FlexDirection::Row)
            box = {frame.X, box.Y, frame.Width, box.Height};
        else if (style.Scrolls)
            box = {box.X, frame.Y, box.Width, frame.Height};
        // The root counts as clipping even if its look does not say so, since it has no parent to
        // show the rest.
        if ((ancestor->GetLook().Clips || !ancestor->Parent()) && !frame.Grown(Slack).Contains(box))
            return true;
    }
    return false;
}

}

std::vector<Element*> Inspector::VisibleElements() const {
    _panel.LayOut();
    std::vector<Element*> visible;
    CollectVisible(_panel.Root(), visible);
    return visible;
}

std::vector<std::string> Inspector::Texts() const {
    return TextsOf(All<Label>());
}

std::vector<std::string> Inspector::ButtonTexts() const {
    return TextsOf(All<Button>());
}

bool Inspector::Shows(std::string_view fragment) const {
    const std::vector<Label*> labels = All<Label>();
    // Each label is searched alone, so a phrase split over two labels is not found.
    return std::any_of(labels.begin(), labels.end(),
                       [&](const Label* label) { return label->Text().find(fragment) != std::string::npos; });
}

Label* Inspector::FindLabel(std::string_view text, int skip) const {
    return WithText(All<Label>(), text, skip);
}

Button* Inspector::FindButton(std::string_view text, int skip) const {
    return WithText(All<Button>(), text, skip);
}

std::optional<Vec2> Inspector::Reach(Element& element) const {
    if (!element.IsShown())
        return std::nullopt;
    _panel.LayOut();
    // Goes on past the first list, so nested lists all scroll. The middle is read only afterwards,
    // as scrolling moves it.
    for (Element* ancestor = element.Parent(); ancestor; ancestor = ancestor->Parent())
        if (auto* list = dynamic_cast<ScrollView*>(ancestor))
            list->ScrollTo(element);

    const Vec2 middle = element.PanelBounds().Center();
    const Element* picked = _panel.Pick(middle);
    // A touch on what lets touches through lands on what holds it.
    const bool isCovered =
        !IsWithin(picked, element) && (element.IsTakingPointer() || (picked && !IsWithin(&element, *picked)));
    if (isCovered || !_panel.Root().Bounds().Contains(middle))
        return std::nullopt;
    return _panel.ToScreen(middle);
}

std::optional<Vec2> Inspector::ReachButton(std::string_view text, int skip) const {
    for (Button* button : All<Button>()) {
        if (button->Text() != text)
            continue;
        // Only reachable buttons use up `skip`. Each attempt may scroll, and the point is returned
        // before another attempt could move it.
        if (const std::optional<Vec2> point = Reach(*button); point && skip-- == 0)
            return point;
    }
    return std::nullopt;
}

std::vector<std::string> Inspector::CutTexts() const {
    std::vector<Label*> labels = All<Label>();
    std::erase_if(labels, [](Label* label) { return !label->Overflows() && !IsCutByAncestors(*label); });
    return TextsOf(labels);
}

}
