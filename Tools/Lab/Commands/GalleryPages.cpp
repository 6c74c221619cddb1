/*
 * Walks through the pages reached from the home screen in a game without a server: the map, the
 * stores, the library, the rankings and the settings. One tour serves them all, so each step has
 * to come back home before the next one taps its button.
 */
#include "Engine/Base/Text.h"
#include "Tools/Lab/Commands/ScreenTour.h"

namespace Kovalune::Lab {

using Run::Lore::LoreCatalog;

namespace {

void ShootLibrary(ScreenTour& tour) {
    tour.Tap("Bibliothèque");
    for (const Run::Lore::LoreCategory shelf : LoreCatalog::Shelves) {
        const std::string name = "library-" + Engine::Text::ToLower(Engine::NameOf(shelf));
        tour.Visit(LoreCatalog::Label(shelf), name);
        tour.Visit("Lire", name + "-page");
        tour.Tap("Retour aux fiches");
    }
    tour.ShootScrolled("library-closed-pages");
    tour.Tap("Retour");
}

void ShootStores(ScreenTour& tour) {
    tour.Visit("La confrérie", "brotherhood");
    tour.ShootScrolled("brotherhood-end");
    tour.Tap("Retour");

    tour.Visit("Boutique", "shop-guardians");
    tour.Visit("Autel des bo", "shop-talismans");
    tour.ShootScrolled("shop-talismans-end");
    tour.Tap("Tabliers");
    // The answer is left aside, so the tour goes on to its picture whether or not a cloth can be
    // bought.
    TryTap(tour, "Acheter");
    tour.Shoot("shop-cloths");
    tour.ShootScrolled("shop-cloths-end");
    tour.Tap("Retour");
}

// A night is begun and left at once, because the home page and the map look different with a
// season under way. Choosing village 1 then asks about a new season, and Back leaves the question
// unanswered.
void ShootMap(ScreenTour& tour) {
    tour.Tap("Veiller ce soir");
    tour.Press(Engine::Key::Back);
    tour.Visit("Quitter la nuit", "home-season");
    tour.Visit("Les villages", "map");
    tour.ShootScrolled("map-season", 0.33f);
    tour.ShootScrolled("map-end");
    tour.Visit("1", "dialog-new-season");
    tour.Press(Engine::Key::Back);
}

}

void GalleryRooms::Pages(Gallery& gallery) {
    ScreenTour tour(gallery, HeadlessGame::Veteran(6));
    // A game that draws from its first frame can film, and its settings say so.
    tour.Host().StartDrawing(ShippedAssets());
    // The tour's plain frames need no drawing, so it is paused again before the game opens.
    tour.Host().SetDrawingPaused(true);
    tour.Open();
    tour.Shoot("home");
    ShootMap(tour);
    ShootStores(tour);
    ShootLibrary(tour);

    tour.Visit("Classements", "ranks-no-server");
    tour.Tap("Retour");
    tour.Visit("Réglages", "settings-no-server");
    // Comes last, since the dialog stays open and nothing is reset.
    tour.Visit("Recommencer de zéro", "dialog-reset");
}

}
