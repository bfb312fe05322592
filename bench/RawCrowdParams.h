#pragma once
// What a caller of DetourCrowd sets for an agent of this size and speed with the usual
// steering, medium avoidance quality: the raw side of the crowd benchmarks.
#include <DetourCrowd.h>

#include "platform/nav/NavAgent.h"

inline dtCrowdAgentParams RawParams(const engine::NavAgent& agent) {
    dtCrowdAgentParams p{};
    p.radius = agent.radius;
    p.height = agent.height;
    p.maxAcceleration = agent.acceleration;
    p.maxSpeed = agent.speed;
    p.collisionQueryRange = agent.radius * 12.0f;
    p.pathOptimizationRange = agent.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.obstacleAvoidanceType = 1;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS |
                    DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
    return p;
}
