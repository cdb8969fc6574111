#pragma once

namespace grafyx {

// The menu commands every listing window shares.
enum class ListingCommand { Print, Cut, Copy, SaveAs, Save, Exit };

}  // namespace grafyx
