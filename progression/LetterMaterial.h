#pragma once
// On the daily-task letter pickup's model: the material whose picture shows the letter.
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <memory>

class LetterMaterial : public engine::Copyable<LetterMaterial> {
public:
    std::shared_ptr<engine::Material> letterMat;
};
