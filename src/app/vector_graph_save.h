#pragma once

#include <QString>

#include "output/vector_graph_file.h"

namespace grafyx {

class GraphWindow;
class Interaction;
struct Rect;

enum class GraphPart { Full, InsideRectangle };

// Writes the graph as an SVG or PDF file whose lines stay lines: the full graph (the
// window's surface and captions with the graph image at its place, at the size of the
// full-graph snapshot) or the graph image alone. The caller refreshes the snapshot first.
// `fullRect` is the full graph's place on the window.
VectorSave SaveGraphAsVector(GraphWindow& window, const Rect& fullRect, GraphPart part,
                             VectorFormat format, const QString& path);

// Saves as above and tells the user of an error or of a graph saved as a picture.
void SaveGraphAsVectorAndReport(Interaction& ui, GraphWindow& window, const Rect& fullRect,
                                GraphPart part, VectorFormat format, const QString& path);

}  // namespace grafyx
