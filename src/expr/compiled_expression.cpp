#include "expr/compiled_expression.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "expr/fused_steps.h"
#include "expr/normalise.h"
#include "expr/parse_loop.h"
#include "expr/power_rule.h"
#include "expr/reduction_steps.h"
#include "expr/scanner.h"
#include "expr/whole_power.h"
#include "platform/arithmetic_error.h"

namespace grafyx {

namespace {

double BinaryStep(OpCode op, double left, double right, bool& undefined) {
  switch (op) {
    case OpCode::Sum: return SumStep(left, right);
    case OpCode::Difference: return DifferenceStep(left, right);
    case OpCode::Product: return ProductStep(left, right);
    case OpCode::Quotient: return QuotientStep(left, right, undefined);
    default: return PowerRule(left, right, undefined);
  }
}

// A step on constants worked out while compiling: its value and whether it was
// undefined, or nothing when it throws and so must throw in its turn at every run.
struct Folded {
  double value;
  bool undefined;
};

template <class Step>
std::optional<Folded> Fold(Step step) {
  try {
    bool undefined = false;
    const double value = step(undefined);
    return Folded{value, undefined};
  } catch (const ArithmeticError&) {
    return std::nullopt;
  }
}

// The unary operations' Variable forms follow their top forms.
constexpr OpCode VariableForm(OpCode op) {
  return static_cast<OpCode>(static_cast<int>(op) + 1);
}

}  // namespace

// Records the steps of one parse, in the order of its reductions, so every undefined
// step and every arithmetic error comes in its turn. Numbers and letters are not
// recorded when they are read: the step that takes one reads it itself, and a step whose
// operands are all constants is done at once.
class ExpressionCompiler {
 public:
  explicit ExpressionCompiler(CompiledExpression& target) : target_(target), code_(target.code_) {}

  void Compile(std::string_view text) {
    target_.source_ = std::string(text);
    code_.clear();
    const NormalisedText normalised = NormaliseExpression(text);
    if (normalised.Truncated()) {
      code_.push_back({OpCode::SyntaxError});
      return;
    }
    Scanner scanner(normalised.View());
    try {
      double unused = 0;
      if (RunParser(scanner, *this, unused) == ParseEnd::Accepted) {
        Materialise(operands_.back());
        code_.push_back({OpCode::Accept});
      } else {
        ReadPendingVariables();
        code_.push_back({OpCode::SyntaxError});
      }
    } catch (const ArithmeticError&) {
      // Only the scanner computes anything while compiling: a literal too large. It
      // is read after the steps recorded so far, so it throws after them.
      ReadPendingVariables();
      code_.push_back({OpCode::LiteralOverflow});
    }
    if (scanner.SawMalformedNumber()) target_.alwaysUndefined_ = true;
  }

  void Shifted(TokenKind kind, const ParseEntry& entry) {
    if (kind == TokNumber) operands_.push_back(Constant(entry.value));
  }

  // The value is worked out when the compiled form runs; the parse does not read it.
  double Reduce(Production production, const ParseEntry* rhs) {
    switch (production) {
      case Production::Sum: Binary(OpCode::Sum); break;
      case Production::Difference: Binary(OpCode::Difference); break;
      case Production::Product: Binary(OpCode::Product); break;
      case Production::Quotient: Binary(OpCode::Quotient); break;
      case Production::Raise: Binary(OpCode::Power); break;
      case Production::Negation: Negate(); break;
      case Production::Letter: PushLetter(rhs[0].letter); break;
      case Production::FunctionCall: Call(rhs[0].name); break;
      default: break;  // a parenthesis passes its value on
    }
    return 0;
  }

 private:
  enum class Kind : std::uint8_t { Constant, Variable, Computed };

  // One value of the stack as the steps will see it: a constant known now, a variable
  // not read yet, or the result of steps, in the top or on the stack below it.
  struct Operand {
    Kind kind;
    double value;         // a constant's
    std::uint8_t offset;  // a variable's
    std::size_t start;    // the first of the steps that compute it
  };

  static Operand Constant(double value) { return {Kind::Constant, value, 0, 0}; }
  Operand ComputedFrom(std::size_t start) const { return {Kind::Computed, 0, 0, start}; }

