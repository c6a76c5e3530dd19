// Compiling and linking the device's GL programs: the fixed-function program, the copy program and the
// programs translated from a game's shaders all go through these two calls.
#include "platform/device/DeviceInternal.h"

GLuint DeviceGL_CompileStage(GLenum kind, const char* const* sources, int count, std::string* log)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, count, sources, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char text[2048] = {};
    glGetShaderInfoLog(shader, sizeof text, nullptr, text);
    if (log) *log = text;
    glDeleteShader(shader);
    return 0;
}

GLuint DeviceGL_LinkProgram(GLuint vertex, GLuint fragment, std::string* log)
{
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    char text[2048] = {};
    glGetProgramInfoLog(program, sizeof text, nullptr, text);
    if (log) *log = text;
    glDeleteProgram(program);
    return 0;
}
