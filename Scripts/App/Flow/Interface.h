/*
 * Groups the overlays and pages that GameFlow builds, wires and switches between.
 */
#pragma once

#include "Scripts/UI/ConfrerieScreen.h"
#include "Scripts/UI/HomeScreen.h"
#include "Scripts/UI/HudView.h"
#include "Scripts/UI/LibraryScreen.h"
#include "Scripts/UI/MapScreen.h"
#include "Scripts/UI/MessageScreen.h"
#include "Scripts/UI/NightTipView.h"
#include "Scripts/UI/RanksScreen.h"
#include "Scripts/UI/RoundCoach.h"
#include "Scripts/UI/SettingsScreen.h"
#include "Scripts/UI/ShopScreen.h"
#include "Scripts/UI/SplashView.h"
#include "Scripts/UI/VeilleeScreen.h"

namespace Kovalune::App {

/// Every overlay and screen of the game. They are built once, then only refreshed, shown and hidden.
struct Interface {
    // These three overlays are not in Screens(), so ShowOnly never hides them.
    UI::HudView Hud;
    UI::NightTipView Tip;
    UI::RoundCoach Coach;

    UI::HomeScreen Home;
    UI::MapScreen Map;
    UI::VeilleeScreen Veillee;
    UI::ShopScreen Shop;
    UI::SettingsScreen Settings;
    UI::LibraryScreen Library;
    UI::ConfrerieScreen Confrerie;
    UI::RanksScreen Ranks;
    UI::MessageScreen Message;

    // Empty until ShowSplash builds it.
    std::optional<UI::SplashView> Splash;

    // The pages of which ShowOnly leaves at most one visible. A new page must be added here and
    // the size raised, or it is neither placed nor hidden. The pointers lead into this object, so
    // it must not move.
    std::array<UI::GameScreen*, 9> Screens() {
        return {&Home, &Map, &Veillee, &Shop, &Settings, &Library, &Confrerie, &Ranks, &Message};
    }
};

}
