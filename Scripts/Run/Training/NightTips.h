#pragma once

#include <string_view>

namespace Kovalune::Enemies {
class EnemyBase;
}

namespace Kovalune::Run::Training {

/// A word of advice, shown once to each player.
struct NightTip {
    std::string_view Id; ///< What the profile remembers once the tip has been shown.
    std::string_view Title;
    std::string_view Text;
};

namespace NightTips {

inline constexpr NightTip Veillee{"veillee", "La veillée",
                                  "Un bo est un talisman : son pouvoir te suit jusqu'à la fin de la saison."};
inline constexpr NightTip SecondBreath{"second-souffle", "Le second souffle",
                                       "Le second souffle relance cette nuit avec tous tes bo, une fois par saison."};
inline constexpr NightTip FilmedTrance{"transe-filmee", "Ta transe",
                                       "Ta plus belle transe a été filmée : tu peux la partager."};
inline constexpr NightTip AgainstBlower{
    "souffleur", "Le souffleur", "Il souffle les lampes de loin. Fonce sur lui d'un coup sec, ou passe en transe."};
inline constexpr NightTip AgainstThief{
    "voleur", "Le voleur",
    "Il entre dès qu'une lampe s'éteint. Touché avant de quitter le village, il rend la maison."};
inline constexpr NightTip AgainstFireflies{
    "lucioles", "Les lucioles", "Elles se collent à ta paille et te ralentissent. Seule la transe les chasse."};
inline constexpr NightTip AgainstMother{
    "ombre-mere", "L'ombre mère", "Trois tours parfaits tout près d'elle la dissipent. Rien d'autre ne la blesse."};

/// The tip against this kind of enemy; null for a kind that needs none.
const NightTip* For(const Enemies::EnemyBase& enemy);

}

}
