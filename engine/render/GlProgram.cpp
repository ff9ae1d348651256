/*
 * Builds GL programs from a vertex and a fragment source, and remembers whether one was linked
 * since the shader compiler was last released. LinkProgram returns its program even after a
 * failure, so callers learn of one from the error text, to which the logs are appended.
 */
#include "engine/render/GlProgram.h"

#include "engine/render/GlApi.h"

namespace {
bool g_linkedSinceRelease = false;

template <class Query, class Log>
void KeepLogIfFailed(GLuint object, GLenum status, Query query, Log log, std::string& error) {
    GLint ok = 0;
    query(object, status, &ok);
    if (ok) return;
    char text[1024] = {};
    log(object, sizeof text, nullptr, text);
    error += text;
}

GLuint Compile(GLenum type, const char* source, const std::string& defines, std::string& error) {
    std::string text = source;
    if (!defines.empty()) {
        // GLSL wants #version ahead of everything else, so the defines go in after the first
        // newline, or at the end if there is none.
        std::size_t line = text.find('\n');
        text.insert(line == std::string::npos ? text.size() : line + 1, defines);
    }
    const char* all = text.c_str();
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &all, nullptr);
    glCompileShader(s);
    KeepLogIfFailed(s, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, error);
    return s;
}
}  // namespace

unsigned LinkProgram(const char* vertex, const char* fragment, const std::string& defines,
                     std::string& error) {
    GLuint p = glCreateProgram();
    GLuint v = Compile(GL_VERTEX_SHADER, vertex, defines, error);
    GLuint f = Compile(GL_FRAGMENT_SHADER, fragment, defines, error);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // A deleted shader lives on while attached, so both are detached to be freed now; the linked
    // program no longer needs them.
    glDetachShader(p, v);
    glDetachShader(p, f);
    glDeleteShader(v);
    glDeleteShader(f);
    KeepLogIfFailed(p, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, error);
    g_linkedSinceRelease = true;
    return p;
}

void ReleaseCompilerAfterLinks() {
    // Without a new link this returns at once, so it can be called every frame.
    if (!g_linkedSinceRelease) return;
    glReleaseShaderCompiler();
    g_linkedSinceRelease = false;
}
