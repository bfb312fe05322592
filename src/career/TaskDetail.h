#pragma once
// One hunting task of a career level: how many deaths of one kind of enemy it asks for.
#include <string>

struct TaskDetail {
    int TaskNumber = 0;
    bool IsTaskCompleted = false;
    std::string EnemyName;
    int EnemyRequired = 0;
    int TotalEnemyDead = 0;
    std::string TargetImg;  // the picture of the enemy kind shown in the task panel

    // Counts one death of `enemyName`. A count already at or above the requirement does not
    // grow; the task is complete whenever its count has reached the requirement.
    void CountDeath(const std::string& enemyName);
    bool Reached() const { return TotalEnemyDead >= EnemyRequired; }
};
