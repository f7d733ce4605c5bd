#pragma once
// Where the 137 points of the eccentric-load mesh lie, shared by the classical mesh and the exact values
// computed on it.

namespace orbex {

inline constexpr int LastPoint = 136;
inline constexpr int kMeshPoints = LastPoint + 1;
// Index 0 is the load point (p, 0); angle row i = 1..17 (22.5 deg steps, row 17 repeats row 1 so that
// the rings close) and ring j = 1..8 (radius a j^2 / 64) is point MeshIndex(i, j).
inline constexpr int kMeshRows = 17;
inline constexpr int kMeshRings = 8;
constexpr int MeshIndex(int row, int ring) { return kMeshRings * (row - 1) + ring; }
// The point on the outer edge nearest the load.
inline constexpr int kNearEdgePoint = MeshIndex(1, kMeshRings);

}  // namespace orbex
