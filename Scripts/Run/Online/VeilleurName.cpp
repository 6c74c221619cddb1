/*
 * Turns a pair of indices into a player's public name, and offers the ways to choose them. Compose
 * and Signed accept any index, because Pick checks it against its table. The festival place is the
 * last entry of its table, so random choice and the closed festival leave it out just by counting
 * one place fewer.
 */
#include "Scripts/Run/Online/VeilleurName.h"

#include "Engine/Base/Random.h"
#include "Engine/Base/Text.h"

#include <fmt/format.h>

#include <span>

namespace Kovalune::Run::Online::VeilleurName {

// The header's extern declaration gives both tables external linkage, which constexpr alone would
// not. Their sizes are part of that declaration and must change with it.
constexpr std::array<std::string_view, 40> Titles{
    "Veilleur",  "Gardien",   "Tambour",  "Lampe",    "Raphia",    "Calebasse", "Pirogue",   "Baobab",
    "Fromager",  "Coq",       "Lune",     "Étoile",   "Flamme",    "Brise",     "Harmattan", "Écho",
    "Gong",      "Tisserand", "Potier",   "Forgeron", "Pêcheur",   "Conteur",   "Cauri",     "Pagne",
    "Iroko",     "Palmier",   "Épervier", "Python",   "Aurore",    "Rosée",     "Rivière",   "Colline",
    "Piroguier", "Danseur",   "Chasseur", "Passeur",  "Sculpteur", "Cloche",    "Natte",     "Tamarin",
};

constexpr std::array<std::string_view, 41> Places{
    "de minuit",          "de l'aube",           "du premier chant",   "des sept lampes",    "de la lagune",
    "du grand marché",    "des nuits sans lune", "de la pleine lune",  "du vent d'est",      "du fleuve Ouémé",
    "de l'harmattan",     "des palmiers",        "du carrefour",       "des pirogues",       "du sable rouge",
    "de la colline",      "des cauris",          "de la paille",       "du dernier tambour", "des étoiles",
    "du lac Nokoué",      "de la terre rouge",   "des rizières",       "du bord de mer",     "de la grande place",
    "du vieux baobab",    "du village endormi",  "du chemin de ronde", "des mille pas",      "du feu de bois",
    "de la pluie fine",   "des roseaux",         "du puits",           "de l'aurore",        "du marché de nuit",
    "de la rosée",        "des hautes herbes",   "du fleuve Mono",     "des trois collines", "du bout du pont",
    "des vingt villages",
};

static_assert(Titles.size() <= MaxParts && Places.size() <= MaxParts);

namespace {

/// How many signs of the friend code follow a name.
constexpr std::size_t MarkLength = 4;

std::string_view Pick(std::span<const std::string_view> words, int index) {
    // A negative or too large index falls back to the first word instead of reading outside the
    // table.
    return index >= 0 && index < std::ssize(words) ? words[index] : words.front();
}

}

std::string Compose(int title, int place) {
    return fmt::format("{} {}", Pick(Titles, title), Pick(Places, place));
}

std::string Signed(int title, int place, std::string_view friendCode) {
    // A code with fewer than four signs, such as an empty one, gives the plain name with no dot
    // after it.
    if (Engine::Text::Length(friendCode) < MarkLength)
        return Compose(title, place);
    return fmt::format("{} · {}", Compose(title, place), Engine::Text::Truncate(friendCode, MarkLength));
}

int OpenPlaces(bool festivalOpen) {
    // While the festival is closed, the count 40 allows indices 0 to 39, and 40 stays out of
    // reach.
    return festivalOpen ? int{Places.size()} : FestivalPlace;
}

int RandomTitle(Engine::Random& random) {
    return random.Next(int{Titles.size()});
}

int RandomPlace(Engine::Random& random) {
    return random.Next(OpenPlaces(false));
}

int Step(int index, int direction, int count) {
    // The inner remainder can be negative, so count is added before the second one: from 0, a step
    // of -1 with 40 entries gives (-1 + 40) % 40 = 39. The 64-bit sum cannot overflow. The count
    // must be above zero.
    return static_cast<int>(((std::int64_t{index} + direction) % count + count) % count);
}

}
