#pragma once

#include "Scripts/UI/UiKit.h"

#include <map>

namespace Kovalune::UI {

/// A row of tabs, one for each value of `Key`, from its start. Which one is chosen is for its page to say.
template <class Key>
class TabStrip final : public Styled<TabStrip<Key>, Element> {
public:
    /// `onPressed` hears of every press, also on the tab that is already chosen. Each page sets the margins of its
    /// tabs, which `AddTab` hands back.
    explicit TabStrip(std::function<void(Key)> onPressed) : _onPressed(std::move(onPressed)) { this->Row().NoShrink(); }

    Button& AddTab(Key key, std::string_view text) {
        Button& tab = this->Add(UiKit::Small(text, [this, key] { _onPressed(key); }));
        _tabs[key] = &tab;
        return tab;
    }

    void Highlight(Key chosen) {
        for (const auto& [key, tab] : _tabs)
            UiKit::SetActiveTab(*tab, key == chosen);
    }

private:
    std::function<void(Key)> _onPressed;
    std::map<Key, Button*> _tabs;
};

}
