#pragma once

#include "Tools/Lab/Commands/Gallery.h"
#include "Tools/Lab/Gestures.h"
#include "Tools/Lab/HeadlessGame.h"

namespace Kovalune::Lab {

/// A game that is walked through for the gallery's "screen" pictures.
class ScreenTour final : public HeadlessGame {
public:
    ScreenTour(Gallery& gallery, std::optional<Profile> saved, const App::GameData& data = ShippedData())
        : HeadlessGame({.Host = gallery.Host(), .Data = &data, .Saved = std::move(saved)}), _gallery(gallery) {}

    /// Lets the screen settle, then writes "screen-<name>.png". Warns of any text that is cut off.
    void Shoot(std::string_view name, double settleSeconds = 0.5);

    /// Taps a button, and shoots what it brings up.
    void Visit(std::string_view button, std::string_view name);

    /// Shoots the screen's list at that share of its length.
    void ShootScrolled(std::string_view name, float share = 1);

private:
    Gallery& _gallery;
};

}
