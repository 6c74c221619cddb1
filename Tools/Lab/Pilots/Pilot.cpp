/*
 * Seats a pilot by giving a new scene object the components that play, then returns that object.
 */
#include "Tools/Lab/Pilots/Pilot.h"

#include "Scripts/App/Debugging/GuardAutoPilotBrain.h"
#include "Scripts/Core/Debugging/PointerAutoPilot.h"
#include "Tools/Lab/HeadlessGame.h"
#include "Tools/Lab/Pilots/SkilledPilot.h"

namespace Kovalune::Lab {

Engine::Object& AddPilot(HeadlessGame& game, Pilot pilot, int seed) {
    Engine::Object& seat = game.Scene().Create("Pilote");
    switch (pilot) {
    // The seat is created even so, which gives the caller an object to destroy in each case.
    case Pilot::Idle: break;
    case Pilot::Auto:
        seat.Add<Core::Debugging::PointerAutoPilot>();
        seat.Add<App::Debugging::GuardAutoPilotBrain>();
        break;
    case Pilot::Skilled: seat.Add<SkilledPilot>(game.Host(), game.Rig().Director, seed); break;
    }
    return seat;
}

}
