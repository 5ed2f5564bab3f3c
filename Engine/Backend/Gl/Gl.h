// The OpenGL 3.3 core declarations the renderer uses, resolved by the system's GL library.
#pragma once
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
