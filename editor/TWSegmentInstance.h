#pragma once
// A segment of the track editor: record and scene object in one. The saved values and the tile
// list are the record's (TWSegmentRecord); the hierarchy row, the inspector and the 3-D layout of
// the tiles are the scene object's, which follows the list through the record's hooks.
#include "editor/TWSegmentRecord.h"

class TWSegmentInstance : public TWSegmentRecord {
public:
    TWSegmentInstance() = default;
};
