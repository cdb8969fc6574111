#pragma once

namespace grafyx {

class Program;

// Edit menu: Copy Graph and Paste Graph.
void ConnectClipboardCommands(Program& program);

void OnCopyGraph(Program& program);
void OnPasteGraph(Program& program);

// The message of a paste with no picture on the clipboard.
inline constexpr const char* kNotABitmap = "Sorry..not a bitmap";

}  // namespace grafyx
