/*
 * Matches an enemy to its tip by testing its kind in turn, the first match winning; the tips are
 * constants, so the returned pointer stays valid throughout the program.
 */
#include "Scripts/Run/Training/NightTips.h"

#include "Scripts/Enemies/Blower.h"
#include "Scripts/Enemies/FireflySwarm.h"
#include "Scripts/Enemies/MotherShadow.h"
#include "Scripts/Enemies/Thief.h"

namespace Kovalune::Run::Training {

const NightTip* NightTips::For(const Enemies::EnemyBase& enemy) {
    if (enemy.Is<Enemies::Blower>())
        return &AgainstBlower;
    if (enemy.Is<Enemies::Thief>())
        return &AgainstThief;
    if (enemy.Is<Enemies::FireflySwarm>())
        return &AgainstFireflies;
    if (enemy.Is<Enemies::MotherShadow>())
        return &AgainstMother;
    return nullptr;
}

}
