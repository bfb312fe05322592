/*
 * Plays a maze level one frame at a time. Step first deals with buttons lying over the maze; only
 * when there are none does it read the maze and pass the view to a MazePlaythrough, which is made
 * on demand and dropped whenever play is interrupted or over.
 */
#include "app/AutoplayMaze.h"

#include <iostream>

#include "app/AutoplayHands.h"
#include "app/AutoplayMenu.h"
#include "maze/MazePlaythrough.h"
#include "platform/engine/Engine.h"

namespace app {

MazePlayer::MazePlayer(bool verbose) : verbose_(verbose) {}
// Defined here because unique_ptr needs the complete MazePlaythrough to delete it, and the header
// only declares that class.
MazePlayer::~MazePlayer() = default;

void MazePlayer::Stop() {
    if (play_) play_->Finish();
    play_.reset();
}

void MazePlayer::Step(engine::Engine& engine, const std::vector<SeenButton>& buttons,
                      AutoplayHands& hands) {
    bool waitForAd = false;
    const SeenButton* overlay = OverlayChoice(buttons, waitForAd);
    if (overlay || waitForAd) {
        // Stops at once, even while the hands rest, so the run does not go on under the overlay
        // until the click.
        Stop();
        if (overlay && !hands.Resting(engine)) hands.Click(engine, *overlay->object);
        return;
    }
    for (const char* ending : {"ObjectivePanel/Box/CloseButton", "/Resume"})
        if (const SeenButton* button = FindButton(buttons, ending)) {
            Stop();
            if (!hands.Resting(engine)) hands.Click(engine, *button->object);
            return;
        }
    const MazeView view = eyes_.Look(engine);
    if (verbose_) Report(engine, view);
    // Also true when no lion is drawn, so no run starts without one.
    if (view.over) {
        Stop();
        return;
    }
    if (!play_) play_ = std::make_unique<MazePlaythrough>(engine, true);
    if (play_->Play(view)) Stop();
}

// Every 2 s of the maze: where the lion is and what it goes by.
void MazePlayer::Report(engine::Engine& engine, const MazeView& view) {
    const double now = engine.time.time();
    // Without a lion the clock is left alone, so the first report comes as soon as one is seen.
    if (now - lastReport_ < 2.0 || !view.lion) return;
    lastReport_ = now;
    auto show = [](const char* what, const std::optional<glm::vec3>& at) {
        if (at) std::cerr << " " << what << " " << at->x << "," << at->z;
    };
    const glm::vec3 lion = view.lion->transform().position();
    std::cerr << "autoplay: maze lion " << lion.x << "," << lion.z;
    show("door", view.door);
    show("ball", view.ball);
    show("hole", view.hole);
    show("end", view.end);
    std::cerr << "; " << eyes_.remembered().size() << " pieces seen\n";
}

}  // namespace app
