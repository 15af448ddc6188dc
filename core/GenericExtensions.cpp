/*
 * Walks the tags in order and stops at the first match, so an empty list yields false.
 */
#include "core/GenericExtensions.h"

#include "engine/scene/SceneObject.h"

bool GenericExtensions::CompareTags(const engine::Component& component,
                                    const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) {
        if (component.object().CompareTag(tag)) {
            return true;
        }
    }
    return false;
}
