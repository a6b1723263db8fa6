/*
 * Wraps the OpenGL ES calls that make textures, framebuffers and shader programs, and counts what
 * is drawn. A shader that fails to compile or link ends in an exception rather than in an unusable
 * program.
 */
#include "engine/render/gl.h"

#include "engine/render/drawing.h"

#include <stdexcept>

namespace chirpo::gl {
namespace {

void AttachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint compiled = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    char message[1024] = "";
    glGetShaderInfoLog(stage, sizeof message, nullptr, message);
    glAttachShader(program, stage);
    // An attached stage is only marked for deletion here; GL keeps it for as long as the program
    // needs it.
    glDeleteShader(stage);
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + message);
}

} // namespace

GLuint NewTexture(GLint wrap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, wrap);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    return texture;
}

GLuint NewFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

GLuint NewProgram(const std::string& defines, const char* vertex, const char* fragment) {
    // The version must be the first line of a shader, so the defines come after it.
    const std::string head = "#version 300 es\nprecision highp float;\n" + defines;
    const GLuint program = glCreateProgram();
    AttachStage(program, GL_VERTEX_SHADER, head + vertex);
    AttachStage(program, GL_FRAGMENT_SHADER, head + fragment);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("a shader does not link");
    return program;
}

Bitmap Premultiplied(Bitmap bitmap) {
    // Adding 127 rounds to the nearest value instead of down: 3 at alpha 128 is 384, and (384 +
    // 127) / 255 gives 2, where 384 / 255 would give 1.
    for (auto& pixel : bitmap.pixels)
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>((pixel[c] * pixel[3] + 127) / 255);
    return bitmap;
}

void DrawTriangles(size_t indexCount) {
    // With an element buffer bound, the null pointer means an offset of zero into it.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
    ++Drawing::Counted.drawCalls;
    Drawing::Counted.triangles += static_cast<int>(indexCount / 3);
}

} // namespace chirpo::gl
