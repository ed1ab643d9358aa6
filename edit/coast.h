#pragma once
// Rebuilding the shore: every water or shore cell becomes the piece whose
// sand corners are the corners it shares with land.
#include <cstdint>

#include "map/map_grid.h"

// Land is 1 and 14..63; water and shore are 0 and 2..13; other codes are
// neither and stay as they are. Land is judged on the map as it was before
// the call, so the result does not depend on the order cells are visited.
bool IsLandCode(uint8_t code);
bool IsShoreCode(uint8_t code);

// The corners of a cell, as bits of a corner set.
enum TCorner : unsigned { UpperLeft = 1, UpperRight = 2, LowerLeft = 4, LowerRight = 8 };
// The water or shore piece with sand at exactly these corners; sand (1) for
// all four corners and for two opposite ones, which no piece shows.
uint8_t ShorePiece(unsigned sandCorners);

void RebuildCoast(TMapCells& map);
