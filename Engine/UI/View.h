#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/UI/Element.h"

namespace Engine::UI {

/// The base of a class that builds a tree of elements and drives it: a page, an overlay. The tree is destroyed with
/// the view, so its buttons and scheduled steps may capture `this`, and the view can own subscriptions.
class View : public Owner {
public:
    virtual ~View();

    /// Not to be used once the root has been destroyed.
    Element& Root() const { return *_root; }
    /// False once the root has been destroyed, by the view itself or with its panel.
    bool HasRoot() const { return static_cast<bool>(_root); }
    /// Makes the root the last child of `parent`. Only the first call counts.
    void AttachTo(Element& parent);

protected:
    explicit View(std::unique_ptr<Element> root);

private:
    Handle<Element> _root;
    std::unique_ptr<Element> _unattached;
};

}
