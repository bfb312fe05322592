#pragma once
// The maze level flow: starts the selected maze level with the lion at its spawn point, runs
// the objective and pause panels with their advertisements, and plays the level's celebration
// before the level-complete screen (which pays and unlocks). Maze levels cannot be lost.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

class LevelManager_MazeMode : public engine::Component {
  public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    static inline engine::Ref<LevelManager_MazeMode> instance;

    engine::Ref<engine::GameObject> ObjectivePanel;
    engine::Ref<engine::GameObject> PausePanel;
    int LevelNo = 0;
    engine::Ref<engine::GameObject> player;
    Objects playerSpawnPoints;  // one per level
    static inline int Points = 0;
    int CoinsToAdd = 1;
    Objects Levels;
    Objects EmojisParticle;
    // The celebration objects of each level, seven a level: entry 6 is switched off, entries
    // 0 to 5 come on in pairs.
    Objects Level_1CompleteParticles, Level_2CompleteParticles, Level_3CompleteParticles,
        Level_4CompleteParticles, Level_5CompleteParticles, Level_6CompleteParticles,
        Level_7CompleteParticles, Level_8CompleteParticles, Level_9CompleteParticles,
        Level_10CompleteParticles;
    int emojiNo = 0;
    int currentCoins = 0;
    bool isCompleted = false;

    // Level_<levelNo + 1>CompleteParticles; nullptr past the ten.
    Objects* CompleteParticles(int levelNo);

    void Awake() override;
    void Start() override;

    void ObjectiveClose();
    void objectivecloseAfterAd();
    void LevelComplete_Maze();
    void Level_1CompAnim();
    void Level_2CompAnim();
    void Level_3CompAnim();
    void Level_4CompAnim();
    void Level_5CompAnim();
    void Level_6CompAnim();
    void Level_7CompAnim();
    void Level_8CompAnim();
    void Level_9CompAnim();
    void Level_10CompAnim();
    void CoinsAddition();
    void GamePause();
    void PauseAfterAd();
    void GameResume();
    void GameRestart();
    void GoMenu();

  private:
    bool CheckSavedLevel();
    void PlaceLion();
    engine::Sequence objectivepanelclose();
    engine::Sequence LevelCompAnim(Objects* particles);
    engine::Sequence LoadNextLevel();
    engine::Sequence DelayPauseAD();
    void LeaveTo(const char* scene);
};
