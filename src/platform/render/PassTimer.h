/*
 * Splits process CPU time among named passes when SAVANNA_PASS_TIMES is set; Begin starts the
 * clock, and each Mark books the time since the last Begin or Mark.
 */
#pragma once
#include <GL/glew.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include "platform/render/FrameStats.h"
namespace passtimer {
inline bool On() { static bool on = std::getenv("SAVANNA_PASS_TIMES") != nullptr; return on; }
struct Acc { double ms = 0; int n = 0; };
inline std::map<std::string, Acc>& All() { static std::map<std::string, Acc> m; return m; }
inline double& Last() { static double t = 0; return t; }
inline void Begin() { if (!On()) return; glFinish(); Last() = engine::render::FrameStats::ProcessCpuMs(); }
inline void Mark(const char* name) {
  if (!On()) { return; }
  /* glFinish must precede the clock read, or work still queued would be booked to a later pass. */
  glFinish(); double now = engine::render::FrameStats::ProcessCpuMs();
  auto& a = All()[name]; a.ms += now - Last(); a.n++; Last() = now; }
struct Dump { ~Dump() { if (!On()) return; for (auto& [k, v] : All()) std::fprintf(stderr, "pass %s %.3f ms (%d)\n", k.c_str(), v.ms / v.n, v.n); } };
inline Dump gDump;
}
