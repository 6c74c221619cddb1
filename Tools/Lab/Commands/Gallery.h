#pragma once

#include "Engine/Host/HeadlessHost.h"

namespace Kovalune::Lab {

class HeadlessGame;

/// The folder of pictures that the "gallery" command fills.
class Gallery {
public:
    Gallery(std::filesystem::path folder, Engine::HeadlessSettings host);

    /// For the games that are photographed: it carries the screen's size.
    const Engine::HeadlessSettings& Host() const { return _host; }

    /// Writes "<name>.png".
    void Add(std::string_view name, const Engine::Image& picture);
    void Shoot(std::string_view name, HeadlessGame& game);

    const std::vector<std::string>& Files() const { return _files; }

private:
    std::filesystem::path _folder;
    Engine::HeadlessSettings _host;
    std::vector<std::string> _files;
};

/// The gallery's rooms, one to a file. "Gallery.cpp" lists them.
namespace GalleryRooms {

void Pages(Gallery& gallery);
void Nights(Gallery& gallery);
void Online(Gallery& gallery);
void Festival(Gallery& gallery);
void Villages(Gallery& gallery);
void Art(Gallery& gallery);

}

}
