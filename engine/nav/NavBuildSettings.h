#pragma once
// How a navigation mesh is baked: the agent it is made for and the voxel resolution Recast works at.
// The defaults suit a human-sized agent on level geometry measured in metres.

namespace engine {

struct NavBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;   // highest step the agent walks up
    float agentMaxSlope = 45.0f;  // degrees; steeper triangles are not walkable

    float cellSize = 0.2f;    // horizontal voxel size
    float cellHeight = 0.1f;  // vertical voxel size
    int tileSize = 64;        // cells along one side of a tile

    float minRegionArea = 2.0f;         // square metres; smaller islands are dropped
    float mergeRegionArea = 20.0f;      // square metres; smaller regions are merged into neighbours
    float edgeMaxLength = 12.0f;        // metres; longer outline edges are split
    float edgeMaxError = 1.3f;          // cells; how far a simplified outline may stray from the voxels
    float detailSampleDistance = 6.0f;  // cells; spacing of height samples of the detail mesh
    float detailSampleMaxError = 1.0f;  // cell heights; how far the detail mesh may stray from the surface
};

}  // namespace engine