  void PushLetter(char letter) {
    if (letter == 'P') {
      operands_.push_back(Constant(kPiDouble));
    } else if (letter == 'K') {
      // An integer, always in range: read at once.
      operands_.push_back(ComputedFrom(code_.size()));
      code_.push_back({OpCode::PushSeriesIndex});
    } else {
      operands_.push_back(
          {Kind::Variable, 0, static_cast<std::uint8_t>(OffsetOfLetter(letter)), 0});
    }
  }

  // Makes a constant or a variable into a computed value on top.
  void Materialise(Operand& operand) {
    if (operand.kind == Kind::Computed) return;
    Instruction push{operand.kind == Kind::Constant ? OpCode::PushConstant : OpCode::PushVariable,
                     operand.offset};
    push.constant = operand.value;
    operand = ComputedFrom(code_.size());
    code_.push_back(push);
  }

  // The parse ends early, with variables the text has read but no step has taken: each
  // is read where the text read it, before the steps of every value above it.
  void ReadPendingVariables() {
    std::size_t before = code_.size();
    for (auto operand = operands_.rbegin(); operand != operands_.rend(); ++operand) {
      if (operand->kind == Kind::Computed) before = operand->start;
      if (operand->kind == Kind::Variable) {
        code_.insert(code_.begin() + static_cast<std::ptrdiff_t>(before),
                     Instruction{OpCode::PushVariable, operand->offset});
      }
    }
  }

  void ReplaceTop(const Folded& folded) {
    if (folded.undefined) target_.alwaysUndefined_ = true;
    operands_.back() = Constant(folded.value);
  }

  // A normal power of two, positive or negative.
  static bool IsPowerOfTwo(double v) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    const std::uint64_t exponentField = (bits >> 52) & 0x7FF;
    return (bits & 0x000F'FFFF'FFFF'FFFFU) == 0 && exponentField != 0 && exponentField != 0x7FF;
  }

  static bool IsMinusOne(const Operand& operand) {
    return operand.kind == Kind::Constant && operand.value == -1.0;
  }

  void Binary(OpCode op) {
    Operand right = operands_.back();
    operands_.pop_back();
    Operand& left = operands_.back();
    if (left.kind == Kind::Constant && right.kind == Kind::Constant) {
      const auto folded =
          Fold([&](bool& undefined) { return BinaryStep(op, left.value, right.value, undefined); });
      if (folded) {
        ReplaceTop(*folded);
        return;
      }
      Materialise(left);  // the step throws: it must run
    }
    // A constant whole exponent is kept in the step; -1 times a value flips its sign.
    if (op == OpCode::Power && right.kind == Kind::Constant) {
      if (const std::optional<int> whole = SmallWholeExponent(right.value)) {
        Instruction power;
        power.exponent = *whole;
        Unary(OpCode::PowerWhole, power);
        return;
      }
    }
    if (op == OpCode::Product && IsMinusOne(left)) {
      left = right;
      Unary(OpCode::Negation, {});
      return;
    }
    if (op == OpCode::Product && IsMinusOne(right)) {
      Unary(OpCode::Negation, {});
      return;
    }
    // Dividing by a power of two is exact in extended precision, and so is multiplying
    // by its reciprocal: the same bits, without the slower division.
    if (op == OpCode::Quotient && right.kind == Kind::Constant && IsPowerOfTwo(right.value)) {
      op = OpCode::Product;
      right.value = 1 / right.value;
    }
    // A variable times a variable's whole power is one step, as the pair is common.
    if (op == OpCode::Product && left.kind == Kind::Variable && right.kind == Kind::Computed &&
        right.start + 1 == code_.size() && code_.back().op == OpCode::PowerWholeVariable) {
      Instruction& power = code_.back();
      power.op = OpCode::ProductVariableWholePower;
      power.offset2 = power.offset;
      power.offset = left.offset;
      left = ComputedFrom(right.start);
      return;
    }
    Instruction step;
    std::size_t start = code_.size();
    if (left.kind == Kind::Computed) {
      start = left.start;
      switch (right.kind) {
        case Kind::Computed: step.op = op; break;
        case Kind::Variable:
          step.op = WithForm(op, OperandForm::TopVariable);
          step.offset = right.offset;
          break;
        case Kind::Constant:
          step.op = WithForm(op, OperandForm::TopConstant);
          step.constant = SignedConstant(op, right.value);
          break;
      }
    } else if (right.kind == Kind::Computed) {
      if (left.kind == Kind::Constant) {
        start = right.start;
        step.op = WithForm(op, OperandForm::ConstantTop);
        step.constant = SignedConstant(op, left.value);
      } else {
        // The text reads the variable before the steps of the right operand: so does
        // this, pushing it there.
        start = right.start;
        Instruction push{OpCode::PushVariable, left.offset};
        code_.insert(code_.begin() + static_cast<std::ptrdiff_t>(start), push);
        step.op = op;
      }
    } else if (left.kind == Kind::Variable) {
      step.offset = left.offset;
      if (right.kind == Kind::Variable) {
        step.op = WithForm(op, OperandForm::VariableVariable);
        step.offset2 = right.offset;
      } else {
        step.op = WithForm(op, OperandForm::VariableConstant);
        step.constant = right.value;
      }
    } else {
      step.op = WithForm(op, OperandForm::ConstantVariable);
      step.constant = left.value;
      step.offset = right.offset;
    }
    code_.push_back(step);
    left = ComputedFrom(start);
    MergeConstantTimesPower();
  }

