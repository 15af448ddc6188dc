#pragma once
// Builds a GL program from shader sources; a shader that does not compile or a program that does
// not link is logged with the driver's own words, under the name of who asked, and gives 0.
#include <string_view>

namespace engine::gl_program {

unsigned Compile(unsigned stage, std::string_view source, std::string_view who);
// Takes the two shaders: they are deleted whether or not the program links.
unsigned Link(unsigned vertex, unsigned fragment, std::string_view who);

} // namespace engine::gl_program
