#pragma once

#include <QString>
#include <optional>

#include "output/image_format.h"

class QImage;

namespace grafyx {

struct GraphGeometry;
struct Snapshots;
class CommandConnection;
class GraphWindow;
class Interaction;

// File menu: Open Graph, Save Full Graph and Save Only Inside Rectangle.
class ImageCommands {
 public:
  ImageCommands(const GraphGeometry& geometry, const Snapshots& snapshots, Interaction& ui,
                GraphWindow& screen)
      : geometry_(geometry), snapshots_(snapshots), ui_(ui), screen_(screen) {}

  void Connect(const CommandConnection& connection);
  void OnOpenGraph();
  void OnSaveFullGraph();
  void OnSaveInsideRectangle();

 private:
  bool GraphHasPicture();
  bool MayReplaceUntypedName(const QString& typed, const QString& target);
  void SavePicture(const QImage& picture, const std::optional<ImageTarget>& target);

  const GraphGeometry& geometry_;
  const Snapshots& snapshots_;
  Interaction& ui_;
  GraphWindow& screen_;
};

// Clears the graph and stretches the picture over the whole graph image, covering the
// axes; the snapshot is then refreshed. Opening and pasting share it.
void StretchOntoGraph(GraphWindow& screen, const QImage& picture);

}  // namespace grafyx
