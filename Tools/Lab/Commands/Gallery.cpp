/*
 * Runs the "gallery" command: it reads the screen size, an optional group name and the folder,
 * then hands one Gallery to each matching room in turn. A room plays games and gives back pictures
 * through Shoot or Add, which write them and note their file names. The noted names make up the
 * command's report.
 */
#include "Tools/Lab/Commands/Gallery.h"

#include "Tools/Lab/Commands/Commands.h"
#include "Tools/Lab/Commands/Report.h"
#include "Tools/Lab/Commands/StandInServer.h"
#include "Tools/Lab/HeadlessGame.h"

namespace Kovalune::Lab {

namespace {

struct Room {
    std::string_view Name; ///< What its pictures' names start with.
    void (*Fill)(Gallery&);
};

// A name may stand on several rows: "--only screen" fills the first three rooms, in this order.
constexpr Room Rooms[] = {
    {"screen", GalleryRooms::Pages},      {"screen", GalleryRooms::Nights},    {"screen", GalleryRooms::Online},
    {"festival", GalleryRooms::Festival}, {"village", GalleryRooms::Villages}, {"art", GalleryRooms::Art},
};

constexpr std::pair TallPhone{540, 1200};

}

Gallery::Gallery(std::filesystem::path folder, Engine::HeadlessSettings host)
    : _folder(std::move(folder)), _host(std::move(host)) {
    std::filesystem::create_directories(_folder);
}

void Gallery::Add(std::string_view name, const Engine::Image& picture) {
    // The reference into the vector holds until the next emplace_back, which is past the end of
    // this call.
    const std::string& file = _files.emplace_back(fmt::format("{}.png", name));
    picture.SavePng(_folder / file);
    fmt::print(stderr, "{}\n", file);
}

void Gallery::Shoot(std::string_view name, HeadlessGame& game) {
    Add(name, game.Host().Screenshot(game.Scene()));
}

void Commands::Gallery(Engine::CommandLine& arguments) {
    const auto [width, height] = arguments.TakeSize("--size").value_or(TallPhone);
    const std::optional<std::string> only = arguments.TakeOption("--only");
    // Checked ahead of the Gallery below, whose constructor creates the folder, so a mistyped name
    // leaves nothing on disk.
    if (only && std::ranges::find(Rooms, *only, &Room::Name) == std::end(Rooms))
        throw Engine::UsageError(fmt::format("the gallery has no '{}' pictures", *only));
    const std::string folder = arguments.TakeWord("the folder");
    arguments.Finish();

    SeedSecrets(1); // codes are on some screens
    Lab::Gallery gallery(folder, {.ScreenSize = Engine::Vec2(width, height)});
    for (const Room& room : Rooms)
        if (!only || *only == room.Name)
            room.Fill(gallery);
    PrintReport([&](Engine::JsonMapper& json) { Put(json, "files", gallery.Files()); });
}

}
