#pragma once

#include "Scripts/UI/UiKit.h"

#include <map>

namespace Kovalune::UI {

/// A row of tabs, one for each value of `Key`. Which one is chosen is for its page to say.
template <class Key>
class TabStrip final : public Styled<TabStrip<Key>, Element> {
public:
    /// `onPressed` hears of every press, also on the tab that is already chosen.
    explicit TabStrip(std::function<void(Key)> onPressed) : _onPressed(std::move(onPressed)) {
        this->Row().JustifyContent(Justify::Center).NoShrink();
    }

    TabStrip& AddTab(Key key, std::string_view text) {
        _tabs[key] = &this->Add(UiKit::Small(text, [this, key] { _onPressed(key); })).MarginX(8);
        return *this;
    }

    void Highlight(Key chosen) {
        for (const auto& [key, tab] : _tabs)
            UiKit::SetActiveTab(*tab, key == chosen);
    }

    /// There must be a tab for that key.
    const Button& TabOf(Key key) const { return *_tabs.at(key); }

private:
    std::function<void(Key)> _onPressed;
    std::map<Key, Button*> _tabs;
};

}
