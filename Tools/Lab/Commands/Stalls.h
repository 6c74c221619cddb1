#pragma once

namespace Engine {
class JsonMapper;
}

namespace Kovalune::Lab {

/// Takes one drawn, filmed game through every list, the whole festival and a few nights, and reports the longest frame
/// of each, the graphics driver included, the festival's own costs and the process's peak resident memory over the
/// tour. Nothing must have been drawn in the process before.
void MeasureStalls(Engine::JsonMapper& json);

}
