#pragma once

namespace grafyx {

// The commands of a listing window that reach beyond it (files and the printer); the
// program connects them. Cut, Copy, Exit and Close are the window's own.
enum class ListingCommand { Save, SaveAs, Print };

}  // namespace grafyx
