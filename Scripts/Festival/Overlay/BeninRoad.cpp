/*
 * Keeps the border and the known places as constant tables of degrees, which the map turns into
 * points on its sheet. Both tables last as long as the program, so the span from Outline stays
 * valid.
 */
#include "Scripts/Festival/Overlay/BeninRoad.h"

namespace Kovalune::Festival::BeninRoad {

using Engine::Vec2;

namespace {

// The last point does not repeat the first, so whoever draws the border must close the path. Every
// point lies within South, North, West and East, which set the size of the sheet.
constexpr Vec2 Border[] = {
    {2.692f, 6.259f},  {1.865f, 6.142f},  {1.619f, 6.832f},  {1.664f, 9.129f},  {1.463f, 9.335f},  {1.425f, 9.825f},
    {1.078f, 10.176f}, {0.772f, 10.471f}, {0.900f, 10.997f}, {1.243f, 11.111f}, {1.447f, 11.548f}, {1.936f, 11.641f},
    {2.154f, 11.940f}, {2.490f, 12.233f}, {2.849f, 12.236f}, {3.611f, 11.660f}, {3.572f, 11.328f}, {3.797f, 10.735f},
    {3.600f, 10.332f}, {3.705f, 10.063f}, {3.220f, 9.444f},  {2.912f, 9.138f},  {2.724f, 8.507f},  {2.749f, 7.871f},
};

constexpr std::pair<std::string_view, Vec2> Places[] = {
    {"Cotonou", {2.43f, 6.37f}},     {"Porto-Novo", {2.62f, 6.50f}},  {"Abomey-Calavi", {2.34f, 6.45f}},
    {"Ouidah", {2.09f, 6.36f}},      {"Ganvié", {2.42f, 6.47f}},      {"Adjarra", {2.67f, 6.55f}},
    {"Grand-Popo", {1.87f, 6.28f}},  {"Possotomè", {1.97f, 6.55f}},   {"Allada", {2.15f, 6.66f}},
    {"Abomey", {1.98f, 7.18f}},      {"Bohicon", {2.07f, 7.21f}},     {"Kétou", {2.60f, 7.36f}},
    {"Savalou", {1.98f, 7.93f}},     {"Dassa-Zoumè", {2.18f, 7.78f}}, {"Savè", {2.49f, 8.03f}},
    {"Parakou", {2.63f, 9.34f}},     {"Djougou", {1.67f, 9.71f}},     {"Nikki", {3.21f, 9.94f}},
    {"Natitingou", {1.38f, 10.30f}}, {"Malanville", {3.36f, 11.78f}},
};

}

std::span<const Vec2> Outline() {
    return Border;
}

// Compares bytes, so accents and capitals count: "Kétou" is found, "Ketou" is not.
std::optional<Vec2> Find(std::string_view village) {
    for (const auto& [name, place] : Places)
        if (name == village)
            return place;
    return std::nullopt;
}

}
