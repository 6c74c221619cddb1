/*
 * Builds one centred column once, then refills its title, lines and buttons for every message.
 * Present resets all of it and shows the screen, hiding the progress band; ShowProgress may then
 * bring the band back for that message. Work that outlasts a message can compare Presentation()
 * with the value it noted after its own Present.
 */
#include "Scripts/UI/MessageScreen.h"

#include "Scripts/UI/ProgressBand.h"

namespace Kovalune::UI {

using namespace UiKit;

MessageScreen::MessageScreen() : GameScreen("Message", 0.82f) {
    Element& root = Root().JustifyContent(Justify::Center);
    root.Add(FabricBand(5, 14));
    root.Add(Spacer(36));
    _title = &root.Add(Title("", 72));
    _subtitle = &root.Add(Text("", 34, WithAlpha(Palette::Ivory, 0.85f))).Centered().Italic().MarginTop(12);
    // A release's notes may be of any length, and must not push the buttons off the screen.
    _lines = &root.Add<ScrollView>().Shrink().MarginTop(40).MarginBottom(40);
    _progress = &root.Add<ProgressBand>(28.0f);
    _progressDetail =
        &root.Add(Text("", 28, WithAlpha(Palette::Ivory, 0.8f))).Centered().MarginTop(14).MarginBottom(24);
    _actions = &root.Add().TakesPointer().NoShrink();
    root.Add(Spacer(36));
    root.Add(FabricBand(1, 14));
}

void MessageScreen::Present(std::string_view title, std::string_view subtitle, const std::vector<std::string>& lines,
                            std::vector<MessageAction> actions) {
    // If slow work noted 4 and another message is presented, the count becomes 5, and the work can
    // tell that its progress no longer belongs here.
    ++_presentation;
    _title->SetText(title);
    _subtitle->SetText(subtitle).Displayed(!subtitle.empty());
    SetProgressVisible(false);

    _lines->Content().Clear();
    // The scroll view is reused, so without this a new message would open where the last one was
    // left.
    _lines->SetOffset(0);
    for (const std::string& line : lines)
        _lines->Content().Add(Text(line, 34)).Centered().MarginBottom(10);

    _actions->Clear();
    for (MessageAction& action : actions)
        _actions->Add((action.Primary ? Primary : Secondary)(action.Label, std::move(action.Callback)));
    Show();
}

// ProgressBand clamps the share: 1.3 shows a full band and a negative value an empty one. The
// dialog is not shown from here; that is left to Present.
void MessageScreen::ShowProgress(float share, std::string_view detail) {
    SetProgressVisible(true);
    _progress->SetValue(share);
    _progressDetail->SetText(detail);
}

void MessageScreen::SetProgressVisible(bool visible) {
    _progress->Displayed(visible);
    _progressDetail->Displayed(visible);
}

}