  // A variable's whole power times a constant (x^2/4, 3*x^2) is one step: the product
  // of two doubles is the same either way round.
  void MergeConstantTimesPower() {
    const std::size_t size = code_.size();
    if (size < 2) return;
    const Instruction& product = code_[size - 1];
    Instruction& power = code_[size - 2];
    if ((product.op != OpCode::ProductTopConstant && product.op != OpCode::ProductConstantTop) ||
        power.op != OpCode::PowerWholeVariable || operands_.back().start != size - 2) {
      return;
    }
    power.op = OpCode::WholePowerTimesConstant;
    power.constant = product.constant;
    code_.pop_back();
  }

  // The constant operand of a product or a quotient whose other operand, the top, was
  // just negated: the sign moves onto the constant, as (-v) * c and v * (-c) are the same
  // exact product before rounding (and likewise for quotients).
  double SignedConstant(OpCode op, double constant) {
    if ((op == OpCode::Product || op == OpCode::Quotient) && !code_.empty() &&
        code_.back().op == OpCode::Negation) {
      code_.pop_back();
      return -constant;
    }
    return constant;
  }

  // A unary step on the top operand; `step` carries its exponent or function.
  void Unary(OpCode op, Instruction step) {
    Operand& operand = operands_.back();
    if (operand.kind == Kind::Constant) Materialise(operand);  // it throws: it must run
    if (operand.kind == Kind::Computed) {
      if (op == OpCode::Negation && NegateLast()) return;
      step.op = op;
    } else {
      step.op = VariableForm(op);
      step.offset = operand.offset;
      operand = ComputedFrom(code_.size());
    }
    code_.push_back(step);
  }

  // Negates the top by changing the step that made it, where one can: a second
  // negation cancels the first, and a product or a quotient with a constant takes the
  // sign onto the constant.
  bool NegateLast() {
    Instruction& last = code_.back();
    switch (last.op) {
      case OpCode::Negation: code_.pop_back(); return true;
      case OpCode::NegationVariable: last.op = OpCode::PushVariable; return true;
      case OpCode::ProductTopConstant:
      case OpCode::ProductConstantTop:
      case OpCode::ProductVariableConstant:
      case OpCode::ProductConstantVariable:
      case OpCode::QuotientTopConstant:
      case OpCode::QuotientConstantTop:
      case OpCode::QuotientVariableConstant:
      case OpCode::QuotientConstantVariable:
      case OpCode::WholePowerTimesConstant: last.constant = -last.constant; return true;
      default: return false;
    }
  }

  void Negate() {
    const Operand operand = operands_.back();
    if (operand.kind == Kind::Constant) {
      ReplaceTop({NegationStep(operand.value), false});
      return;
    }
    Unary(OpCode::Negation, {});
  }

  void Call(FunctionName name) {
    const Operand operand = operands_.back();
    // NROOT reads the root, a variable.
    if (operand.kind == Kind::Constant && name != FunctionName::Nroot) {
      const auto folded =
          Fold([&](bool& undefined) { return ApplyFunction(name, operand.value, 0, undefined); });
      if (folded) {
        ReplaceTop(*folded);
        return;
      }
    }
    Instruction call;
    call.function = StepOf(name);
    Unary(OpCode::Function, call);
  }

