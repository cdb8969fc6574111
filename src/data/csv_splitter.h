#pragma once

#include <string>
#include <string_view>

namespace grafyx {

// Receives what CsvSplitter finds, in the order of the text.
class CsvReceiver {
 public:
  virtual ~CsvReceiver() = default;
  virtual void Field(std::string_view text) = 0;
  // A line end outside a quoted field, or the end of a text whose last line has no
  // line end. A line end with no field before it is an empty line.
  virtual void LineEnd() = 0;
};

// Splits comma-separated text, fed in pieces of any size, into fields and line ends.
// Lines end at CR LF, LF or CR. A field that starts with a double quote is quoted:
// separators and line ends inside it belong to it, and a doubled quote stands for one.
// The quote that closes it ends the quoting, and whatever follows up to the next
// separator or line end still belongs to the field. Nothing is trimmed, and a quote
// anywhere else is an ordinary character.
class CsvSplitter {
 public:
  CsvSplitter(char separator, CsvReceiver& receiver);

  void Feed(std::string_view text);
  // The end of the text: a field or line still open is delivered.
  void Finish();

 private:
  enum class Place {
    LineStart,      // nothing of the line read yet
    FieldStart,     // after a separator: a field follows, if only an empty one
    Plain,          // inside a field that is not quoted, or no longer
    Quoted,         // inside a quoted field
    QuoteInQuoted,  // after a quote in a quoted field: it closes it unless doubled
  };

  void Take(char c);
  void EndField();
  void EndLine(char lineEnd);

  char separator_;
  CsvReceiver& receiver_;
  Place place_ = Place::LineStart;
  bool afterCr_ = false;  // a LF right after a line-ending CR belongs to that line end
  std::string field_;
};

}  // namespace grafyx
