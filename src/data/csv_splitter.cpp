/*
 * Splits comma-separated text with a per-character state machine, plus a fast path that copies
 * whole runs of ordinary field characters at once. Feed may be called any number of times, since
 * the grammar position, the half-built field and a pending CR all persist in members between
 * calls. Finish must come last to deliver an unterminated final line.
 */
#include "data/csv_splitter.h"

namespace grafyx {

namespace {

constexpr char kQuote = '"';

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace

CsvSplitter::CsvSplitter(char separator, CsvReceiver& receiver)
    : separator_(separator), receiver_(receiver) {}

void CsvSplitter::Feed(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    // The characters of a field are taken a run at a time: files are mostly fields.
    std::size_t run = i;
    if (place_ == Place::Plain) {
      while (run < text.size() && text[run] != separator_ && !IsLineEnd(text[run])) ++run;
    } else if (place_ == Place::Quoted) {
      while (run < text.size() && text[run] != kQuote) ++run;
    }
    // A run forms only in Plain or Quoted. At a separator, line end or quote, or in any other
    // place, run equals i and that single character goes through Take.
    if (run > i) {
      field_.append(text.substr(i, run - i));
      i = run;
      continue;
    }
    Take(text[i++]);
  }
}

void CsvSplitter::Take(char c) {
  // A CR ended the previous line, so an LF right after it is swallowed, even at the start of the
  // next piece. CR LF thus gives one LineEnd, not an extra empty line.
  if (afterCr_) {
    afterCr_ = false;
    if (c == '\n') return;
  }
  switch (place_) {
    case Place::LineStart:
    case Place::FieldStart:
      if (c == kQuote) {
        place_ = Place::Quoted;
      } else if (c == separator_) {
        EndField();
        place_ = Place::FieldStart;
      } else if (IsLineEnd(c)) {
        if (place_ == Place::FieldStart) EndField();
        EndLine(c);
      } else {
        field_ += c;
        place_ = Place::Plain;
      }
      return;
    case Place::QuoteInQuoted:
      if (c == kQuote) {
        field_ += kQuote;
        place_ = Place::Quoted;
        return;
      }
      // The quote closed the field's quoting; the rest of it is read as it stands.
      place_ = Place::Plain;
      [[fallthrough]];
    case Place::Plain:
      if (c == separator_) {
        EndField();
        place_ = Place::FieldStart;
      } else if (IsLineEnd(c)) {
        EndField();
        EndLine(c);
      } else {
        field_ += c;
      }
      return;
    case Place::Quoted:
      if (c == kQuote) {
        place_ = Place::QuoteInQuoted;
      } else {
        field_ += c;
      }
      return;
  }
}

void CsvSplitter::Finish() {
  afterCr_ = false;
  // At LineStart nothing is pending, so a text ending in a line end yields no extra empty line.
  if (place_ == Place::LineStart) return;
  EndField();
  receiver_.LineEnd();
  place_ = Place::LineStart;
}

void CsvSplitter::EndField() {
  receiver_.Field(field_);
  field_.clear();
}

void CsvSplitter::EndLine(char lineEnd) {
  receiver_.LineEnd();
  place_ = Place::LineStart;
  afterCr_ = lineEnd == '\r';
}

}  // namespace grafyx
