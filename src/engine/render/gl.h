#pragma once

#include "engine/render/bitmap.h"

#include <GLES3/gl3.h>

#include <string>

/// What the engine's drawing code shares of OpenGL ES. No header outside `engine/render` includes it.
namespace chirpo::gl {

/// False before the display opens and after it has closed, when there is nothing left to free.
bool IsOpen();

/// Bound, with linear filtering.
GLuint NewTexture(GLint wrap);
/// Bound.
GLuint NewFramebuffer();
/// Compiles both stages after the given `#define` lines. Throws with the compiler's message.
GLuint NewProgram(const std::string& defines, const char* vertex, const char* fragment);

Bitmap Premultiplied(Bitmap bitmap);

/// Draws triangles from the bound buffers and counts them for the benchmark.
void DrawTriangles(size_t indexCount);

} // namespace chirpo::gl
