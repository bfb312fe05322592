/*
 * Keeps the per-pass time totals in one Book that lives until the program exits and then prints
 * the means; Begin must run before the first Mark of a frame, or that pass is also charged for
 * everything since the last Mark.
 */
#include "platform/render/PassTimes.h"

#include <GL/glew.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/render/FrameStats.h"

namespace engine::render::pass_times {
namespace {

struct Book {
    struct Pass {
        double ms = 0.0;
        long count = 0;
    };
    std::map<std::string, Pass> passes;
    double since = 0.0;
    ~Book() {
        // The division is sound because Mark, which creates the entries, also raises their count.
        for (const auto& [name, pass] : passes)
            std::fprintf(stderr, "pass-times pass=\"%s\" ms_mean=%.3f frames=%ld\n", name.c_str(),
                         pass.ms / static_cast<double>(pass.count), pass.count);
    }
};

Book& TheBook() {
    static Book book;
    return book;
}

}  // namespace

bool Enabled() {
    static const bool enabled = std::getenv("SAVANNA_PASS_TIMES") != nullptr;
    return enabled;
}

void Begin() {
    if (!Enabled()) return;
    glFinish();
    TheBook().since = FrameStats::ProcessCpuMs();
}

void Mark(const char* pass) {
    if (!Enabled()) return;
    glFinish();
    const double now = FrameStats::ProcessCpuMs();
    Book& book = TheBook();
    Book::Pass& entry = book.passes[pass];
    entry.ms += now - book.since;
    ++entry.count;
    book.since = now;
}

}  // namespace engine::render::pass_times
