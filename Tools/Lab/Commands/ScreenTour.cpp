/*
 * Takes gallery pictures of a running game; Visit and ShootScrolled both end in Shoot, so their
 * pictures are searched for cut-off text too.
 */
#include "Tools/Lab/Commands/ScreenTour.h"

#include "Engine/Base/Log.h"
#include "Engine/UI/ScrollView.h"

namespace Kovalune::Lab {

void ScreenTour::Shoot(std::string_view name, double settleSeconds) {
    Seconds(settleSeconds);
    _gallery.Shoot(fmt::format("screen-{}", name), *this);
    for (const std::string& text : Inspect().CutTexts())
        Engine::Log::Warning("[Gallery] Cut off in screen-{}: {}", name, text);
}

void ScreenTour::Visit(std::string_view button, std::string_view name) {
    Tap(button);
    Shoot(name);
}

void ScreenTour::ShootScrolled(std::string_view name, float share) {
    // Needs a scroll view on the screen, and takes the last one found.
    Engine::UI::ScrollView& list = *Inspect().All<Engine::UI::ScrollView>().back();
    list.SetOffset(list.MaxOffset() * share);
    Shoot(name);
}

}
