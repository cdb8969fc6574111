#pragma once

#include <QString>
#include <optional>

#include "output/image_format.h"

class QImage;

namespace grafyx {

struct AppState;
class CommandConnection;
class GraphWindow;
class Interaction;

// File menu: Open Graph, Save Full Graph and Save Only Inside Rectangle.
class ImageCommands {
 public:
  ImageCommands(const AppState& state, Interaction& ui, GraphWindow& screen)
      : state_(state), ui_(ui), screen_(screen) {}

  void Connect(const CommandConnection& connection);
  void OnOpenGraph();
  void OnSaveFullGraph();
  void OnSaveInsideRectangle();

 private:
  bool GraphHasPicture();
  bool MayReplaceUntypedName(const QString& typed, const QString& target);
  void SavePicture(const QImage& picture, const std::optional<ImageTarget>& target);

  const AppState& state_;
  Interaction& ui_;
  GraphWindow& screen_;
};

// Clears the graph and stretches the picture over the whole graph image, covering the
// axes; the snapshot is then refreshed. Opening and pasting share it.
void StretchOntoGraph(GraphWindow& screen, const QImage& picture);

}  // namespace grafyx
