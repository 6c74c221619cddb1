#pragma once

// For the engine's own sources only: the game never sees OpenGL.
#include <GLES3/gl3.h>
