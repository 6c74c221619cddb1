/*
 * Ties the bloom and vignette settings to their JSON keys, one mapper call for each field.
 */
#include "Engine/Graphics/RenderSettings.h"

#include "Engine/Base/Json.h"

namespace Engine {

void Bloom::Map(JsonMapper& json) {
    json("Intensity", Intensity);
    json("Threshold", Threshold);
    json("Scatter", Scatter);
    json("Tint", Tint);
}

void Vignette::Map(JsonMapper& json) {
    json("Intensity", Intensity);
    json("Smoothness", Smoothness);
    json("Color", Color);
}

}
