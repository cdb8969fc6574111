/*
 * Turns the recorded losses of a load into one comma-separated phrase with one clause for each
 * kind of loss, the texts marked for Qt's translation tools.
 */
#include "data/load_losses.h"

#include <QtCore/qglobal.h>

namespace grafyx {

namespace {

void AddClause(std::string& text, const std::string& clause) {
  if (!text.empty()) text += ", ";
  text += clause;
}

}  // namespace

std::string LossesText(const LoadLosses& losses) {
  std::string text;
  // With valuesLeftOut 3 and otherForm set the text reads "3 values beyond the fifth column, its
  // separators and decimal commas"; with no losses it is empty.
  if (losses.valuesLeftOut > 0) {
    AddClause(text, std::to_string(losses.valuesLeftOut) +
                        (losses.valuesLeftOut == 1
                             ? QT_TRANSLATE_NOOP("grafyx", " value beyond the fifth column")
                             : QT_TRANSLATE_NOOP("grafyx", " values beyond the fifth column")));
  }
  if (losses.valuesCut > 0) {
    AddClause(text, QT_TRANSLATE_NOOP("grafyx", "digits beyond four decimals"));
  }
  if (losses.cellsNotNumbers > 0) {
    AddClause(text, QT_TRANSLATE_NOOP("grafyx", "cells that are not numbers"));
  }
  if (losses.otherForm) {
    AddClause(text, QT_TRANSLATE_NOOP("grafyx", "its separators and decimal commas"));
  }
  return text;
}

}  // namespace grafyx
