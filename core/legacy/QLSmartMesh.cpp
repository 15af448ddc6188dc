/*
 * Gives a text that is never empty, even without a path.
 */
#include "core/legacy/QLSmartMesh.h"

std::string QLSmartMesh::ToString() const {
    return MeshPath.empty() ? "Unset" : MeshPath;
}
