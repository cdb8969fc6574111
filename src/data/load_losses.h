#pragma once

#include <string>

namespace grafyx {

// What a load could not keep of its file, so that saving the table over that file would
// lose it: values beyond the fifth column, digits beyond the four decimals of the cell
// form, cells that are not numbers, and a form Save does not write (semicolons between
// the fields, decimal commas).
struct LoadLosses {
  long long valuesLeftOut = 0;
  long long valuesCut = 0;
  long long cellsNotNumbers = 0;
  bool otherForm = false;

  bool Any() const {
    return valuesLeftOut > 0 || valuesCut > 0 || cellsNotNumbers > 0 || otherForm;
  }
};

// What a Save over the file would lose, one clause a kind, for the save question:
// "2 values beyond the fifth column, digits beyond four decimals". Empty without losses.
std::string LossesText(const LoadLosses& losses);

}  // namespace grafyx
