/*
 * Counts a hunting task's kills by exact name until the requirement is met.
 */
#include "career/TaskDetail.h"

void TaskDetail::CountDeath(const std::string& enemyName) {
    if (enemyName != EnemyName) return;
    if (!Reached()) ++TotalEnemyDead;
    // A requirement of 0 completes at the first matching death, with the count still 0.
    if (Reached()) IsTaskCompleted = true;
}
