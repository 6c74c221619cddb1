#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Panel.h"

#include <optional>

namespace Engine::UI {

/// Reads a panel as a player would, for tests and tools: what is written, and where to put a finger.
///
/// "Visible" means shown and not faded out, even if it takes scrolling to get there. Lists are in drawing order.
class Inspector {
public:
    explicit Inspector(Panel& panel) : _panel(panel) {}

    /// The visible elements of a kind: `All<Slider>()`, `All<TextField>()`.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (Element* element : VisibleElements())
            if (auto* wanted = dynamic_cast<T*>(element))
                found.push_back(wanted);
        return found;
    }

    /// The visible texts that are not empty, those of buttons included.
    std::vector<std::string> Texts() const;
    /// The texts of the visible buttons, enabled or not.
    std::vector<std::string> ButtonTexts() const;
    /// Whether some visible text contains `fragment`.
    bool Shows(std::string_view fragment) const;

    /// The visible label or button with exactly this text, after skipping `skip` of them.
    Label* FindLabel(std::string_view text, int skip = 0) const;
    Button* FindButton(std::string_view text, int skip = 0) const;

    /// Scrolls the element into view and gives the screen point of its middle, as the host's pointer wants it.
    /// Nothing when it is off the screen, or when something else would take a touch there.
    std::optional<Vec2> Reach(Element& element) const;
    /// The same for the button with this text. Those that cannot be reached do not count.
    std::optional<Vec2> ReachButton(std::string_view text, int skip = 0) const;

    /// The visible texts that spill out of their own box, or out of the screen or a card where no scrolling helps.
    std::vector<std::string> CutTexts() const;

private:
    std::vector<Element*> VisibleElements() const;

    Panel& _panel;
};

}
