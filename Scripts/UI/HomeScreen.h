#pragma once

#include "Scripts/UI/GameScreen.h"

namespace Kovalune::UI {

/// The first page, and the way to every other. It is transparent: the village sleeps behind it.
class HomeScreen final : public GameScreen {
public:
    /// To be laid over the village while this page is shown.
    static constexpr Engine::Color VillageVeil = Palette::Night.WithAlpha(0.35f);

    Engine::Event<> OnPlay;
    Engine::Event<> OnVillages;
    Engine::Event<> OnRanks;
    Engine::Event<> OnDaily;
    Engine::Event<> OnWeekly;
    Engine::Event<> OnConfrerie;
    Engine::Event<> OnLibrary;
    Engine::Event<> OnShop;
    Engine::Event<> OnSettings;
    Engine::Event<> OnUpdate;
    Engine::Event<> OnQuit;

    explicit HomeScreen(bool canQuit);

    /// Each detail is the line under its button.
    void Refresh(int cowries, std::string_view playDetail, std::string_view dailyDetail, std::string_view weeklyDetail);
    /// Offers a newer version, from now on.
    void ShowUpdate(std::string_view version);

private:
    void BuildTopRow();
    void BuildTitle();
    void BuildMenu();
    void BuildFooter(bool canQuit);

    Label* _cowries = nullptr;
    Label* _playDetail = nullptr;
    Label* _dailyDetail = nullptr;
    Label* _weeklyDetail = nullptr;
    Button* _update = nullptr;
};

}
