#pragma once

namespace grafyx {

class Program;

// "Vert": asks for x and draws x = c across the graph (again at the last x when the
// field is left empty or does not evaluate).
void DrawVerticalLine(Program& program);

// "Ray": asks for an angle in radians and draws a ray from the origin, as long as the
// distance to the upper right corner of the axes. Nothing is drawn for a bad angle.
void DrawRay(Program& program);

}  // namespace grafyx
