/*
 * Gives a power-up's model back and forgets it.
 */
#include "player/PowerUpObject.h"

#include "core/PoolingManager.h"

void PowerUpObject::Release() {
    if (mesh) {
        PoolingManager::Recycle(mesh);
        mesh.reset();
    }
}
