#pragma once
// A developer's breakdown of a frame by drawing pass. With SAVANNA_PASS_TIMES set, each
// Mark waits for the GL driver to finish (glFinish) and books the process CPU time since the
// last Begin or Mark to the named pass; the mean per pass is printed when the game ends.
// Unset (the normal case) every call returns at once. The waits change the frame's timing,
// so read the figures against each other, not as the frame's cost.
namespace engine::render::pass_times {

bool Enabled();
void Begin();
void Mark(const char* pass);

}  // namespace engine::render::pass_times
