/*
 * Bakes the sprites listed in sprites.json on several threads, then joins their cells into sheets
 * and writes an index of where each cell lies. Each task writes only its own element of `cells`,
 * so no lock is needed. The joining is done afterwards on one thread in the order of the list, so
 * the result does not depend on which task ends first.
 */
#include "Tools/Baker/SheetBaker.h"

#include "Tools/Baker/CellBaker.h"

#include <nlohmann/json.hpp>
#include <tbb/parallel_for.h>

#include <fstream>
#include <map>

namespace Baker {

namespace {

void Write(const std::filesystem::path& file, const std::string& bytes) {
    // The flush brings a write error out here; the stream's destructor would keep it to itself.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

}

void BakeSheets(const std::filesystem::path& sources, const std::filesystem::path& output,
                const std::filesystem::path& cache) {
    const auto sprites = nlohmann::json::parse(std::ifstream(sources / "sprites.json"));

    std::filesystem::create_directories(cache);
    std::vector<BakedCells> cells(sprites.size());
    tbb::parallel_for(std::size_t{0}, cells.size(), [&](std::size_t i) {
        const std::string tiles = sprites[i].at("tiles");
        // The two flags for "none" are false and false, for "xy" true and true, and for any other
        // value true and false.
        cells[i] =
            BakeCells(sources / sprites[i].at("file").get<std::string>(), {tiles != "none", tiles == "xy"}, cache);
    });

    std::map<std::string, std::string> sheets;
    auto index = nlohmann::json::array();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string sheetName = sprites[i].at("sheet").get<std::string>() + ".sheet";
        std::string& sheet = sheets[sheetName];
        // One offset more than there are cells: in a sheet that holds 100 bytes, cells of 30 and
        // 20 give 100, 130 and 150, so each cell ends where the next begins.
        std::vector offsets{sheet.size()};
        for (const std::string& cell : cells[i].Packed)
            offsets.push_back((sheet += cell).size());
        index.push_back({{"name", sprites[i].at("name")},
                         {"pivot", sprites[i].at("pivot")},
                         {"pixelsPerUnit", sprites[i].at("pixelsPerUnit")},
                         {"size", {cells[i].Size.Width, cells[i].Size.Height}},
                         {"sheet", sheetName},
                         {"offsets", offsets}});
    }

    // The index goes first, so that a bake that stops halfway does not pass for a finished one.
    std::filesystem::remove(output / "index.json");
    std::filesystem::create_directories(output);
    // Otherwise a sheet that no sprite names any more would stay in the output.
    for (const auto& old : std::filesystem::directory_iterator(output)) {
        if (old.path().extension() == ".sheet")
            std::filesystem::remove(old);
    }
    for (const auto& [name, bytes] : sheets)
        Write(output / name, bytes);
    Write(output / "index.json", index.dump()); // last: the build takes it as the sign of a finished bake
}

}
