#pragma once
// Anything drawn at random by weight.

class WeightedInterface {
public:
    virtual ~WeightedInterface() = default;
    virtual float Chance() const = 0;
    virtual void SetChance(float chance) = 0;
};
