/*
 * Opens the festival from the library's masks, with a profile made for as many villages as the
 * game has, and photographs each act at two moments before the gifts that close it.
 */
#include "Engine/Base/Text.h"
#include "Scripts/Festival/FestivalProgramme.h"
#include "Scripts/Run/Lore/LoreCatalog.h"
#include "Tools/Lab/Commands/ScreenTour.h"

namespace Kovalune::Lab {

void GalleryRooms::Festival(Gallery& gallery) {
    constexpr std::array Moments{0.3f, 0.85f}; // as shares of an act

    ScreenTour tour(gallery, HeadlessGame::Veteran(static_cast<int>(ShippedData().Villages.Villages().size())));
    tour.Open();
    tour.Tap("Bibliothèque");
    tour.Tap(Run::Lore::LoreCatalog::Label(Run::Lore::LoreCategory::Masks));
    tour.Tap("Y aller");

    const double start = tour.Host().Seconds();
    for (const auto& act : Kovalune::Festival::FestivalProgramme::Scenes()) {
        for (int shot = 0; const float moment : Moments) {
            // The wait is reckoned from the common start, so the time that shots take does not add
            // up. For an act that starts at 10 and lasts 20, the first moment is 16; with 12
            // seconds gone, the tour waits 4.
            tour.Seconds(start + act.Start + act.Duration * moment - tour.Host().Seconds());
            gallery.Shoot(fmt::format("festival-{}-{}-{}", static_cast<int>(act.Act) + 1,
                                      Engine::Text::ToLower(Engine::NameOf(act.Act)), ++shot),
                          tour);
        }
    }
    Await(tour, "Cadeau de la fête");
    tour.Seconds(1);
    gallery.Shoot("festival-9-gifts", tour);
}

}
