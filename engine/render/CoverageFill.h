#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/Bitmap.h"

// Closed outlines in pixel coordinates (y down).
using Contour = std::vector<glm::vec2>;

// Fills the union of the contours with anti-aliased edges (non-zero winding). Each contour is
// turned to the same orientation first, so overlapping parts of one shape never cancel out;
// holes are kept only when keepOrientation is set and the hole runs the other way.
void FillContours(Bitmap& target, std::vector<Contour> contours, const glm::vec4& color,
                  bool keepOrientation = false);

// Outlines for strokes: a band of the given width along the points, with round joins and caps.
std::vector<Contour> StrokeContours(const std::vector<glm::vec2>& points, float width, bool closed);
// A circle or ellipse as a polygon fine enough for its size in pixels.
Contour EllipseContour(glm::vec2 center, glm::vec2 radii);
