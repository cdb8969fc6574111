#pragma once

namespace grafyx {

class CommandConnection;
class GraphWindow;
class Interaction;

// Edit menu: Copy Graph and Paste Graph.
class ClipboardCommands {
 public:
  ClipboardCommands(Interaction& ui, GraphWindow& screen) : ui_(ui), screen_(screen) {}

  void Connect(const CommandConnection& connection);
  void OnCopyGraph();
  void OnPasteGraph();

 private:
  Interaction& ui_;
  GraphWindow& screen_;
};

// The message of a paste with no picture on the clipboard.
inline constexpr const char* kNotABitmap = "Sorry..not a bitmap";

}  // namespace grafyx
