#pragma once
// Seeded changes to an input, of the kinds that break parsers: flipped bytes, cuts, repeats,
// splices with another seed, and tokens that sit on the edges of numbers and JSON.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace curbstorm::fuzz {

class Mutator {
public:
    Mutator(uint32_t seed, std::vector<std::string> donors);
    // One to four changes of `input`.
    std::string Mutate(const std::string& input);

private:
    size_t Below(size_t bound);
    void FlipByte(std::string& text);
    void Cut(std::string& text);
    void Repeat(std::string& text);
    void Splice(std::string& text);
    void InsertToken(std::string& text);

    std::mt19937 random_;
    std::vector<std::string> donors_;
};

} // namespace curbstorm::fuzz
