#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "expr/token.h"

namespace grafyx {

// The shift-reduce automaton of the expression grammar, as data.

inline constexpr int kStateCount = 28;
inline constexpr int kProductionCount = 15;

// The productions of the grammar. Their numbers are those the action table below was
// written with.
enum class Production : std::uint8_t {
  Sum = 1,                // Expr -> Expr "+" Term
  Difference = 2,         // Expr -> Expr "-" Term
  ExprIsTerm = 3,         // Expr -> Term
  Product = 4,            // Term -> Term "*" Power
  Quotient = 5,           // Term -> Term "/" Power
  TermIsPower = 6,        // Term -> Power
  Raise = 7,              // Power -> Signed "^" Power
  PowerIsSigned = 8,      // Power -> Signed
  Negation = 9,           // Signed -> "-" Operand
  SignedIsOperand = 10,   // Signed -> Operand
  OperandIsPrimary = 11,  // Operand -> Primary
  Letter = 12,            // Primary -> LETTER
  Parenthesised = 13,     // Primary -> "(" Expr ")"
  Number = 14,            // Primary -> NUMBER
  FunctionCall = 15,      // Primary -> FUNCTION "(" Expr ")"
};

enum class ActionKind : std::uint8_t { SyntaxError, Shift, Reduce, Accept };

struct Action {
  ActionKind kind = ActionKind::SyntaxError;
  std::uint8_t target = 0;  // the state to shift to, or the production to reduce by

