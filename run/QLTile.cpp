/*
 * Creates one empty straight tile on the first call and returns that same shared object
 * afterwards.
 */
#include "run/QLTile.h"

const std::shared_ptr<QLTile>& QLTile::StraightEmpty() {
    static const std::shared_ptr<QLTile> tile = [] {
        auto straight = std::make_shared<QLTile>();
        straight->Name = "Straight empty";
        straight->Type = enCellType::Run;
        return straight;
    }();
    return tile;
}
