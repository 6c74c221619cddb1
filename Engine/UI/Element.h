#pragma once

#include "Engine/Base/Affine.h"
#include "Engine/Base/Event.h"
#include "Engine/Base/Owner.h"
#include "Engine/Base/Rect.h"
#include "Engine/UI/Styled.h"
#include "Engine/UI/Transition.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

class Canvas;
class Painter;
class Panel;

/// Names a step scheduled on an element, to cancel it.
enum class StepId { None };

/// A box of the interface, and the owner of the boxes inside it. Its styles are those of `Styled`.
///
/// Lengths are panel units, and y grows downward. A destroyed element leaves the tree at once and is freed at the end
/// of the frame, so a button's action may safely rebuild the list that holds the button.
class Element : public Styled<Element, Owner> {
public:
    explicit Element(std::string name = {});
    virtual ~Element();

    Event<Vec2> OnPointerDown; ///< A press began on this element or on one inside it. Carries the panel point.
    Event<> OnGeometryChanged; ///< The layout moved or resized it. Styles set here count in the same frame.

    const std::string& Name() const { return _name; }

    /// Appends a child, which is drawn over the earlier ones, and returns it.
    template <class T>
    T& Add(std::unique_ptr<T> child) {
        T& added = *child;
        Adopt(std::move(child));
        return added;
    }
    /// Makes the child in place: `Add()` for a plain element, `Add<ScrollView>()` for another kind.
    template <class T = Element, class... Arguments>
    requires std::is_constructible_v<T, Arguments...> T& Add(Arguments&&... arguments) {
        return Add(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    /// Destroys the children.
    void Clear();
    /// Leaves the parent and is destroyed with all that it holds. Does nothing without a parent.
    void Destroy();
    void BringToFront();

    Element* Parent() const { return _parent; }
    std::span<const std::unique_ptr<Element>> Children() const { return _children; }
    /// The first element of that name inside this one, at any depth.
    Element* Find(std::string_view name) const;
    /// The panel that it is attached to, if any.
    Panel* GetPanel() const { return _panel; }

    const LayoutStyle& GetStyle() const { return _style; }
    const Look& GetLook() const { return _look; }
    /// Its own `Displayed` style, whatever that of its ancestors.
    bool IsDisplayed() const { return _style.IsDisplayed; }
    /// Attached, and displayed along with all its ancestors.
    bool IsShown() const;
    bool IsTakingPointer() const { return _takesPointer; }
    /// As drawn now, which during a transition is not yet what was asked for.
    float CurrentOpacity() const { return _opacity.Value; }
    Vec2 CurrentScale() const { return _scale.Value; }
    /// Its own opacity is nil, and not on its way up.
    bool IsFadedOut() const { return _opacity.Value <= 0 && _opacity.Target <= 0; }
    /// Jumps to the end of the running transitions.
    Element& FinishTransitions();

    /// Where the last layout put it in its parent. Empty before the first one.
    const Rect& Bounds() const { return _bounds; }
    /// The same box in its own coordinates.
    Rect OwnBox() const { return {0, 0, _bounds.Width, _bounds.Height}; }
    /// The upright box around it on the panel, after scrolling and transforms.
    Rect PanelBounds() const;
    /// From its own coordinates, whose origin is its top-left corner, to its parent's.
    Affine ToParent() const;
    Affine ToPanel() const;
    Vec2 FromPanel(Vec2 point) const;
    /// The radii of its corners along x and y.
    Vec2 CornerRadii() const;

    /// Has `paint` draw over the element's box and under its children, in its coordinates, in every frame that is
    /// drawn.
    Element& PaintWith(std::function<void(Painter&)> paint);

    // The scheduler counts real time, only while the element is attached (displayed or not), and dies with it.
    StepId After(int milliseconds, std::function<void()> step);
    /// Runs at most once a frame.
    StepId Every(int milliseconds, std::function<void()> step);
    void Cancel(StepId id);

protected:
    /// The size that the element's own content wants when it may be `width` wide.
    virtual Vec2 MeasureContent(float /*width*/) { return {0, 0}; }
    /// Draws that content, in the element's coordinates.
    virtual void DrawContent(Canvas&) {}
    /// Called every frame after `Wake`, until it answers false.
    virtual bool Animate(float /*seconds*/) { return false; }

    // The element that a press begins on follows it to its end. Points are on the panel.
    virtual void PointerPressed(Vec2) {}
    virtual void PointerMoved(Vec2) {}
    virtual void PointerReleased(Vec2) {}
    /// The press ends without a release: a scroll view took it over, or the element was hidden.
    virtual void PointerCancelled() {}
    /// Whether a drag that set off in this direction is the element's own business, and nothing to scroll by.
    virtual bool KeepsDrag(Vec2 /*direction*/) const { return false; }

    void InvalidateLayout();
    void Wake();
    /// Inside the border and the padding, in its own coordinates.
    Rect ContentBox() const;
    /// Inside the border only.
    Rect InnerBox() const { return OwnBox().Grown(-_style.Border); }

private:
    template <class, class>
    friend class Styled;
    template <class, class>
    friend class TextStyled;
    friend class Canvas;
    friend class FlexLayout;
    friend class Panel;
    friend class PointerRouter;
    friend class ScrollView;

    struct Step;

    /// What the layout knows of the element until something in it changes.
    struct Measures {
        std::optional<float> NaturalWidth;
        std::optional<float> HeightWidth; ///< The width at which `Height` was measured.
        float Height = 0;
        bool IsArranged = false;
    };

    /// The layout's working copy of the bounds.
    struct Slot {
        Vec2 Position, Size;
    };

    template <class T>
    void MoveTo(Transition<T>& transition, T target) {
        if (transition.Target == target)
            return;
        transition.Begin(target);
        if (transition.Seconds > 0 && _panel)
            Wake();
        else
            transition.Finish();
    }

    void Adopt(std::unique_ptr<Element> child);
    void Attach(Panel& panel);
    void Retire(std::unique_ptr<Element> child);
    void MarkTreeDestroyed();
    StepId Schedule(int milliseconds, bool repeats, std::function<void()> action);
    /// Advances transitions, steps and animation, and stays awake if anything is left to advance.
    void Tick(float seconds);

    std::string _name;
    Panel* _panel = nullptr;
    Element* _parent = nullptr;
    std::vector<std::unique_ptr<Element>> _children;

    LayoutStyle _style;
    Measures _measures;
    Slot _slot;
    Rect _bounds;

    Look _look;
    Transition<float> _opacity{1.0f};
    Transition<Vec2> _scale{Vec2(1, 1)};
    std::function<void(Painter&)> _paint;
    bool _takesPointer = false;

    std::vector<std::unique_ptr<Step>> _steps;
    int _stepsScheduled = 0;
    bool _isAwake = false;
};

}