  constexpr Production ReducesBy() const { return static_cast<Production>(target); }
};

enum class Symbol : std::uint8_t { Expr, Term, Power, Signed, Operand, Primary };
inline constexpr int kSymbolCount = 6;

// The left-hand side of a production and the length of its right-hand side.
struct Rule {
  Symbol produces;
  std::uint8_t length;  // entries removed from the stack
};

namespace parser_tables_detail {

// Indexed by production number; entry 0 is unused.
inline constexpr std::array<Rule, kProductionCount + 1> kRules = {{
    {Symbol::Expr, 0},
    {Symbol::Expr, 3},     // Sum
    {Symbol::Expr, 3},     // Difference
    {Symbol::Expr, 1},     // ExprIsTerm
    {Symbol::Term, 3},     // Product
    {Symbol::Term, 3},     // Quotient
    {Symbol::Term, 1},     // TermIsPower
    {Symbol::Power, 3},    // Raise
    {Symbol::Power, 1},    // PowerIsSigned
    {Symbol::Signed, 2},   // Negation
    {Symbol::Signed, 1},   // SignedIsOperand
    {Symbol::Operand, 1},  // OperandIsPrimary
    {Symbol::Primary, 1},  // Letter
    {Symbol::Primary, 3},  // Parenthesised
    {Symbol::Primary, 1},  // Number
    {Symbol::Primary, 4},  // FunctionCall
}};

}  // namespace parser_tables_detail

constexpr const Rule& RuleOf(Production production) {
  return parser_tables_detail::kRules[static_cast<int>(production)];
}

using ActionTable = std::array<std::array<Action, kTokenKindCount>, kStateCount>;
using GotoTable = std::array<std::array<std::uint8_t, kStateCount>, kSymbolCount>;

namespace parser_tables_detail {

constexpr Action Shift(int state) {
  return {ActionKind::Shift, static_cast<std::uint8_t>(state)};
}
constexpr Action Reduce(Production production) {
  return {ActionKind::Reduce, static_cast<std::uint8_t>(production)};
}
constexpr Action kAccept{ActionKind::Accept, 0};

struct Cell {
  TokenKind token;
  Action action;
};

// One row of the action table: the states it covers, what each listed token does, and
// what every other token does.
constexpr void Row(ActionTable& table, std::initializer_list<int> states,
                   std::initializer_list<Cell> cells, Action otherwise = {}) {
  for (int s : states) {
    for (auto& action : table[s]) action = otherwise;
    for (const Cell& cell : cells) table[s][cell.token] = cell.action;
  }
}

constexpr ActionTable BuildActions() {
  ActionTable t{};
  // Where an operand may start.
  Row(t, {0, 9, 12, 13, 14, 15, 16, 19},
      {{TokMinus, Shift(5)},
       {TokLParen, Shift(9)},
       {TokNumber, Shift(10)},
       {TokLetter, Shift(7)},
       {TokFunction, Shift(11)}});
  Row(t, {1}, {{TokPlus, Shift(12)}, {TokMinus, Shift(13)}, {TokEnd, kAccept}});
  Row(t, {2}, {{TokStar, Shift(14)}, {TokSlash, Shift(15)}}, Reduce(Production::ExprIsTerm));
  Row(t, {3}, {}, Reduce(Production::TermIsPower));
  Row(t, {4}, {{TokCaret, Shift(16)}}, Reduce(Production::PowerIsSigned));
  Row(t, {5},
      {{TokLParen, Shift(9)},
       {TokNumber, Shift(10)},
       {TokLetter, Shift(7)},
       {TokFunction, Shift(11)}});
  Row(t, {6}, {}, Reduce(Production::SignedIsOperand));
  Row(t, {7}, {}, Reduce(Production::Letter));
  Row(t, {8}, {}, Reduce(Production::OperandIsPrimary));
  Row(t, {10}, {}, Reduce(Production::Number));
  Row(t, {11}, {{TokLParen, Shift(19)}});
  Row(t, {17}, {}, Reduce(Production::Negation));
  Row(t, {18}, {{TokPlus, Shift(12)}, {TokMinus, Shift(13)}, {TokRParen, Shift(25)}});
  Row(t, {20}, {{TokStar, Shift(14)}, {TokSlash, Shift(15)}}, Reduce(Production::Sum));
  Row(t, {21}, {{TokStar, Shift(14)}, {TokSlash, Shift(15)}}, Reduce(Production::Difference));
  Row(t, {22}, {}, Reduce(Production::Product));
  Row(t, {23}, {}, Reduce(Production::Quotient));
  Row(t, {24}, {}, Reduce(Production::Raise));
  Row(t, {25}, {}, Reduce(Production::Parenthesised));
  Row(t, {26}, {{TokPlus, Shift(12)}, {TokMinus, Shift(13)}, {TokRParen, Shift(27)}});
  Row(t, {27}, {}, Reduce(Production::FunctionCall));
  return t;
}

struct Jump {
  std::initializer_list<int> from;
  int to;
};

constexpr void Goto(GotoTable& table, Symbol symbol, std::initializer_list<Jump> jumps) {
  for (const Jump& jump : jumps) {
    for (int s : jump.from) table[static_cast<int>(symbol)][s] = static_cast<std::uint8_t>(jump.to);
  }
}

constexpr GotoTable BuildGotos() {
  GotoTable g{};
  Goto(g, Symbol::Expr, {{{0}, 1}, {{9}, 18}, {{19}, 26}});
  Goto(g, Symbol::Term, {{{0, 9, 19}, 2}, {{12}, 20}, {{13}, 21}});
  Goto(g, Symbol::Power, {{{0, 9, 12, 13, 19}, 3}, {{14}, 22}, {{15}, 23}, {{16}, 24}});
  Goto(g, Symbol::Signed, {{{0, 9, 12, 13, 14, 15, 16, 19}, 4}});
  Goto(g, Symbol::Operand, {{{0, 9, 12, 13, 14, 15, 16, 19}, 6}, {{5}, 17}});
  Goto(g, Symbol::Primary, {{{0, 5, 9, 12, 13, 14, 15, 16, 19}, 8}});
  return g;
}

}  // namespace parser_tables_detail

// What to do, by the state on top of the stack and the lookahead token.
inline constexpr ActionTable kActions = parser_tables_detail::BuildActions();

// The state pushed after a reduction, by the symbol produced and the state then on top.
inline constexpr GotoTable kGotos = parser_tables_detail::BuildGotos();

}  // namespace grafyx
