#include "Scripts/Guardian/GuardianController.h"
#include "Scripts/Run/NightClock.h"
#include "Scripts/Village/Modules/ProcessionModule.h"
#include "Scripts/Village/Modules/SweepHazardModule.h"
#include "Scripts/Village/VillageRuntime.h"
#include "Tools/Lab/Commands/Gallery.h"
#include "Tools/Lab/PilotedNight.h"

namespace Kovalune::Lab {

namespace {

constexpr float EarliestShare = 0.35f; // of the night
constexpr double Patience = 9;         // seconds
constexpr double LongestWait = 30;     // for a train or a procession
constexpr int Crowd = 3;               // enemies

/// After its announcement, when a train is crossing the plaza and a procession has come into view.
constexpr double RuleInFullSwing = 2.65;

/// "Dassa-Zoumè" gives "dassa-zoume".
std::string Slug(std::string_view name) {
    std::string slug(name);
    for (const std::string_view accented : {"é", "è"})
        for (std::size_t at = slug.find(accented); at != std::string::npos; at = slug.find(accented))
            slug.replace(at, accented.size(), "e");
    for (char& letter : slug)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return slug;
}

/// Whether the guardian stands where the picture shows it whole: off the edges, and behind no building.
bool IsInPlainSight(const Run::NightRig& rig) {
    const Engine::Vec2 guardian = rig.Guardian.Position();
    const auto landmark = Engine::Rect::Around(rig.Village.Layout().Plaza() + Engine::Vec2(0, 2.5f), {4, 3});
    return !landmark.Contains(guardian) && rig.Village.Layout().Bounds().Grown(-2).Contains(guardian) &&
           !rig.Guardian.IsStunned() && std::ranges::none_of(rig.Village.Houses(), [&](const Village::House* house) {
               return Engine::Rect::Around(house->Position() + Engine::Vec2(0, 0.6f), {2.8f, 2.8f}).Contains(guardian);
           });
}

std::ptrdiff_t EnemiesInView(const Run::NightRig& rig) {
    const Engine::Rect inside = rig.Village.Layout().Bounds().Grown(-0.6f);
    return std::ranges::count_if(rig.Village.Actors(), [&](auto* actor) { return inside.Contains(actor->Position()); });
}

/// Plays until whatever crosses the village is passing, or else until the village is busy.
void AwaitAGoodMoment(PilotedNight& night) {
    HeadlessGame& game = night.Game();
    const Run::NightRig& rig = game.Rig();
    night.PlayUntil(EarliestShare * rig.Clock.Remaining());

    for (Village::VillageModuleBase* rule : rig.Village.Modules()) {
        if (!dynamic_cast<Village::SweepHazardModule*>(rule) && !dynamic_cast<Village::ProcessionModule*>(rule))
            continue;
        bool announced = false;
        Engine::Owner listener;
        rule->OnAnnouncement.Subscribe(listener, [&](auto&&...) { announced = true; });
        if (game.Until([&] { return announced; }, LongestWait))
            return game.Seconds(RuleInFullSwing);
    }
    for (int crowd = Crowd; crowd >= 0; --crowd)
        if (game.Until([&] { return EnemiesInView(rig) >= crowd && IsInPlainSight(rig); }, Patience))
            return;
}

}

void GalleryRooms::Villages(Gallery& gallery) {
    for (const Village::VillageDefinition& village : ShippedData().Villages.Villages()) {
        PilotedNight night({&village, village.NightsToComplete}, gallery.Host());
        AwaitAGoodMoment(night);
        gallery.Shoot(fmt::format("village-{:02}-{}", village.UnlockOrder, Slug(village.FrenchName)), night.Game());
    }
}

}
