#pragma once
// One builder per model the game names. Each returns a fresh model facing +z, standing on
// y = 0, sized in metres.
#include <vector>

#include "platform/render/Model.h"

namespace art {

using engine::render::Model;
using engine::render::Skin;

// The six lion coats by material index (coat and mane), shared with the UI's portraits.
const std::vector<Skin>& LionSkins();

Model BuildLion();
Model BuildLioness();
Model BuildCub();
Model BuildDeer();
Model BuildZebra();
Model BuildIbex();
Model BuildElephant();
Model BuildRhino();
Model BuildRabbit();
Model BuildCrocodile();
Model BuildHunter();

Model BuildTower();
Model BuildTowerChunk();
Model BuildBullet();
Model BuildBox();
Model BuildMazeWall();
Model BuildBall();
Model BuildHole();
Model BuildDoor();
Model BuildCoin();
Model BuildPickup();  // anything collectable the game has no own model for

Model BuildMazeFloor();
Model BuildGateFrame();
Model BuildGateBars();
Model BuildSweeperPost();
Model BuildSweeperArm();
Model BuildGoalStar();

Model BuildAcaciaTree();
Model BuildBush();
Model BuildRock();
Model BuildHill();
Model BuildWaterhole();
Model BuildGrassTuft();

}  // namespace art
