/*
 * Keeps a tree in which parents own their children, and gives its elements boxes, transforms and
 * timed steps. A removed element is marked destroyed with everything below it, and inside a panel
 * it then waits in the panel's `_dead` list, since its own code may still be running. Timed work
 * happens in `Tick`, which `Wake` asks for by enlisting the element with the panel; `Tick` renews
 * the request while steps or transitions remain.
 */
#include "Engine/UI/Element.h"

#include "Engine/UI/Panel.h"

#include <utility>

namespace Engine::UI {

// Held by pointer in `_steps`, so a running step stays in place when its action schedules more.
struct Element::Step {
    StepId Id;
    std::function<void()> Action;
    std::optional<float> Period;
    float SecondsLeft;
    bool IsOver = false;
};

Element::Element(std::string name) : _name(std::move(name)) {}

Element::~Element() {
    // An element already marked destroyed gets here too, so `EndLife` has to bear a second call.
    EndLife();
}

void Element::Adopt(std::unique_ptr<Element> child) {
    child->_parent = this;
    if (!IsAlive())
        child->MarkTreeDestroyed();
    if (_panel)
        child->Attach(*_panel);
    _children.push_back(std::move(child));
    InvalidateLayout();
}

void Element::Attach(Panel& panel) {
    _panel = &panel;
    // Outside a panel `Wake` only raises the flag. It is lowered first here, or `Wake` would
    // return without enlisting the element.
    if (std::exchange(_isAwake, false))
        Wake();
    for (const auto& child : _children)
        child->Attach(panel);
}

void Element::Clear() {
    // Emptied before the loop, which thus walks a list of its own.
    for (auto& child : std::exchange(_children, {}))
        Retire(std::move(child));
}

void Element::Destroy() {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    const auto place = std::find_if(siblings.begin(), siblings.end(), [&](auto& other) { return other.get() == this; });
    // Taken out before the erasure, which would otherwise free this element in the middle of its
    // own method. Without a panel `Retire` frees it, so nothing may touch it after that call.
    std::unique_ptr<Element> self = std::move(*place);
    siblings.erase(place);
    _parent->Retire(std::move(self));
}

// Outside a panel nothing of the child can be running, so there it is freed at once.
void Element::Retire(std::unique_ptr<Element> child) {
    child->_parent = nullptr;
    child->MarkTreeDestroyed();
    InvalidateLayout();
    if (_panel)
        _panel->_dead.push_back(std::move(child));
}

void Element::MarkTreeDestroyed() {
    EndLife();
    for (const auto& child : _children)
        child->MarkTreeDestroyed();
}

void Element::BringToFront() {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    std::stable_partition(siblings.begin(), siblings.end(), [&](const auto& other) { return other.get() != this; });
    _parent->InvalidateLayout();
}

Element* Element::Find(std::string_view name) const {
    for (const auto& child : _children)
        if (Element* found = child->_name == name ? child.get() : child->Find(name))
            return found;
    return nullptr;
}

bool Element::IsShown() const {
    return _panel && IsAlive() && IsDisplayed() && (!_parent || _parent->IsShown());
}

void Element::InvalidateLayout() {
    for (Element* element = this; element; element = element->_parent)
        element->_measures = {};
}

Rect Element::ContentBox() const {
    const Rect inner = InnerBox();
    const Vec2 min = inner.Min() + _style.Padding.TopLeft();
    return Rect::FromCorners(min, min + glm::max(inner.Size() - _style.Padding.Total(), 0.0f));
}

Vec2 Element::CornerRadii() const {
    const Vec2 half = _bounds.Size() / 2.0f;
    // Each axis has its own limit: a radius of 30 on a box of 100 by 20 gives 30 by 10, an
    // elliptical corner.
    return glm::min(Vec2(_look.IsPill ? half.y : _look.Radius), half);
}

Affine Element::ToParent() const {
    const Vec2 turn = _look.Rotation == 0 ? Vec2(1, 0) : Direction(Radians(_look.Rotation));
    const Vec2 pivot = _look.Origin * _bounds.Size();
    Affine toParent{turn * _scale.Value.x, Vec2(-turn.y, turn.x) * _scale.Value.y, {0, 0}};
    // Keeps the pivot in place: at a scale of 2 a pivot at 50 would land on 100, so the origin
    // shifts by -50.
    toParent.Origin = _bounds.Min() + _look.Translation + (pivot - toParent.Vector(pivot));
    return toParent;
}

Affine Element::ToPanel() const {
    return _parent ? _parent->ToPanel() * ToParent() : ToParent();
}

Rect Element::PanelBounds() const {
    return OwnBox().Mapped(ToPanel());
}

Vec2 Element::FromPanel(Vec2 point) const {
    return ToPanel().Inverse().Point(point);
}

Element& Element::PaintWith(std::function<void(Painter&)> paint) {
    return Assign(_paint, std::move(paint));
}

Element& Element::FinishTransitions() {
    _opacity.Finish();
    _scale.Finish();
    return *this;
}

StepId Element::After(int milliseconds, std::function<void()> step) {
    return Schedule(milliseconds, false, std::move(step));
}

StepId Element::Every(int milliseconds, std::function<void()> step) {
    return Schedule(milliseconds, true, std::move(step));
}

StepId Element::Schedule(int milliseconds, bool repeats, std::function<void()> action) {
    const auto id = static_cast<StepId>(++_stepsScheduled);
    const float seconds = static_cast<float>(milliseconds) / 1000;
    _steps.push_back(
        std::make_unique<Step>(Step{id, std::move(action), repeats ? std::optional(seconds) : std::nullopt, seconds}));
    Wake();
    return id;
}

void Element::Cancel(StepId id) {
    // Only marked, as `Tick` may be walking the list. It removes the step afterwards.
    for (const auto& step : _steps)
        if (step->Id == id)
            step->IsOver = true;
}

void Element::Wake() {
    if (!std::exchange(_isAwake, true) && _panel)
        _panel->_awake.emplace_back(this);
}

void Element::Tick(float seconds) {
    // Lowered first, so that a `Wake` during this tick enlists the element again.
    _isAwake = false;
    _opacity.Advance(seconds);
    _scale.Advance(seconds);
    const bool isAnimated = Animate(seconds);

    // Steps scheduled by these wait for the next tick.
    for (std::size_t i = 0, count = _steps.size(); i < count && IsAlive(); ++i) {
        Step& step = *_steps[i];
        step.SecondsLeft -= seconds;
        if (step.IsOver || step.SecondsLeft > 0)
            continue;
        // Settled before the action runs, so that a repeating step can cancel itself and stay
        // cancelled.
        step.IsOver = !step.Period;
        // Lateness is carried over: 0.03 seconds late with a period of 0.1 leaves 0.07. When more
        // than a period late it leaves 0, so long delays are not made up in full.
        step.SecondsLeft = std::max(step.SecondsLeft + step.Period.value_or(0), 0.0f);
        try {
            step.Action();
        } catch (...) {
            Log::Exception(std::current_exception(), "a step scheduled on an element");
        }
    }
    std::erase_if(_steps, [](const auto& step) { return step->IsOver; });

    if (isAnimated || !_steps.empty() || _opacity.IsRunning() || _scale.IsRunning())
        Wake();
}

}
