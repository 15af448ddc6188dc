/*
 * Compiles shader stages and links them into programs, with 0 standing for failure throughout.
 * Link() accepts the 0 of a failed Compile(), so a caller can pass both results straight on and
 * test only the program. A GL context must be current on the calling thread.
 */
#include "engine/render/GlProgram.h"

#include "engine/scene/Log.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <string>

namespace engine::gl_program {

namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The length GL reports includes the closing null, and is 0 when there is no log.
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    if (program) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    return log;
}

} // namespace

unsigned Compile(unsigned stage, std::string_view source, std::string_view who) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // A string_view need not end in a null, so GL is given the length.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::Error("{}: a shader does not compile: {}", who, InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

unsigned Link(unsigned vertex, unsigned fragment, std::string_view who) {
    if (vertex == 0 || fragment == 0) {
        // GL ignores a delete of 0, so this frees whichever stage did compile.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked here; GL frees it together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("{}: a shader does not link: {}", who, InfoLog(program, true));
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

} // namespace engine::gl_program
