#pragma once
#include <functional>

namespace prismela {

// Runs `work` on a thread of its own while the window goes on repainting
// (the pupil's clicks and keys wait for the end, as during any print). True
// when the work ended within `deadlineMs`, its error raised here; false when
// it did not: it is left to end on its own, and whatever it holds must be
// its own (captured by value or shared).
bool runOffTheWindow(std::function<void()> work, int deadlineMs);

}  // namespace prismela
