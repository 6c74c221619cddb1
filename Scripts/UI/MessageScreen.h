#pragma once

#include "Scripts/UI/GameScreen.h"

namespace Kovalune::UI {

class ProgressBand;

/// A button of the dialog.
struct MessageAction {
    std::string Label;
    std::function<void()> Callback;
    bool Primary = false; ///< Filled rather than outlined.
};

/// The game's one dialog: confirmations, notices, the pause, a night's result. It never closes itself; each action
/// decides where the game goes next.
class MessageScreen final : public GameScreen {
public:
    MessageScreen();

    /// Replaces the whole content and shows the dialog. An empty subtitle takes no room.
    void Present(std::string_view title, std::string_view subtitle, const std::vector<std::string>& lines,
                 std::vector<MessageAction> actions);
    /// Shows a band filled to `share` (0 to 1) and a line under it, until the next `Present`.
    void ShowProgress(float share, std::string_view detail);
    /// Counts the calls of `Present`, so that slow work can tell whether the dialog is still its own.
    int Presentation() const { return _presentation; }

private:
    void SetProgressVisible(bool visible);

    Label* _title;
    Label* _subtitle;
    ScrollView* _lines;
    ProgressBand* _progress;
    Label* _progressDetail;
    Element* _actions;
    int _presentation = 0;
};

}
