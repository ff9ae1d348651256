/*
 * Brings up an OpenGL ES 3 context without a surface, then gives it a framebuffer object to draw
 * into, as there is no default one. Open has to succeed first; Resize then makes and binds the
 * framebuffer, and Read copies out what was drawn. The GL calls act on whichever context is
 * current, so MakeCurrent is needed first if another has been used in between. Null handles and
 * zero names mean "not made yet", which is how the destructor knows how far things got.
 */
#include "engine/render/EglOffscreen.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include "engine/render/FramebufferRead.h"
#include "engine/render/GlDriverPin.h"

EglOffscreen::~EglOffscreen() {
    if (!display_) return;
    auto display = static_cast<EGLDisplay>(display_);
    if (context_) {
        // The deletes below act on the current context, which may by now be another one.
        MakeCurrent();
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        // Both names are still 0 if Resize never made them, and GL ignores 0 here.
        GLuint buffers[] = {colour_, depth_};
        glDeleteRenderbuffers(2, buffers);
        // EGL puts off destroying a context while it is current, so it is released first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, static_cast<EGLContext>(context_));
    }
    eglTerminate(display);
}

bool EglOffscreen::Open(std::string& error) {
    // Asking with no display queries the client extensions, which can be read before a display
    // exists.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        error = "EGL has no surfaceless platform (is Mesa's libegl-mesa0 installed?)";
        return false;
    }
    EGLDisplay display =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        error = "no surfaceless EGL display (is Mesa's libegl-mesa0 installed?)";
        return false;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        error = "EGL would not start";
        return false;
    }
    KeepGlDriverLoaded();
    // Kept only once initialised: from here on a failed return leaves the destructor to terminate
    // the display.
    display_ = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = "EGL has no OpenGL ES";
        return false;
    }
    // Without EGL_SURFACE_TYPE, EGL would look for configurations that support windows. The sizes
    // are minimums.
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
                                    EGL_PBUFFER_BIT,
                                    EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_ES3_BIT,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_ALPHA_SIZE,
                                    8,
                                    EGL_DEPTH_SIZE,
                                    24,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call also succeeds when nothing matches, with a count of 0.
    if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1) {
        error = "no EGL configuration for OpenGL ES 3";
        return false;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                     EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) {
        error = "cannot create an OpenGL ES 3 context";
        return false;
    }
    // Stored before it is made current, so the destructor destroys it even if that step fails.
    context_ = context;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        error = "cannot use a context without a surface";
        return false;
    }
    return true;
}

void EglOffscreen::MakeCurrent() {
    eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE,
                   static_cast<EGLContext>(context_));
}

void EglOffscreen::Resize(glm::ivec2 sizePx) {
    if (sizePx != size_) {
        if (!framebuffer_) {
            glGenFramebuffers(1, &framebuffer_);
            glGenRenderbuffers(1, &colour_);
            glGenRenderbuffers(1, &depth_);
        }
        // New storage replaces the old under the same names, so a change of size loses the pixels;
        // the same size again only rebinds.
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, sizePx.x, sizePx.y);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, sizePx.x, sizePx.y);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  depth_);
        size_ = sizePx;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

Bitmap EglOffscreen::Read() const {
    // GL_FRAMEBUFFER sets the binding for reading and for drawing alike.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return ReadFramebuffer(size_);
}
