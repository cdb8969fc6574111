#pragma once

class QImage;

namespace grafyx {

class Program;

// File menu: Open Graph, Save Full Graph and Save Only Inside Rectangle.
void ConnectImageCommands(Program& program);

void OnOpenGraph(Program& program);
void OnSaveFullGraph(Program& program);
void OnSaveInsideRectangle(Program& program);

// Clears the graph and stretches the picture over the whole graph image, covering the
// axes; the snapshot is then refreshed. Opening and pasting share it.
void StretchOntoGraph(Program& program, const QImage& picture);

}  // namespace grafyx
