#pragma once

namespace Engine {

/// Seconds of processor time that the calling thread has used. Unlike the wall clock, it stands still while other
/// programs have the processor.
double ThreadSeconds();

}
