#pragma once

#include <cstdint>

#include "expr/builtin_functions.h"

namespace grafyx {

// The operations of a compiled expression, each the reduction step of the same name.
// They work on a stack whose top is held apart. An operand is the top, a value popped
// from the stack, a variable read from Variables at `offset` (or, for a second
// variable, `offset2`), or a constant kept in the step. Each binary operation comes in
// these forms:
//   Op                  left popped from the stack, right the top;
//   OpTopVariable       left the top, right a variable;
//   OpTopConstant       left the top, right a constant;
//   OpConstantTop       left a constant, right the top;
//   OpVariableVariable, OpVariableConstant, OpConstantVariable
//                       both read here; the result is pushed (the top goes onto the stack).
// A unary operation takes the top, or in its Variable form reads a variable and pushes
// the result. A variable is read where the text's evaluation reads it, just before the
// step that takes it, so a variable out of range ends the command at the same point.
enum class OpCode : std::uint8_t {
  Sum,
  SumTopVariable,
  SumTopConstant,
  SumConstantTop,
  SumVariableVariable,
  SumVariableConstant,
  SumConstantVariable,
  Difference,
  DifferenceTopVariable,
  DifferenceTopConstant,
  DifferenceConstantTop,
  DifferenceVariableVariable,
  DifferenceVariableConstant,
  DifferenceConstantVariable,
  Product,
  ProductTopVariable,
  ProductTopConstant,
  ProductConstantTop,
  ProductVariableVariable,
  ProductVariableConstant,
  ProductConstantVariable,
  Quotient,
  QuotientTopVariable,
  QuotientTopConstant,
  QuotientConstantTop,
  QuotientVariableVariable,
  QuotientVariableConstant,
  QuotientConstantVariable,
  Power,
  PowerTopVariable,
  PowerTopConstant,
  PowerConstantTop,
  PowerVariableVariable,
  PowerVariableConstant,
  PowerConstantVariable,
  Negation,
  NegationVariable,
  Function,
  FunctionVariable,
  PowerWhole,  // a small whole exponent, kept in `exponent`
  PowerWholeVariable,
  // A variable times a variable's small whole power (a*x^3): reads the factor, then the
  // base, then takes the power and the product; the result is pushed.
  ProductVariableWholePower,
  // A variable's small whole power times the constant: reads the base, takes the power,
  // then the product; the result is pushed.
  WholePowerTimesConstant,
  PushVariable,
  PushSeriesIndex,  // K
  PushConstant,
  // The ends: the value is the top; a syntax error; a literal beyond the double range.
  Accept,
  SyntaxError,
  LiteralOverflow,
};

// Where the operands of a binary operation are; its opcode is that of its stack form
// plus the form.
enum class OperandForm : std::uint8_t {
  StackTop,
  TopVariable,
  TopConstant,
  ConstantTop,
  VariableVariable,
  VariableConstant,
  ConstantVariable,
};

constexpr OpCode WithForm(OpCode op, OperandForm form) {
  return static_cast<OpCode>(static_cast<int>(op) + static_cast<int>(form));
}

struct Instruction {
  OpCode op = OpCode::SyntaxError;
  std::uint8_t offset = 0;   // of the (first) variable read, in Variables
  std::uint8_t offset2 = 0;  // of the second one
  std::int32_t exponent = 0;
  double constant = 0;
  FunctionStep function = nullptr;
};

}  // namespace grafyx