  CompiledExpression& target_;
  std::vector<Instruction>& code_;
  std::vector<Operand> operands_;
};

CompiledExpression::CompiledExpression() : code_{{OpCode::SyntaxError}} {}

CompiledExpression Compile(std::string_view text) {
  CompiledExpression compiled;
  ExpressionCompiler(compiled).Compile(text);
  return compiled;
}

namespace {

template <class Arithmetic>
[[gnu::always_inline]] inline Evaluation Run(const Instruction* code, bool alwaysUndefined,
                                             const Variables& variables) {
  // Every value the stack holds is one entry of the parse stack, which never exceeds
  // kParseStackSize; the first push saves the empty top as well.
  std::array<double, kParseStackSize + 1> stack;
  std::size_t depth = 0;
  double top = 0;
  bool undefined = alwaysUndefined;
  for (const Instruction* step = code;; ++step) {
    auto variable = [&] { return VariableStep(DoubleAt(variables, step->offset)); };
    auto variable2 = [&] { return VariableStep(DoubleAt(variables, step->offset2)); };
    auto push = [&](double value) {
      stack[depth++] = top;
      top = value;
    };
    const double constant = step->constant;
    switch (step->op) {
      case OpCode::Sum: top = Arithmetic::Sum(stack[--depth], top); break;
      case OpCode::SumTopVariable: top = Arithmetic::Sum(top, variable()); break;
      case OpCode::SumTopConstant: top = Arithmetic::Sum(top, constant); break;
      case OpCode::SumConstantTop: top = Arithmetic::Sum(constant, top); break;
      case OpCode::SumVariableVariable: {
        const double left = variable();  // the text reads the left one first
        push(Arithmetic::Sum(left, variable2()));
        break;
      }
      case OpCode::SumVariableConstant: push(Arithmetic::Sum(variable(), constant)); break;
      case OpCode::SumConstantVariable: push(Arithmetic::Sum(constant, variable())); break;

      case OpCode::Difference: top = Arithmetic::Difference(stack[--depth], top); break;
      case OpCode::DifferenceTopVariable: top = Arithmetic::Difference(top, variable()); break;
      case OpCode::DifferenceTopConstant: top = Arithmetic::Difference(top, constant); break;
      case OpCode::DifferenceConstantTop: top = Arithmetic::Difference(constant, top); break;
      case OpCode::DifferenceVariableVariable: {
        const double left = variable();  // the text reads the left one first
        push(Arithmetic::Difference(left, variable2()));
        break;
      }
      case OpCode::DifferenceVariableConstant:
        push(Arithmetic::Difference(variable(), constant));
        break;
      case OpCode::DifferenceConstantVariable:
        push(Arithmetic::Difference(constant, variable()));
        break;

      case OpCode::Product: top = Arithmetic::Product(stack[--depth], top); break;
      case OpCode::ProductTopVariable: top = Arithmetic::Product(top, variable()); break;
      case OpCode::ProductTopConstant: top = Arithmetic::Product(top, constant); break;
      case OpCode::ProductConstantTop: top = Arithmetic::Product(constant, top); break;
      case OpCode::ProductVariableVariable: {
        const double left = variable();  // the text reads the left one first
        push(Arithmetic::Product(left, variable2()));
        break;
      }
      case OpCode::ProductVariableConstant: push(Arithmetic::Product(variable(), constant)); break;
      case OpCode::ProductConstantVariable: push(Arithmetic::Product(constant, variable())); break;

      case OpCode::Quotient: top = Arithmetic::Quotient(stack[--depth], top, undefined); break;
      case OpCode::QuotientTopVariable:
        top = Arithmetic::Quotient(top, variable(), undefined);
        break;
      case OpCode::QuotientTopConstant: top = Arithmetic::Quotient(top, constant, undefined); break;
      case OpCode::QuotientConstantTop: top = Arithmetic::Quotient(constant, top, undefined); break;
      case OpCode::QuotientVariableVariable: {
        const double left = variable();  // the text reads the left one first
        push(Arithmetic::Quotient(left, variable2(), undefined));
        break;
      }
      case OpCode::QuotientVariableConstant:
        push(Arithmetic::Quotient(variable(), constant, undefined));
        break;
      case OpCode::QuotientConstantVariable:
        push(Arithmetic::Quotient(constant, variable(), undefined));
        break;

      case OpCode::Power: top = PowerRule(stack[--depth], top, undefined); break;
      case OpCode::PowerTopVariable: top = PowerRule(top, variable(), undefined); break;
      case OpCode::PowerTopConstant: top = PowerRule(top, constant, undefined); break;
      case OpCode::PowerConstantTop: top = PowerRule(constant, top, undefined); break;
      case OpCode::PowerVariableVariable: {
        const double left = variable();  // the text reads the left one first
        push(PowerRule(left, variable2(), undefined));
        break;
      }
      case OpCode::PowerVariableConstant: push(PowerRule(variable(), constant, undefined)); break;
      case OpCode::PowerConstantVariable: push(PowerRule(constant, variable(), undefined)); break;

      case OpCode::Negation: top = NegationStep(top); break;
      case OpCode::NegationVariable: push(NegationStep(variable())); break;
      case OpCode::Function:
        top = Arithmetic::Call(step->function, top, variables.n, undefined);
        break;
      case OpCode::FunctionVariable:
        push(Arithmetic::Call(step->function, variable(), variables.n, undefined));
        break;
      case OpCode::PowerWhole: top = Arithmetic::WholePower(top, step->exponent, undefined); break;
      case OpCode::PowerWholeVariable:
        push(Arithmetic::WholePower(variable(), step->exponent, undefined));
        break;
      case OpCode::ProductVariableWholePower: {
        const double factor = variable();  // the text reads the factor first
        const double power = Arithmetic::WholePower(variable2(), step->exponent, undefined);
        push(Arithmetic::Product(factor, power));
        break;
      }
      case OpCode::WholePowerTimesConstant:
        push(Arithmetic::Product(Arithmetic::WholePower(variable(), step->exponent, undefined),
                                 constant));
        break;
      case OpCode::PushVariable: push(variable()); break;
      case OpCode::PushSeriesIndex: push(static_cast<double>(variables.k)); break;
      case OpCode::PushConstant: push(constant); break;

      case OpCode::Accept:
        if (undefined) return {0, false, true};
        return {top, false, false};
      case OpCode::SyntaxError: return {0, true, undefined};
      case OpCode::LiteralOverflow: throw ArithmeticError(kOverflowMessage);
    }
  }
}

}  // namespace

namespace {

// The steps as the text's evaluation takes them, in extended precision.
struct ExtendedArithmetic {
  static double Sum(double l, double r) { return SumStep(l, r); }
  static double Difference(double l, double r) { return DifferenceStep(l, r); }
  static double Product(double l, double r) { return ProductStep(l, r); }
  static double Quotient(double l, double r, bool& u) { return QuotientStep(l, r, u); }
  static double WholePower(double b, int e, bool& u) { return WholePowerRule(b, e, u); }
  static double Call(FunctionStep f, double v, double n, bool& u) { return f(v, n, u); }
};

const FunctionStep kSqrtStep = StepOf(FunctionName::Sqrt);

// The same bits in doubles, with the exact error of each step from a fused multiply-add.
struct FusedArithmetic {
  // Inlined into the version built for the fused multiply-add, so that it uses one.
  [[gnu::always_inline]] static double Sum(double l, double r) { return FusedSum(l, r); }
  [[gnu::always_inline]] static double Difference(double l, double r) {
    return FusedDifference(l, r);
  }
  [[gnu::always_inline]] static double Product(double l, double r) { return FusedProduct(l, r); }
  [[gnu::always_inline]] static double Quotient(double l, double r, bool& u) {
    return FusedQuotient(l, r, u);
  }
  [[gnu::always_inline]] static double WholePower(double b, int e, bool& u) {
    return FusedWholePower(b, e, u);
  }
  [[gnu::always_inline]] static double Call(FunctionStep f, double v, double n, bool& u) {
    if (f == kSqrtStep) return FusedSqrt(v, n, u, f);
    return f(v, n, u);
  }
};

Evaluation RunExtended(const Instruction* code, bool alwaysUndefined, const Variables& variables) {
  return Run<ExtendedArithmetic>(code, alwaysUndefined, variables);
}

__attribute__((target("fma"))) Evaluation RunFused(const Instruction* code, bool alwaysUndefined,
                                                   const Variables& variables) {
  return Run<FusedArithmetic>(code, alwaysUndefined, variables);
}

const bool kProcessorFuses = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("fma") != 0;
}();

}  // namespace

Evaluation Evaluate(const CompiledExpression& expression, const Variables& variables) {
  const Instruction* code = expression.code_.data();
  if (kProcessorFuses) return RunFused(code, expression.alwaysUndefined_, variables);
  return RunExtended(code, expression.alwaysUndefined_, variables);
}

Evaluation EvaluateWithoutFusing(const CompiledExpression& expression, const Variables& variables) {
  return RunExtended(expression.code_.data(), expression.alwaysUndefined_, variables);
}

}  // namespace grafyx
