#include "app/AutoplayMaze.h"

#include "app/AutoplayHands.h"
#include "app/AutoplayMenu.h"
#include "maze/LevelManager_MazeMode.h"
#include "maze/MazePlaythrough.h"
#include "platform/engine/Engine.h"

namespace app {

MazePlayer::MazePlayer() = default;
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
    LevelManager_MazeMode* flow = LevelManager_MazeMode::instance.Get();
    if (!flow || flow->isCompleted) {
        Stop();
        return;
    }
    if (!play_) play_ = std::make_unique<MazePlaythrough>(engine, true);
    if (play_->Tick()) Stop();
}

}  // namespace app
