// What the window build costs before any of the game: the game's own window and GL context,
// cleared and shown every frame, and nothing else (no engine, assets, renderer or sound).
// WindowStartup_bench runs it beside the game to tell the platform's share of start-up time
// and memory from ours. Prints what the game prints under HEARTHSIDE_REPORT_STARTUP.
//   BareWindow [FRAMES] [--triangle]
// --triangle also draws one flat triangle through the smallest shader program: what the GL
// driver itself costs as soon as anything is drawn with a shader (with Mesa's llvmpipe, its
// shader compiler and code generator).
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/hosts/desktop/GameWindow.h"

namespace {
using Clock = std::chrono::steady_clock;
const Clock::time_point g_processStart = Clock::now();

const char* const kVertex = R"(#version 300 es
void main() {
    // One triangle that covers the screen, from the vertex number alone.
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";
const char* const kFragment = R"(#version 300 es
precision mediump float;
out vec4 outColor;
void main() { outColor = vec4(0.42, 0.31, 0.23, 1.0); }
)";

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Zero when the driver would not build it.
GLuint TriangleProgram() {
    GLuint program = glCreateProgram();
    GLuint vertex = Compile(GL_VERTEX_SHADER, kVertex);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragment);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    glDeleteProgram(program);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    const bool triangle = argc > 2 && std::strcmp(argv[2], "--triangle") == 0;
    if (!glfwInit()) {
        std::cerr << "BareWindow: cannot open a window (is there a display?)\n";
        return 1;
    }
    GLFWwindow* window = OpenGameWindow(390, 844);
    if (!window) {
        std::cerr << "BareWindow: no OpenGL ES 3 or GL 3.3 context on this display\n";
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);
    GLuint program = 0, vertexArray = 0;
    if (triangle) {
        program = TriangleProgram();
        if (!program) {
            std::cerr << "BareWindow: the triangle's shaders did not build\n";
            glfwDestroyWindow(window);
            glfwTerminate();
            return 1;
        }
        glGenVertexArrays(1, &vertexArray);  // GLES 3 draws need one bound, even empty
    }
    for (int frame = 0; frame < frames && !glfwWindowShouldClose(window); ++frame) {
        glfwPollEvents();
        int w = 0, h = 0;
        glfwGetFramebufferSize(window, &w, &h);
        glViewport(0, 0, w, h);
        glClearColor(0.17f, 0.15f, 0.13f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (triangle) {
            glUseProgram(program);
            glBindVertexArray(vertexArray);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        glfwSwapBuffers(window);
        if (frame == 0)
            std::cerr
                << "first frame after "
                << std::chrono::duration<double, std::milli>(Clock::now() - g_processStart).count()
                << " ms\n";
    }
    std::ifstream proc("/proc/self/status");
    for (std::string line; std::getline(proc, line);)
        if (line.rfind("VmHWM", 0) == 0 || line.rfind("Rss", 0) == 0) std::cerr << line << '\n';
    if (triangle) {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteProgram(program);
    }
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
