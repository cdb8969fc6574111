#pragma once

namespace grafyx {

// The menu commands every listing window shares. Save, Save As and Print reach beyond
// the window (files and the printer) and are connected by the program.
enum class ListingCommand { Print, Cut, Copy, SaveAs, Save, Exit };

}  // namespace grafyx
